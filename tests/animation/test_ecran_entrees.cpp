// The pupil's input is the pupil's: on the animation screen each access mode owns its inputs,
// and the screen left behind the main window takes none.
#include "poste_acces.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {
using Poste = PosteAcces;
} // namespace

// Each access mode owns its inputs: the mouse and the keys that are not the pupil's move
// nothing and count nothing; only the pupil's own input does.
TEST(EcranAcces, SeulesLesEntreesDeLEleveDeplacentEtComptent) {
    const auto agiter = [](Poste& p) {
        for (int i = 0; i < 50; ++i)
            p.Pointer({(i * 37) % 300 + 5, (i * 23) % 200 + 5});
        QTest::mouseClick(p.ecran.get(), Qt::LeftButton, {}, {5, 5});
        QTest::mouseClick(p.ecran.get(), Qt::LeftButton, {}, {200, 150});
    };
    const auto taperTout = [](Poste& p) {
        for (const int t :
             {Qt::Key_A, Qt::Key_Z, Qt::Key_X, Qt::Key_Right, Qt::Key_Down, Qt::Key_Tab,
              Qt::Key_Plus, Qt::Key_Minus, Qt::Key_C, Qt::Key_B, Qt::Key_S, Qt::Key_1})
            p.Taper(t);
    };
    const struct {
        const char* cas;
        ReglagesAcces acces;
        int mode;
        int selection;
        std::function<void(Poste&)> script;
        int image;   // the picture that moves
        QPoint coin; // where it ends
        CompteursSeance attendus;
        qint64 premier; // ms from the start to the first counted move, -1 for none
    } cas[] = {
        {"un contacteur, mode S : la souris agitée entre les appuis",
         Acces(ModeAcces::unContacteur),
         2,
         2,
         [agiter](Poste& p) {
             agiter(p);
             p.Avancer(500);
             for (int i = 0; i < 3; ++i) {
                 p.Taper(Qt::Key_Space);
                 agiter(p);
             }
         },
         2,
         {60, 0},
         {.deplacementsContacteur = 3},
         500},
        {"un contacteur, mode B : la souris agitée",
         Acces(ModeAcces::unContacteur),
         1,
         1,
         [agiter](Poste& p) {
             agiter(p);
             p.Taper(Qt::Key_Return);
             agiter(p);
         },
         1,
         {20, 0},
         {.deplacementsContacteur = 1},
         0},
        {"deux contacteurs, mode C : lettres, flèches et P",
         Acces(ModeAcces::deuxContacteurs),
         0,
         3,
         [taperTout](Poste& p) {
             p.pointeur.position = QPoint(150, 100);
             p.Taper(Qt::Key_Return);
             taperTout(p);
             p.Taper(Qt::Key_P);
             p.Taper(Qt::Key_Return);
             taperTout(p);
         },
         3,
         {20, 0},
         {.deplacementsContacteur = 1},
         0},
        {"regard : les touches",
         Acces(ModeAcces::regard),
         0,
         0,
         [taperTout](Poste& p) {
             p.pointeur.position = QPoint(150, 100);
             taperTout(p);
             p.Avancer(3000);
             taperTout(p);
         },
         3,
         {0, 0},
         {},
         -1},
        {"clavier et souris, mode C : Tab choisit, les lettres ne bougent rien",
         ReglagesAcces{},
         0,
         0,
         [](Poste& p) {
             p.pointeur.position = QPoint(150, 100);
             p.Taper(Qt::Key_A);
             p.Taper(Qt::Key_Tab);                   // picture 1, the pointer on its centre
             p.pointeur.position = QPoint(150, 100); // the adult's mouse, which moves nothing
             for (const int t : {Qt::Key_A, Qt::Key_Z, Qt::Key_X, Qt::Key_Q, Qt::Key_1})
                 p.Taper(t);
             p.Taper(Qt::Key_Tab); // picture 2
             p.Taper(Qt::Key_Right);
             p.Taper(Qt::Key_Z);
             p.Taper(Qt::Key_Down);
         },
         2,
         {5, 5},
         {.deplacementsClavier = 2, .selections = 2},
         0},
    };
    for (const auto& c : cas) {
        Poste poste;
        const qint64 debut = poste.horloge.ms;
        poste.Demarrer(c.acces, c.mode, c.selection);
        c.script(poste);
        EXPECT_EQ(poste.Coin(c.image), c.coin) << c.cas;
        for (int s = 1; s <= 3; ++s)
            if (s != c.image) {
                EXPECT_EQ(poste.Coin(s), QPoint(0, 0)) << c.cas << " image " << s;
            }
        const CompteursSeance& n = poste.comptes();
        EXPECT_EQ(n.deplacementsClavier, c.attendus.deplacementsClavier) << c.cas;
        EXPECT_EQ(n.deplacementsSouris, c.attendus.deplacementsSouris) << c.cas;
        EXPECT_EQ(n.deplacementsContacteur, c.attendus.deplacementsContacteur) << c.cas;
        EXPECT_EQ(n.deplacementsRegard, c.attendus.deplacementsRegard) << c.cas;
        EXPECT_EQ(n.selections, c.attendus.selections) << c.cas;
        EXPECT_EQ(n.agrandissements + n.reductions, 0) << c.cas;
        EXPECT_EQ(n.instantPremierDeplacement, c.premier < 0 ? -1 : debut + c.premier) << c.cas;
        EXPECT_EQ(poste.ecran->animation().modeDeplacement, c.mode) << c.cas;
    }
}

// After P the screen stays behind the main window and takes neither the pointer nor the keys
// nor its timer's ticks; shown again, it does.
TEST(EcranAcces, ApresPRienNeBouge) {
    Poste souris;
    souris.Demarrer(ReglagesAcces{}, 2);
    QTest::mouseClick(souris.ecran.get(), Qt::LeftButton, {}, {10, 10}); // takes picture 3
    souris.Taper(Qt::Key_P);
    souris.Pointer({200, 150});
    QTest::mouseClick(souris.ecran.get(), Qt::LeftButton, {}, {200, 150});
    for (const int t : {Qt::Key_Plus, Qt::Key_C, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Escape})
        souris.Taper(t);
    EXPECT_EQ(souris.Coin(3), QPoint(0, 0));
    EXPECT_EQ(souris.sprites[3].echelle, 1.0);
    EXPECT_EQ(souris.ecran->animation().modeDeplacement, 2);
    EXPECT_EQ(souris.ecran->animation().compteurs().Deplacements(), 0);
    EXPECT_TRUE(souris.ecran->isVisible());
    souris.Demarrer(ReglagesAcces{}, 2, 3);
    souris.Pointer({110, 60});
    EXPECT_EQ(souris.Coin(3), QPoint(100, 50));

    ReglagesAcces acces = Acces(ModeAcces::regard);
    acces.fixationMs = 1000;
    Poste regard;
    regard.Demarrer(acces);
    regard.Pointer({10, 10});
    regard.Taper(Qt::Key_P);
    regard.Avancer(2000); // the dwell would have taken picture 3
    regard.Pointer({100, 100});
    EXPECT_EQ(regard.ecran->animation().spriteSelectionne, 0);
    EXPECT_EQ(regard.Coin(3), QPoint(0, 0));
}
