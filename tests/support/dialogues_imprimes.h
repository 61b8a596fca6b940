#pragma once

#include "controls/dialogues.h"

#include <cstdio>

// Dialogs of a test program run as a process of its own: every message and question is written
// to standard output as one line, "<kind> : <text>" (line breaks as " / "), for the test that
// started it to read; every question is answered No and every choice is cancelled, so nothing
// waits for a user.
class DialoguesImprimes final : public Dialogues {
public:
    void Information(QWidget*, const QString& texte) override { Imprimer("information", texte); }
    void Avertissement(QWidget*, const QString& texte) override {
        Imprimer("avertissement", texte);
    }
    void Erreur(QWidget*, const QString& texte) override { Imprimer("erreur", texte); }
    bool Question(QWidget*, const QString& texte, ReponseParDefaut) override {
        Imprimer("question", texte);
        return false;
    }
    QString OuvrirFichier(QWidget*, const OptionsFichier&) override { return {}; }
    QString EnregistrerFichier(QWidget*, const OptionsFichier&) override { return {}; }
    QString ChoisirDossier(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QFont> ChoisirFonte(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QColor> ChoisirCouleur(QWidget*, const QColor&) override { return std::nullopt; }
    bool ConfirmerImpression(QWidget*, QPrinter&) override { return false; }

private:
    static void Imprimer(const char* genre, QString texte) {
        texte.replace(QLatin1Char('\n'), QLatin1String(" / "));
        std::printf("%s : %s\n", genre, texte.toUtf8().constData());
        std::fflush(stdout);
    }
};
