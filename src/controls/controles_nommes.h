#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

// Windows name every control after its role ("Button2", "Edit56"), so that tests and the
// windows' own code find them by name.
template <typename T> T* Nomme(T* controle, const char* nom) {
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}

inline QLabel* Etiquette(const QString& texte, const char* nom, QWidget* parent) {
    return Nomme(new QLabel(texte, parent), nom);
}

inline QLineEdit* Champ(const QString& texte, const char* nom, QWidget* parent) {
    return Nomme(new QLineEdit(texte, parent), nom);
}

// No button of the program is a default button: Enter in a field clicks nothing.
inline QPushButton* Bouton(const QString& texte, const char* nom, QWidget* parent) {
    auto* b = Nomme(new QPushButton(texte, parent), nom);
    b->setAutoDefault(false);
    return b;
}
