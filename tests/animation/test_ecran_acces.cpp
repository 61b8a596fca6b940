// The animation screen driven as pupils who cannot use a mouse drive it: switches (Space,
// Enter), gaze (the pointer resting), Tab in mode C, and the locked screen, on a clock the test
// moves.
#include "poste_acces.h"

#include "core/acces/marque_acces.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {
using Poste = PosteAcces;
} // namespace

TEST(EcranAcces, LesContacteursDeplacentLImageParPas) {
    const struct {
        const char* cas;
        ReglagesAcces acces;
        int selection;
        std::function<void(Poste&)> script;
        int image;        // the picture that moves
        QPoint coin;      // where it ends
        int deplacements; // switch moves counted
        int selections;
    } cas[] = {
        {"un contacteur : Espace x 10 donne 10 pas",
         Acces(ModeAcces::unContacteur),
         2,
         [](Poste& p) {
             for (int i = 0; i < 10; ++i)
                 p.Taper(Qt::Key_Space);
         },
         2,
         {200, 0},
         10,
         0},
        {"un contacteur sans image choisie : le premier appui prend l'image 1",
         Acces(ModeAcces::unContacteur, 5),
         0,
         [](Poste& p) {
             p.Taper(Qt::Key_Return);
             p.Taper(Qt::Key_Enter);
         },
         1,
         {5, 0},
         1,
         1},
        {"un contacteur maintenu : les répétitions du clavier ne sont pas des appuis",
         Acces(ModeAcces::unContacteur),
         1,
         [](Poste& p) {
             p.Touche(Qt::Key_Space, true);
             for (int i = 0; i < 5; ++i) {
                 p.Touche(Qt::Key_Space, false, true);
                 p.Touche(Qt::Key_Space, true, true);
             }
             p.Touche(Qt::Key_Space, false);
         },
         1,
         {20, 0},
         1,
         0},
        {"un contacteur maintenu : un pas par intervalle, puis l'appui agit",
         Acces(ModeAcces::unContacteur),
         1,
         [](Poste& p) {
             p.Touche(Qt::Key_Space, true);
             p.Avancer(1500); // droite -> bas
             p.Touche(Qt::Key_Space, false);
             p.Taper(Qt::Key_Space);
         },
         1,
         {0, 20},
         1,
         0},
        {"deux contacteurs : Espace avance, Entrée agit",
         Acces(ModeAcces::deuxContacteurs, 5),
         3,
         [](Poste& p) {
             p.Taper(Qt::Key_Space);
             for (int i = 0; i < 3; ++i)
                 p.Taper(Qt::Key_Return);
         },
         3,
         {0, 15},
         3,
         0},
        {"défilement automatique : l'appui agit sur l'étape éclairée",
         Acces(ModeAcces::defilementAutomatique, 50),
         2,
         [](Poste& p) {
             p.Avancer(1500); // droite -> bas
             p.Taper(Qt::Key_Space);
             p.Avancer(1499); // the scanning starts again from the stop used
             p.Taper(Qt::Key_Space);
         },
         2,
         {0, 100},
         2,
         0},
    };
    for (const auto& c : cas) {
        Poste poste;
        poste.Demarrer(c.acces, 2, c.selection);
        c.script(poste);
        EXPECT_EQ(poste.Coin(c.image), c.coin) << c.cas;
        for (int s = 1; s <= 3; ++s)
            if (s != c.image) {
                EXPECT_EQ(poste.Coin(s), QPoint(0, 0)) << c.cas << " image " << s;
            }
        EXPECT_EQ(poste.comptes().deplacementsContacteur, c.deplacements) << c.cas;
        EXPECT_EQ(poste.comptes().selections, c.selections) << c.cas;
        EXPECT_EQ(poste.comptes().deplacementsClavier + poste.comptes().deplacementsSouris, 0)
            << c.cas;
        // The log keeps them as switch moves.
        poste.ecran->TerminerSeance(FinSeance::toucheP);
        const std::vector<Seance> seances = poste.journal.Seances(QStringLiteral("Ana"));
        ASSERT_EQ(seances.size(), 1u) << c.cas;
        EXPECT_EQ(seances[0].compteurs.deplacementsContacteur, c.deplacements) << c.cas;
        EXPECT_EQ(seances[0].compteurs.deplacementsRegard, 0) << c.cas;
    }
}

TEST(EcranAcces, LeCadreDeLImageEclaireeTrancheSurLeFond) {
    Poste poste;
    poste.Demarrer(Acces(ModeAcces::unContacteur), 2, 2);
    for (int i = 0; i < 5; ++i)
        poste.Taper(Qt::Key_Space);
    const QImage vue = poste.ecran->grab().toImage();
    // The background is a dark green: the frame around picture 2 (now at 100, 0) is yellow,
    // and the other pictures have none.
    EXPECT_EQ(vue.pixelColor(100 + 40 + 3, 15), QColor(255, 220, 0));
    EXPECT_EQ(vue.pixelColor(40 + 3, 15).rgb(),
              poste.ecran->animation().composition().pixel(43, 15));
    // A scanning step is drawn at once: no frame waits for a later paint.
    poste.Taper(Qt::Key_Space);
    EXPECT_EQ(poste.ecran->grab().toImage().pixelColor(120 + 40 + 3, 15), QColor(255, 220, 0));
}

// Whether the screen shows the highlight frame beside picture s: from its right edge at
// mid-height outwards, two bands of yellow and black, each at least 3 pixels wide.
bool Encadree(Poste& poste, int s) {
    const QImage vue = poste.ecran->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const TSprite& t = poste.sprites[static_cast<size_t>(s)];
    const int y = (t.rectCible.top + t.rectCible.bottom) / 2;
    std::vector<QRgb> bandes;
    for (int x = t.rectCible.right; x < t.rectCible.right + 2 * largeurBandeCadre; ++x)
        bandes.push_back(vue.pixel(x, y));
    const auto debutSecond =
        std::find_if(bandes.begin(), bandes.end(), [&](QRgb c) { return c != bandes.front(); });
    const bool deuxCouleurs = (bandes.front() == jauneAcces && *debutSecond == noirAcces) ||
                              (bandes.front() == noirAcces && *debutSecond == jauneAcces);
    return debutSecond != bandes.end() && deuxCouleurs && debutSecond - bandes.begin() >= 3 &&
           std::all_of(debutSecond, bandes.end(), [&](QRgb c) { return c == *debutSecond; }) &&
           bandes.end() - debutSecond >= 3;
}

TEST(EcranAcces, LImageTenueDuRegardOuChoisieAuTabEstEncadree) {
    {
        ReglagesAcces acces = Acces(ModeAcces::regard);
        acces.fixationMs = 1000;
        Poste poste;
        poste.Demarrer(acces, 2);
        poste.Pointer({10, 10});
        EXPECT_FALSE(Encadree(poste, 3));
        poste.Avancer(1000);
        ASSERT_EQ(poste.ecran->regard().tenue(), 3);
        EXPECT_TRUE(Encadree(poste, 3));
        poste.Pointer({60, 50}); // it follows; resting still there drops it
        poste.Avancer(1000);
        ASSERT_EQ(poste.ecran->regard().tenue(), 0);
        EXPECT_FALSE(Encadree(poste, 3));
    }
    {
        Poste poste;
        poste.sprites[2].rectCible = RectangleEn(100, 50, 0, 0);
        poste.Demarrer(ReglagesAcces{}, 0);
        EXPECT_FALSE(Encadree(poste, 1));
        poste.Taper(Qt::Key_Tab);
        EXPECT_TRUE(Encadree(poste, 1));
        poste.Taper(Qt::Key_Tab);
        EXPECT_TRUE(Encadree(poste, 2));
        EXPECT_FALSE(Encadree(poste, 1));
    }
}

TEST(EcranAcces, LeRegardPrendPuisLacheLImage) {
    ReglagesAcces acces = Acces(ModeAcces::regard);
    acces.fixationMs = 1000;
    Poste poste;
    poste.Demarrer(acces, 2, 1);
    // Nothing is held at first, even with a picture selected before.
    EXPECT_EQ(poste.ecran->animation().spriteSelectionne, 0);
    poste.Pointer({10, 10}); // over the three pictures: 3 is in front
    poste.Avancer(999);
    EXPECT_EQ(poste.ecran->animation().spriteSelectionne, 0);
    EXPECT_GT(poste.ecran->regard().progres(poste.horloge.ms), 0.9);
    poste.Avancer(1);
    EXPECT_EQ(poste.ecran->animation().spriteSelectionne, 3);
    // The picture follows the pointer by the point where it was taken.
    poste.Pointer({60, 50});
    EXPECT_EQ(poste.Coin(3), QPoint(50, 40));
    // The move counts once the picture has rested 200 ms.
    EXPECT_EQ(poste.comptes().deplacementsRegard, 0);
    poste.Avancer(200);
    EXPECT_EQ(poste.comptes().deplacementsRegard, 1);
    // Resting still again drops it there.
    poste.Avancer(800);
    EXPECT_EQ(poste.ecran->animation().spriteSelectionne, 0);
    poste.Pointer({150, 120});
    EXPECT_EQ(poste.Coin(3), QPoint(50, 40));
    EXPECT_EQ(poste.Coin(1), QPoint(0, 0));
    // A button press takes nothing in this mode.
    QTest::mouseClick(poste.ecran.get(), Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(poste.ecran->animation().spriteSelectionne, 0);
    EXPECT_EQ(poste.comptes().deplacementsSouris, 0);
    const int parRegard = poste.comptes().deplacementsRegard;
    poste.ecran->TerminerSeance(FinSeance::toucheP);
    const std::vector<Seance> seances = poste.journal.Seances(QStringLiteral("Ana"));
    ASSERT_EQ(seances.size(), 1u);
    EXPECT_EQ(seances[0].compteurs.deplacementsRegard, parRegard);
    EXPECT_EQ(seances[0].compteurs.deplacementsContacteur, 0);
    EXPECT_EQ(seances[0].compteurs.selections, 1);
}

TEST(EcranAcces, UnRegardQuiPartTropTotNePrendRien) {
    ReglagesAcces acces = Acces(ModeAcces::regard);
    acces.fixationMs = 1000;
    Poste poste;
    poste.Demarrer(acces, 2);
    poste.Pointer({10, 10});
    poste.Avancer(600);
    poste.Pointer({200, 150}); // more than 20 px away: the dwell starts again, on the background
    poste.Avancer(600);
    EXPECT_EQ(poste.ecran->animation().spriteSelectionne, 0);
    poste.Avancer(1000);
    EXPECT_EQ(poste.ecran->animation().spriteSelectionne, 0);
    EXPECT_EQ(poste.comptes().selections, 0);
}

TEST(EcranAcces, EnModeCTabulationChoisitLImageSuivante) {
    Poste poste;
    poste.sprites[2].rectCible = RectangleEn(100, 50, 0, 0); // its place of a previous showing
    poste.Demarrer(ReglagesAcces{}, 0);
    poste.Taper(Qt::Key_Tab);
    EXPECT_EQ(poste.ecran->animation().spriteSelectionne, 1);
    poste.Taper(Qt::Key_Tab);
    EXPECT_EQ(poste.ecran->animation().spriteSelectionne, 2);
    // Taken where it stands: the arrows move it on from there.
    EXPECT_EQ(poste.Coin(2), QPoint(100, 50));
    poste.Taper(Qt::Key_Right);
    poste.Taper(Qt::Key_Down);
    EXPECT_EQ(poste.Coin(2), QPoint(105, 55));
    EXPECT_EQ(poste.Coin(1), QPoint(0, 0));
    EXPECT_EQ(poste.comptes().deplacementsClavier, 2);
    EXPECT_EQ(poste.comptes().selections, 2);
    poste.Taper(Qt::Key_Tab);
    poste.Taper(Qt::Key_Tab);
    EXPECT_EQ(poste.ecran->animation().spriteSelectionne, 1);
}

TEST(EcranAcces, EcranVerrouilleSourdAuxTouchesDeSortieEtAuxClicsDehors) {
    ReglagesAcces acces;
    acces.ecranVerrouille = true;
    Poste poste;
    QSignalSpy parametres(poste.ecran.get(), &TFEcran::fenetrePrincipaleDemandee);
    poste.Demarrer(acces, 2, 1);
    TFEcran& ecran = *poste.ecran;
    EXPECT_TRUE(ecran.windowFlags().testFlag(Qt::FramelessWindowHint));
    poste.Taper(Qt::Key_Escape);
    poste.Taper(Qt::Key_P);
    poste.Touche(Qt::Key_F4, true, false, Qt::AltModifier);
    EXPECT_FALSE(ecran.close()); // Alt+F4 or the window system's close
    QTest::mouseClick(&ecran, Qt::LeftButton, {}, {300, 200}); // on the background
    EXPECT_EQ(ecran.animation().spriteSelectionne, 1);
    EXPECT_EQ(ecran.animation().modeDeplacement, 2);
    QRandomGenerator hasard(20261215);
    const int touches[] = {Qt::Key_Escape, Qt::Key_P,      Qt::Key_C,    Qt::Key_B,
                           Qt::Key_S,      Qt::Key_Q,      Qt::Key_F4,   Qt::Key_Tab,
                           Qt::Key_Space,  Qt::Key_Return, Qt::Key_Left, Qt::Key_Plus,
                           Qt::Key_Minus,  Qt::Key_A,      Qt::Key_Z,    Qt::Key_Control,
                           Qt::Key_Shift,  Qt::Key_Alt,    Qt::Key_Meta, Qt::Key_F1};
    const Qt::KeyboardModifier modificateurs[] = {Qt::ControlModifier, Qt::ShiftModifier,
                                                  Qt::AltModifier, Qt::MetaModifier};
    for (int i = 0; i < 500; ++i) {
        const int touche = touches[hasard.bounded(static_cast<int>(std::size(touches)))];
        Qt::KeyboardModifiers m;
        for (const auto modificateur : modificateurs)
            if (hasard.bounded(3) == 0)
                m |= modificateur;
        poste.Touche(touche, true, false, m);
        poste.Touche(touche, false, false, m);
    }
    EXPECT_TRUE(ecran.isVisible());
    EXPECT_TRUE(ecran.verrouille());
    EXPECT_EQ(ecran.animation().modeDeplacement, 2);
    EXPECT_EQ(parametres.count(), 0);
    EXPECT_TRUE(poste.journal.seanceOuverte());
}

TEST(EcranAcces, CtrlMajQMaintenusDeuxSecondesQuittentLEcranVerrouille) {
    ReglagesAcces acces;
    acces.ecranVerrouille = true;
    Poste poste;
    QSignalSpy parametres(poste.ecran.get(), &TFEcran::fenetrePrincipaleDemandee);
    poste.Demarrer(acces);
    const auto appuyer = [&poste] {
        poste.Touche(Qt::Key_Control, true, false, Qt::ControlModifier);
        poste.Touche(Qt::Key_Shift, true, false, Qt::ControlModifier | Qt::ShiftModifier);
        poste.Touche(Qt::Key_Q, true, false, Qt::ControlModifier | Qt::ShiftModifier);
    };
    // Let go at 1.5 s: nothing; the hold starts again from zero.
    appuyer();
    poste.Avancer(1500);
    poste.Touche(Qt::Key_Q, false, false, Qt::ControlModifier | Qt::ShiftModifier);
    poste.Touche(Qt::Key_Q, true, false, Qt::ControlModifier | Qt::ShiftModifier);
    poste.Avancer(1500);
    EXPECT_TRUE(poste.ecran->isVisible());
    // The countdown shows on the screen, over the pictures.
    EXPECT_NE(poste.ecran->grab().toImage().pixelColor(poste.ecran->rect().center()),
              poste.ecran->animation().composition().pixelColor(poste.ecran->rect().center()));
    poste.Avancer(500);
    EXPECT_FALSE(poste.ecran->isVisible());
    EXPECT_FALSE(poste.ecran->verrouille());
    EXPECT_EQ(parametres.count(), 1);
    EXPECT_FALSE(poste.journal.seanceOuverte());
    ASSERT_EQ(poste.journal.Seances(QStringLiteral("Ana")).size(), 1u);
    EXPECT_EQ(poste.journal.Seances(QStringLiteral("Ana"))[0].fin, FinSeance::ecranFerme);

    // Unlocked, Escape leaves as it always has.
    poste.Demarrer(ReglagesAcces{});
    EXPECT_FALSE(poste.ecran->windowFlags().testFlag(Qt::FramelessWindowHint));
    poste.Taper(Qt::Key_Escape);
    EXPECT_FALSE(poste.ecran->isVisible());
    EXPECT_EQ(parametres.count(), 2);
}

// Some window systems send the repeats of a held key as plain releases and presses, each pair at
// one instant: they are neither taps of a switch nor a let-go of the adult's keys.
TEST(EcranAcces, LesRepetitionsNonMarqueesNeSontNiAppuisNiRelachements) {
    Poste poste;
    poste.Demarrer(Acces(ModeAcces::unContacteur), 2, 1);
    poste.Touche(Qt::Key_Space, true, false, Qt::NoModifier, 1000);
    for (quint64 instant = 1500; instant < 1700; instant += 40) {
        poste.Touche(Qt::Key_Space, false, false, Qt::NoModifier, instant);
        poste.Touche(Qt::Key_Space, true, false, Qt::NoModifier, instant);
    }
    poste.Touche(Qt::Key_Space, false, false, Qt::NoModifier, 1800);
    // The last release acts once it is sure that no press of the same instant follows.
    EXPECT_TRUE(QTest::qWaitFor([&poste] { return poste.Coin(1) != QPoint(0, 0); }));
    EXPECT_EQ(poste.Coin(1), QPoint(20, 0));
    EXPECT_EQ(poste.comptes().deplacementsContacteur, 1);

    ReglagesAcces verrou;
    verrou.ecranVerrouille = true;
    Poste verrouille;
    verrouille.Demarrer(verrou);
    const Qt::KeyboardModifiers ctrlMaj = Qt::ControlModifier | Qt::ShiftModifier;
    verrouille.Touche(Qt::Key_Control, true, false, Qt::ControlModifier, 1);
    verrouille.Touche(Qt::Key_Shift, true, false, ctrlMaj, 2);
    verrouille.Touche(Qt::Key_Q, true, false, ctrlMaj, 3);
    for (quint64 instant = 500; instant < 2000; instant += 40) {
        verrouille.Touche(Qt::Key_Q, false, false, ctrlMaj, instant);
        verrouille.Touche(Qt::Key_Q, true, false, ctrlMaj, instant);
        verrouille.Avancer(40);
    }
    verrouille.Avancer(1000);
    EXPECT_FALSE(verrouille.ecran->isVisible());
}
