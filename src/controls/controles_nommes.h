#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

// Windows name every control after its role ("Button2", "Edit56"), so that tests and the
// windows' own code find them by name.
template <typename T> T* nomme(T* controle, const char* nom) {
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}

inline QLabel* etiquette(const QString& texte, const char* nom, QWidget* parent) {
    return nomme(new QLabel(texte, parent), nom);
}

inline QLineEdit* champ(const QString& texte, const char* nom, QWidget* parent) {
    return nomme(new QLineEdit(texte, parent), nom);
}

// No button of the program is a default button: Enter in a field clicks nothing.
inline QPushButton* bouton(const QString& texte, const char* nom, QWidget* parent) {
    auto* b = nomme(new QPushButton(texte, parent), nom);
    b->setAutoDefault(false);
    return b;
}
