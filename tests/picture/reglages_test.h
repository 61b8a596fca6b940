#pragma once

// The settings window's bench: the window opened on picture making of its own, with a fake of
// the drawing window's intents.
#include "controls/radio_group.h"
#include "core/atelier/atelier_images.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"
#include "fenetres_test.h"
#include "picture/fenetre_reglages.h"
#include "picture/intentions_dessin.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

// The drawing window as the settings window sees it: its intents, counted and recorded.
class DessinFactice final : public IntentionsDessin {
public:
    std::vector<ChampsDessin> champsAppliques;
    int lectures = 0;
    int initialisations = 0;
    int prefixesAffiches = 0;
    int rafraichissements = 0;
    bool lectureRefusee = false;

    bool LireChamps() override {
        ++lectures;
        return !lectureRefusee;
    }
    void RafraichirApercu() override { ++rafraichissements; }
    void InitialiserFenetreDessin() override { ++initialisations; }
    void AppliquerChamps(const ChampsDessin& champs) override { champsAppliques.push_back(champs); }
    void AfficherPrefixes() override { ++prefixesAffiches; }
    // The colour chooser's intents; the settings window uses none of them.
    void AppliquerTypeDessin() override {}
    void ChargerFichierParDefaut() override {}
    void RappelerChoix1() override {}
    int MontrerModal() override { return 0; }
    void MontrerEtRafraichir() override {}
};

struct Banc {
    MagasinReglagesMemoire magasin;
    AtelierImages atelier{magasin};
    Reglages& reglages = atelier.reglages();
    DescriptionDessin& description = atelier.description();
    DialoguesFactices dialogues;
    DessinFactice dessin;
    TForm3 fenetre{atelier, dialogues, dessin};

    Banc() { fenetre.open(); }

    template <typename T> T* controle(const char* nom) { return ChercherControle<T>(fenetre, nom); }
    QLineEdit* edit(const char* nom) { return controle<QLineEdit>(nom); }
    void cliquer(const char* nom) { QTest::mouseClick(controle<QPushButton>(nom), Qt::LeftButton); }
    TRadioGroup* typeImage() { return controle<TRadioGroup>("RadioGroup1"); }
};
