/*
 * Builds the main window and the progress window over a temporary program folder, connects them
 * and shows the main one. Tests add sessions to the shared log, then act on widgets looked up by
 * object name. The windows are declared last, so they are destroyed first, while the log, tables
 * and fakes passed to them still exist.
 */
#pragma once

// The main window with a session log of its own and the progress window wired to it, over a
// program folder made for the test.
#include "animation/fenetre_principale.h"
#include "animation/fenetre_progres.h"
#include "core/journal/journal_seances.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"
#include "programme_test.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

struct Principale {
    DossierProgramme programme;
    ListeEleves eleves;
    TableSprites sprites;
    ChargeurImages chargeur{programme.chemins.fichierSpriteGris};
    DialoguesFactices dialogues;
    MagasinReglagesMemoire magasin;
    JournalSeances journal;
    std::unique_ptr<TFParametres> fenetre;
    std::unique_ptr<TFProgres> progres;

    explicit Principale(const QByteArray& liste = "Ana\r\nBob\r\nCleo\r\n")
        : programme(liste) {
        EXPECT_EQ(journal.Ouvrir(FichierJournal(programme.chemins)), QString());
        fenetre = std::make_unique<TFParametres>(eleves, sprites, programme.chemins, chargeur,
                                                 dialogues, magasin, &journal);
        progres = std::make_unique<TFProgres>(journal, dialogues);
        // Both connections are made before show(), so a signal sent while the window appears is
        // not missed.
        QObject::connect(fenetre.get(), &TFParametres::progresDemande, progres.get(),
                         &TFProgres::Montrer);
        QObject::connect(fenetre.get(), &TFParametres::seancesChangees, progres.get(),
                         &TFProgres::Suivre);
        fenetre->show();
    }
    // `n` sessions of `eleve`, one a day from 1 March 2026, the newest written first.
    void Ajouter(const QString& eleve, int n) {
        // With n = 3, the first session written is 3 March, 180000 ms long with a delay of 2000
        // ms; the last is 1 March, 60000 ms long with no delay set. Keep n at 31 or less, since
        // the day is 1 + i in March.
        for (int i = n - 1; i >= 0; --i) {
            Seance s;
            s.eleve = eleve;
            s.debut = QDateTime(QDate(2026, 3, 1 + i), QTime(10, 0));
            s.dureeMs = 60000 * (i + 1);
            if (i > 0)
                s.delaiPremierDeplacementMs = 1000 * i;
            s.fin = FinSeance::toucheP;
            // A failed ASSERT leaves only this method; the calling test goes on.
            ASSERT_GT(journal.AjouterSeance(s), 0);
        }
    }
    // The search covers all descendants of w and needs both the object name and the type T to
    // match.
    template <class T> T* controle(QWidget& w, const char* nom) {
        T* c = w.findChild<T*>(QLatin1String(nom));
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }
    void Cliquer(QWidget& w, const char* bouton) {
        QTest::mouseClick(controle<QPushButton>(w, bouton), Qt::LeftButton);
    }
    // Choosing the index already current emits no change signal.
    void Choisir(int i) { controle<QComboBox>(*fenetre, "ComboBoxEleves")->setCurrentIndex(i); }
};
