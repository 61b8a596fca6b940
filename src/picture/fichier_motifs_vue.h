#pragma once

#include <QDialog>

class QPlainTextEdit;
class QTableWidget;

// The viewer of a pattern-and-colour file ("Fichier motifs et couleurs (en base 16, sur 3
// octets)"): it holds the text of the last file read and lets the user look at it (and edit it:
// the memory does not read it again). Above, a table shows the text one line per row, one field
// per column, so that the columns line up whatever the length of a font name; in the colour
// lines (after the first empty line) each hexadecimal code has a swatch of its colour. Below,
// the text itself, without wrapping, with both scroll bars; the table follows its edits.
// "Fermer la fenêtre" closes it; F1 asks for the help. It is shown without modality.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    // The text of the last file read; replaces what the viewer held.
    void AfficherTexte(const QString& texte);
    QString Texte() const;

Q_SIGNALS:
    // F1: the help of picture making is asked for.
    void aideDemandee();

private:
    // Fills the table from the text.
    void RemplirTableau();

    QPlainTextEdit* zoneTexte_; // RichEdit1: the file's text
    QTableWidget* tableau_;
};
