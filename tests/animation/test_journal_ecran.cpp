// Scripted sessions through the real animation screen, recorded in a real log with a clock the
// test moves: each showing gives one row with exactly the counts of what the pupil did.
#include "ecran_test.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {
struct Seances : PosteEcran {
    // Shows the screen for `eleve` and brings it to its design size (330 x 212).
    void Demarrer(int mode, const QString& eleve = QStringLiteral("Ana"),
                  const ReglagesAcces& acces = {}) {
        ecran->Demarrer(mode, eleve, acces);
        RamenerATailleDeConception();
        QCoreApplication::processEvents();
    }
    // A press and release where the pointer already stands (moved there first).
    void Appui(QPoint p) {
        QTest::mouseMove(ecran.get(), p);
        QTest::mouseClick(ecran.get(), Qt::LeftButton, {}, p);
    }
    void Touche(Qt::Key k) { QTest::keyClick(ecran.get(), k); }
};

// The columns a row is compared on.
QString Ligne(const Seance& s) {
    const CompteursSeance& c = s.compteurs;
    return QStringLiteral("%1 %2ms mode %3 clavier %4 souris %5 sélections %6 +%7 -%8 délai %9 "
                          "fin %10")
        .arg(s.eleve)
        .arg(s.dureeMs)
        .arg(s.mode)
        .arg(c.deplacementsClavier)
        .arg(c.deplacementsSouris)
        .arg(c.selections)
        .arg(c.agrandissements)
        .arg(c.reductions)
        .arg(s.delaiPremierDeplacementMs ? QString::number(*s.delaiPremierDeplacementMs)
                                         : QStringLiteral("aucun"))
        .arg(s.fin);
}
} // namespace

TEST(JournalEcran, UneLigneParSeanceAvecLesComptes) {
    const struct {
        const char* cas;
        std::function<void(Seances&)> script;
        QStringList lignes;
    } cas[] = {
        {"aucun déplacement",
         [](Seances& t) {
             t.Demarrer(2);
             t.horloge.Avancer(3000);
             t.Touche(Qt::Key_P);
         },
         {"Ana 3000ms mode S clavier 0 souris 0 sélections 0 +0 -0 délai aucun fin P"}},
        {"cinq déplacements au clavier",
         [](Seances& t) {
             t.Demarrer(2);
             t.Appui(QPoint(20, 15)); // selects the front picture, held at (20, 15)
             t.pointeur.position = QPoint(20, 15);
             t.Touche(Qt::Key_C); // keyboard only: the picture stays under the pointer
             t.horloge.Avancer(1234);
             for (int i = 0; i < 5; ++i) {
                 t.Touche(Qt::Key_Right);
                 t.horloge.Avancer(100);
             }
             t.Touche(Qt::Key_P);
         },
         {"Ana 1734ms mode C clavier 5 souris 0 sélections 1 +0 -0 délai 1234 fin P"}},
        {"trois glissés à la souris",
         [](Seances& t) {
             t.Demarrer(2);
             QPoint p(20, 15);
             for (int i = 0; i < 3; ++i) {
                 t.Appui(p); // selects
                 t.horloge.Avancer(i == 0 ? 800 : 50);
                 p += QPoint(30, 20);
                 QTest::mouseMove(t.ecran.get(), p); // one move
                 t.Appui(p);                         // deselects where it now stands
             }
             t.Touche(Qt::Key_P);
         },
         {"Ana 900ms mode S clavier 0 souris 3 sélections 3 +0 -0 délai 800 fin P"}},
        {"agrandir et réduire",
         [](Seances& t) {
             t.Demarrer(2);
             t.Appui(QPoint(20, 15));
             t.Touche(Qt::Key_Plus);
             t.Touche(Qt::Key_Plus);
             t.Touche(Qt::Key_Minus);
             t.horloge.Avancer(10);
             t.Touche(Qt::Key_P);
         },
         {"Ana 10ms mode S clavier 0 souris 0 sélections 1 +2 -1 délai aucun fin P"}},
        {"quitter par P et recommencer",
         [](Seances& t) {
             t.Demarrer(0);
             t.horloge.Avancer(500);
             t.Touche(Qt::Key_P);
             t.horloge.Avancer(60000); // in the settings window: not a session
             t.Demarrer(1);
             t.horloge.Avancer(700);
             t.Touche(Qt::Key_P);
         },
         {"Ana 500ms mode C clavier 0 souris 0 sélections 0 +0 -0 délai aucun fin P",
          "Ana 700ms mode B clavier 0 souris 0 sélections 0 +0 -0 délai aucun fin P"}},
        {"recommencer sans quitter, pour un autre élève",
         [](Seances& t) {
             t.Demarrer(2);
             t.Appui(QPoint(20, 15));
             t.horloge.Avancer(200);
             t.Demarrer(2);
             t.horloge.Avancer(300);
             t.Demarrer(2, QStringLiteral("Bob"));
             t.horloge.Avancer(400);
             t.ecran->TerminerSeance(FinSeance::fermeture);
         },
         {"Ana 200ms mode S clavier 0 souris 0 sélections 1 +0 -0 délai aucun fin relance",
          "Ana 300ms mode S clavier 0 souris 0 sélections 0 +0 -0 délai aucun fin autre élève",
          "Bob 400ms mode S clavier 0 souris 0 sélections 0 +0 -0 délai aucun fin fermeture"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Seances t;
        c.script(t);
        QStringList lignes;
        for (const QString& eleve : {QStringLiteral("Ana"), QStringLiteral("Bob")})
            for (const Seance& s : t.journal.Seances(eleve))
                lignes << Ligne(s);
        EXPECT_EQ(lignes, c.lignes);
        EXPECT_FALSE(t.journal.seanceOuverte());
    }
}

// Moves made once the session has ended (the screen stays behind the settings window after P)
// are not added to any row; closing the screen's window ends the session.
TEST(JournalEcran, ApresPRienNEstCompteEtFermerLEcranTermine) {
    Seances t;
    t.Demarrer(2);
    t.Appui(QPoint(20, 15));
    t.Touche(Qt::Key_P);
    QTest::mouseMove(t.ecran.get(), QPoint(100, 100));
    t.Demarrer(2);
    t.horloge.Avancer(40);
    t.ecran->close();
    const std::vector<Seance> seances = t.journal.Seances(QStringLiteral("Ana"));
    ASSERT_EQ(seances.size(), 2u);
    EXPECT_EQ(seances[0].compteurs.Deplacements(), 0);
    EXPECT_EQ(seances[1].compteurs.Deplacements(), 0);
    EXPECT_EQ(seances[1].fin, FinSeance::ecranFerme);
    EXPECT_EQ(seances[1].dureeMs, 40);
}

// During a session a timer writes its counts so far, so that a killed program loses only the
// last seconds: the row is there, still open, with the moves made until then.
TEST(JournalEcran, EnregistrementEnCoursDeSeance) {
    Seances t;
    auto* minuterie = t.ecran->findChild<QTimer*>(QStringLiteral("MinuterieJournal"));
    ASSERT_NE(minuterie, nullptr);
    EXPECT_FALSE(minuterie->isActive());
    t.Demarrer(2);
    EXPECT_TRUE(minuterie->isActive());
    EXPECT_EQ(minuterie->interval(), TFEcran::intervalleEnregistrementMs);
    t.Appui(QPoint(20, 15));
    t.horloge.Avancer(300);
    QTest::mouseMove(t.ecran.get(), QPoint(60, 40));
    QTest::mouseMove(t.ecran.get(), QPoint(80, 40));
    t.horloge.Avancer(5000);
    t.ecran->EnregistrerSeanceEnCours(); // what the timer does
    std::vector<Seance> seances = t.journal.Seances(QStringLiteral("Ana"));
    ASSERT_EQ(seances.size(), 1u);
    EXPECT_EQ(Ligne(seances[0]),
              QStringLiteral("Ana 5300ms mode S clavier 0 souris 2 sélections 1 +0 -0 délai 300 "
                             "fin "));
    t.Touche(Qt::Key_P);
    EXPECT_FALSE(minuterie->isActive());
}

// Escape leaves the animation: the session ends as when the window is closed, the settings
// window is asked to the front, and the key is no move of the pupil, even in keyboard mode
// where any other key places the selected picture at the pointer.
TEST(JournalEcran, EchapTermineLaSeanceSansCompterDeDeplacement) {
    Seances p;
    QSignalSpy parametres(p.ecran.get(), &TFEcran::fenetrePrincipaleDemandee);
    p.Demarrer(2);
    p.pointeur.position = QPoint(20, 15);
    p.Appui(QPoint(20, 15)); // selects slot 3
    ASSERT_EQ(p.ecran->animation().spriteSelectionne, 3);
    p.Touche(Qt::Key_C); // keyboard only
    p.pointeur.position = QPoint(200, 100);
    p.horloge.Avancer(700);
    const Rectangle32 avant = p.sprites[3].rectCible;

    p.Touche(Qt::Key_Escape);
    EXPECT_FALSE(p.ecran->isVisible());
    EXPECT_EQ(parametres.count(), 1);
    EXPECT_EQ(p.sprites[3].rectCible, avant);
    EXPECT_EQ(p.pointeur.position, QPoint(200, 100));
    EXPECT_FALSE(p.journal.seanceOuverte());
    const std::vector<Seance> seances = p.journal.Seances(QStringLiteral("Ana"));
    ASSERT_EQ(seances.size(), 1u);
    EXPECT_EQ(seances[0].fin, FinSeance::ecranFerme);
    EXPECT_EQ(seances[0].dureeMs, 700);
    EXPECT_EQ(seances[0].compteurs.Deplacements(), 0);
    EXPECT_EQ(seances[0].compteurs.selections, 1);

    // Started again, the pictures are where they were left.
    p.Demarrer(0);
    EXPECT_TRUE(p.ecran->isVisible());
    EXPECT_EQ(p.sprites[3].rectCible, avant);
}

// Each row says how the pupil worked: the access mode and the settings the screen was started
// with, read back from the file; a later start with other choices gives its own.
TEST(JournalEcran, ChaqueSeanceGardeSonAccesEtSesReglages) {
    Seances t;
    ReglagesAcces deux;
    deux.mode = ModeAcces::deuxContacteurs;
    deux.pas = 5;
    deux.intervalleMs = 900;
    deux.antirebondMs = 250;
    deux.maintienMs = 120;
    deux.fixationMs = 2200;
    deux.rayonPx = 45;
    t.Demarrer(2, QStringLiteral("Ana"), deux);
    t.Touche(Qt::Key_Space);
    t.horloge.Avancer(500);
    t.Demarrer(2, QStringLiteral("Ana"));
    t.horloge.Avancer(300);
    t.ecran->close();
    ASSERT_TRUE(t.journal.AttendreEcritures());
    const std::vector<Seance> seances = t.journal.Seances(QStringLiteral("Ana"));
    ASSERT_EQ(seances.size(), 2u);
    EXPECT_EQ(seances[0].modeAcces, QStringLiteral("deux-contacteurs"));
    EXPECT_EQ(seances[0].reglagesAcces,
              QStringLiteral("pas=5;intervalle_ms=900;antirebond_ms=250;maintien_ms=120;"
                             "fixation_ms=2200;rayon_px=45;verrouille=0"));
    EXPECT_EQ(seances[0].fin, FinSeance::relance);
    EXPECT_EQ(seances[1].modeAcces, QStringLiteral("clavier-souris"));
    EXPECT_EQ(seances[1].reglagesAcces,
              QStringLiteral("pas=20;intervalle_ms=1500;antirebond_ms=0;maintien_ms=0;"
                             "fixation_ms=1500;rayon_px=20;verrouille=0"));
    EXPECT_EQ(seances[1].fin, FinSeance::ecranFerme);
}
