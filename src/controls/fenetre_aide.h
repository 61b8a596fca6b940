#pragma once

#include <QDialog>
#include <QFont>
#include <QSize>
#include <QString>

#include <optional>

// What one help window shows and how.
struct ConfigurationAide {
    QString nomObjet; // the window's object name, found by findChild and tests
    QString titre;
    QSize taille;        // size at opening; the window can be resized
    QString cheminTexte; // a compiled-in UTF-8 text file, registered by the caller
    bool lectureSeule = true;
    std::optional<QFont> police; // the text's font; none keeps the window's own
    int largeurBande = 0;        // width of the empty strip "Panel1" left of the text; 0: none
};

// Help window: the text of one resource file, shown as it is in the field "Memo1". Long lines
// wrap at the field's width, so the field only scrolls vertically. An editable text keeps its
// changes until the end of the run and saves them nowhere.
class FenetreAide : public QDialog {
    Q_OBJECT
public:
    explicit FenetreAide(const ConfigurationAide& configuration, QWidget* parent = nullptr);

    // The whole text of the resource file `chemin`, decoded from UTF-8; empty (with a warning
    // naming the file) when it cannot be read.
    static QString LireTexteAide(const QString& chemin);
};
