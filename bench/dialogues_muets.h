#pragma once

#include "controls/dialogues.h"

// Dialogs for the benchmarks: no dialog opens while measuring; any that would is cancelled,
// except that a file to open is `fichierAOuvrir` when one is set.
class DialoguesMuets final : public Dialogues {
public:
    QString fichierAOuvrir;

    void Information(QWidget*, const QString&) override {}
    void Avertissement(QWidget*, const QString&) override {}
    void Erreur(QWidget*, const QString&) override {}
    bool Question(QWidget*, const QString&, ReponseParDefaut = ReponseParDefaut::Oui) override {
        return false;
    }
    QString OuvrirFichier(QWidget*, const OptionsFichier&) override { return fichierAOuvrir; }
    QString EnregistrerFichier(QWidget*, const OptionsFichier&) override { return {}; }
    QString ChoisirDossier(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QFont> ChoisirFonte(QWidget*, const QFont&) override { return {}; }
    std::optional<QColor> ChoisirCouleur(QWidget*, const QColor&) override { return {}; }
    bool ConfirmerImpression(QWidget*, QPrinter&) override { return false; }
};
