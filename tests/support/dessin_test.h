#pragma once

// The drawing window on a picture-making state of its own, in a folder of its own, answered by
// the test's dialogs: the bench of the drawing window's tests. The tests drive it through its
// controls, found by their object names; the set-ups they share are named steps below.

#include "controls/controles_nommes.h"
#include "controls/radio_group.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/dessin/description_dessin.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"
#include "dialogues_factices.h"
#include "fenetres_test.h"
#include "picture/a_propos_images.h"
#include "picture/aide_images.h"
#include "picture/choix_couleurs.h"
#include "picture/fenetre_dessin.h"
#include "picture/fenetre_reglages.h"
#include "picture/fichier_motifs_vue.h"
#include "picture/imprimante.h"
#include "picture/liaisons_images.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct BancDessin {
    QTemporaryDir dossier;
    Chemins chemins = CalculerChemins(dossier.filePath(QStringLiteral("vistrelle")));
    MagasinReglagesMemoire magasin;
    AtelierImages atelier{magasin};
    Reglages& reglages = atelier.reglages();
    DescriptionDessin& description = atelier.description();
    DialoguesFactices dialogues;
    TForm2 fenetre;
    // The renders drawn in the picture area, counted from the bench's making (a step that shows
    // the window starts the count again).
    int rendus = 0;

    // The window prints on `imprimante` when one is given (it must outlive the bench), else on
    // the program's own printer. The window is not shown yet.
    explicit BancDessin(Imprimante* imprimante = nullptr)
        : fenetre(CreerFenetre(atelier, dialogues, chemins, imprimante)) {
        QObject::connect(&fenetre, &TForm2::apercuDessine, [this] { ++rendus; });
    }

    // Steps of the set-ups.

    // Shows the window with its picture area at the design size, 534 x 623 (unless told
    // otherwise); the renders of the showing are not counted.
    void MontrerAvecZoneDeConception(QSize taille = QSize(534, 623)) {
        MontrerAvecZone(fenetre, *controle<QWidget>("Image1"), taille);
        rendus = 0;
    }
    // A save's set-up: a pictures folder of its own, the font DejaVu Sans, the memory as the
    // program starts it, and a small picture (64 x 48), the window shown.
    void PreparerEnregistrements() {
        reglages.CheminDesFichiers = dossier.filePath(QStringLiteral("images")) + QLatin1Char('/');
        reglages.SessionPrecedente.NomFonte = QStringLiteral("DejaVu Sans");
        atelier.InitialiserMemoire();
        description.NomFonte = QStringLiteral("DejaVu Sans");
        description.LargeurEcran = 64;
        description.HauteurEcran = 48;
        fenetre.show();
        QCoreApplication::processEvents();
    }
    // The colour chooser that opens picture making, wired to this window as in the program;
    // made at the first call.
    TForm1& ChoixCouleurs() {
        if (!choix_) {
            choix_ = std::make_unique<TForm1>(atelier, dialogues, fenetre);
            RelierChoixCouleurs(*choix_, fenetre);
        }
        return *choix_;
    }

    // The controls, by object name, and what the user does with them.

    template <typename T> T* controle(const char* nom) { return ChercherControle<T>(fenetre, nom); }
    QLineEdit* edit(const char* nom) { return controle<QLineEdit>(nom); }
    TRadioGroup* groupe(const char* nom) { return controle<TRadioGroup>(nom); }
    QLabel* etiquette(const char* nom) { return controle<QLabel>(nom); }
    QString texte(const char* nom) { return etiquette(nom)->text(); }
    // What the user does ends when the event loop is free again: the render it asked for is
    // drawn (AttendreRendu). A write the test makes itself into a control waits for it.
    void AttendreRendu() { fenetre.RendreSiDemande(); }
    // A click on a button, as the user makes it.
    void cliquer(const char* nom) {
        QTest::mouseClick(controle<QPushButton>(nom), Qt::LeftButton);
        AttendreRendu();
    }
    // A click on an item's round mark, as the user makes it.
    void choisir(const char* nom, int item) {
        QRadioButton* b = groupe(nom)->Bouton(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        AttendreRendu();
    }
    // Text typed at the end of a field, as one action (the keys come faster than the render).
    void taper(const char* nom, const QString& texte) {
        QLineEdit* champ = edit(nom);
        champ->setFocus();
        champ->end(false);
        QTest::keyClicks(champ, texte);
        AttendreRendu();
    }
    void effacerEtTaper(const char* nom, const QString& texte) {
        edit(nom)->selectAll();
        QTest::keyClick(edit(nom), Qt::Key_Delete);
        taper(nom, texte);
    }

private:
    std::unique_ptr<TForm1> choix_;

    static TForm2 CreerFenetre(AtelierImages& atelier, Dialogues& dialogues, const Chemins& chemins,
                               Imprimante* imprimante) {
        if (imprimante)
            return TForm2(atelier, dialogues, chemins, *imprimante);
        return TForm2(atelier, dialogues, chemins);
    }
};

// The drawing window with the windows it opens (the settings, the quick help, the about box, the
// viewer), wired as in the program.
struct BancDessinRelie : BancDessin {
    TForm3 parametres{atelier, dialogues, fenetre};
    TForm5 aide;
    TAboutBox aPropos;
    TForm6 visionneuse;

    BancDessinRelie() { RelierFenetresImages(fenetre, parametres, aide, aPropos, visionneuse); }
};
