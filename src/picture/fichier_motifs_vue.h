#pragma once

#include <QDialog>

class QPlainTextEdit;

// The viewer of a pattern-and-colour file ("Fichier motifs et couleurs (en base 16, sur 3
// octets)"): it holds the text of the last file read, shows it without wrapping, with both
// scroll bars, and lets the user look at it (and edit it: the memory does not read it again).
// "Fermer la fenêtre" closes it. It is shown without modality.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    // The text of the last file read; replaces what the viewer held.
    void AfficherTexte(const QString& texte);
    QString Texte() const;

private:
    QPlainTextEdit* richEdit1_;
};
