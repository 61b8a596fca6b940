// The moves the switch and gaze machines ask of the animation, on a clock the test moves: where
// the picture goes, that it stays wholly on the surface, and how each input kind is counted.
#include "core/animation/animation.h"
#include "horloge_factice.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
using Entree = Animation::Entree;
using Genre = ActionAcces::Genre;

QImage Mobile(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(200, 0, 0));
    return image;
}

// Three pictures on a 330 x 212 surface, on a clock of the test's own.
struct Scene {
    TableSprites table;
    HorlogeFactice horloge;
    Animation animation{table};

    explicit Scene(QSize taille1 = QSize(40, 30)) {
        animation.UtiliserHorloge(horloge);
        QImage fond(330, 212, QImage::Format_RGB32);
        fond.fill(qRgb(0, 60, 0));
        animation.PreparerAnimation(
            fond, {Mobile(taille1.width(), taille1.height()), Mobile(40, 30), Mobile(40, 30)});
    }
    void Agir(Genre genre, int image, QPoint delta = {}, Entree entree = Entree::Contacteur) {
        animation.AppliquerAction({genre, image, delta}, entree);
    }
    // The picture held by gaze by `prise` (surface coordinates).
    void Prendre(int image, QPoint prise) {
        animation.AppliquerAction({Genre::selectionner, image, {}}, Entree::Regard, prise);
    }
    // The gaze pointer at p, ms after the last event; the screen evaluates on each tick too.
    void Regard(QPoint p, qint64 ms = 16) {
        horloge.Avancer(ms);
        animation.PlacerPrise(p.x(), p.y(), Entree::Regard);
    }
    void Attendre(qint64 ms) {
        horloge.Avancer(ms);
        animation.EvaluerRegard();
    }
    QRect Rect(int s) const {
        const Rectangle32& r = table[static_cast<size_t>(s)].rectCible;
        return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    }
    const CompteursSeance& comptes() const { return animation.compteurs(); }
};
} // namespace

TEST(AnimationAcces, UnPasDeContacteurDeplaceEtCompte) {
    Scene scene;
    const qint64 debut = scene.horloge.ms;
    scene.Agir(Genre::selectionner, 2);
    EXPECT_EQ(scene.animation.spriteSelectionne, 2);
    scene.horloge.Avancer(700);
    scene.Agir(Genre::deplacer, 2, {20, 0});
    scene.Agir(Genre::deplacer, 2, {0, 50});
    scene.Agir(Genre::deplacer, 2, {-50, 0}); // stopped at the left edge: 20 px only
    scene.Agir(Genre::deplacer, 2, {-50, 0}); // against the edge: no move, none counted
    EXPECT_EQ(scene.Rect(2), QRect(0, 50, 40, 30));
    EXPECT_EQ(scene.Rect(1).topLeft(), QPoint(0, 0));
    EXPECT_EQ(scene.comptes().deplacementsContacteur, 3);
    EXPECT_EQ(scene.comptes().selections, 1);
    EXPECT_EQ(scene.comptes().instantPremierDeplacement, debut + 700);
    EXPECT_EQ(scene.comptes().deplacementsClavier + scene.comptes().deplacementsSouris +
                  scene.comptes().deplacementsRegard,
              0);
    scene.Agir(Genre::agrandir, 1);
    EXPECT_EQ(scene.animation.spriteSelectionne, 1);
    EXPECT_EQ(scene.comptes().agrandissements, 1);
    scene.Agir(Genre::deposer, 1);
    EXPECT_EQ(scene.animation.spriteSelectionne, 0);
    // A slot outside 1..3 changes nothing.
    scene.Agir(Genre::deplacer, 0, {20, 20});
    scene.Agir(Genre::selectionner, 4);
    EXPECT_EQ(scene.comptes().selections, 1);
    scene.animation.RemettreCompteursAZero();
    EXPECT_EQ(scene.comptes().Deplacements(), 0);
    EXPECT_EQ(scene.comptes().instantPremierDeplacement, -1);
}

// 200 steps towards each edge: the whole picture stays on the surface; one larger than the
// surface keeps its top-left corner at 0 on that axis.
TEST(AnimationAcces, DeuxCentsPasVersChaqueBordGardentLImageEntiere) {
    const struct {
        QSize taille;
        QPoint pas;
        QPoint coin;
    } cas[] = {
        {{40, 30}, {20, 0}, {290, 0}},    {{40, 30}, {0, 20}, {0, 182}},
        {{40, 30}, {-20, 0}, {0, 0}},     {{40, 30}, {0, -20}, {0, 0}},
        {{40, 30}, {50, 50}, {290, 182}}, {{500, 300}, {20, 0}, {0, 0}},
        {{500, 300}, {0, 20}, {0, 0}},    {{500, 100}, {20, 20}, {0, 112}},
        {{100, 400}, {50, 50}, {230, 0}}, {{330, 212}, {5, 5}, {0, 0}},
    };
    for (const auto& c : cas) {
        for (const Entree entree : {Entree::Contacteur, Entree::Regard}) {
            Scene scene(c.taille);
            scene.Agir(Genre::selectionner, 1, {}, entree);
            for (int i = 0; i < 200; ++i)
                scene.Agir(Genre::deplacer, 1, c.pas, entree);
            EXPECT_EQ(scene.Rect(1).topLeft(), c.coin)
                << c.taille.width() << "x" << c.taille.height() << " pas " << c.pas.x() << ","
                << c.pas.y();
            EXPECT_EQ(scene.Rect(1).size(), c.taille);
        }
    }
    // The picture held by gaze and drawn past the far corner stays whole too.
    Scene scene;
    scene.Prendre(3, {10, 10});
    scene.Regard({1000, 1000});
    EXPECT_EQ(scene.Rect(3).topLeft(), QPoint(290, 182));
    scene.Regard({-500, 40});
    EXPECT_EQ(scene.Rect(3).topLeft(), QPoint(0, 30));
}

// A gaze move is a move of at least 5 px followed by 200 ms within 5 px, not a pointer event.
TEST(AnimationAcces, LeRegardCompteLesDeplacementsArretes) {
    const struct {
        const char* cas;
        std::function<void(Scene&)> script;
        int deplacements;
        qint64 premier; // ms from the take to the first counted move; -1 for none
    } cas[] = {
        {"un glissement de 60 événements puis l'arrêt : un déplacement",
         [](Scene& s) {
             for (int i = 1; i <= 60; ++i)
                 s.Regard({10 + 3 * i, 10 + i});
             s.Attendre(199);
             EXPECT_EQ(s.comptes().deplacementsRegard, 0) << "avant les 200 ms";
             s.Attendre(1);
         },
         1, 60 * 16 + 200},
        {"deux arrêts : deux déplacements",
         [](Scene& s) {
             for (int i = 1; i <= 20; ++i)
                 s.Regard({10 + 5 * i, 10});
             s.Attendre(200);
             for (int i = 1; i <= 20; ++i)
                 s.Regard({110, 10 + 5 * i});
             s.Attendre(300);
         },
         2, 20 * 16 + 200},
        {"un tremblement de 3 px : aucun",
         [](Scene& s) {
             for (int i = 0; i < 200; ++i)
                 s.Regard({10 + (i % 2) * 3, 10 + ((i / 2) % 2) * 3}, 50);
         },
         0, -1},
        {"un pas de 5 px tenu 200 ms, compté aux événements seuls",
         [](Scene& s) {
             s.Regard({15, 10});
             for (int i = 0; i < 5; ++i)
                 s.Regard({16, 11}, 40);
         },
         1, 16 + 200},
        {"ramenée par le regard en trois sauts puis arrêtée : un déplacement",
         [](Scene& s) {
             for (int i = 0; i < 3; ++i)
                 s.Agir(Genre::deplacer, 3, {30, 0}, Entree::Regard);
             s.Attendre(200);
         },
         1, 200},
        {"lâchée avant de s'arrêter : rien",
         [](Scene& s) {
             s.Regard({80, 80});
             s.Agir(Genre::deposer, 3, {}, Entree::Regard);
             s.Attendre(1000);
         },
         0, -1},
    };
    for (const auto& c : cas) {
        Scene scene;
        const qint64 prise = scene.horloge.ms;
        scene.Prendre(3, {10, 10});
        c.script(scene);
        EXPECT_EQ(scene.comptes().deplacementsRegard, c.deplacements) << c.cas;
        EXPECT_EQ(scene.comptes().instantPremierDeplacement, c.premier < 0 ? -1 : prise + c.premier)
            << c.cas;
        EXPECT_EQ(scene.comptes().deplacementsContacteur + scene.comptes().deplacementsSouris, 0)
            << c.cas;
    }
}

// The instant the gaze count waits for, which the screen's one timer is set to.
TEST(AnimationAcces, LeProchainComptageDuRegard) {
    Scene scene;
    EXPECT_EQ(scene.animation.prochainComptageRegard(), std::nullopt);
    scene.Prendre(3, {10, 10});
    EXPECT_EQ(scene.animation.prochainComptageRegard(), std::nullopt); // not moved yet
    scene.Regard({30, 10});
    EXPECT_EQ(scene.animation.prochainComptageRegard(), scene.horloge.ms + 200);
    scene.Attendre(200);
    EXPECT_EQ(scene.comptes().deplacementsRegard, 1);
    EXPECT_EQ(scene.animation.prochainComptageRegard(), std::nullopt);
}

TEST(AnimationAcces, LImageSousUnPoint) {
    Scene scene;
    scene.Agir(Genre::deplacer, 2, {100, 0});
    scene.Agir(Genre::deplacer, 3, {20, 0});
    const struct {
        QPoint p;
        int image;
    } cas[] = {{{5, 5}, 1},    {{30, 5}, 3},  {{59, 29}, 3}, {{60, 29}, 0}, {{105, 5}, 2},
               {{139, 29}, 2}, {{140, 5}, 0}, {{5, 30}, 0},  {{-1, 0}, 0}};
    for (const auto& c : cas)
        EXPECT_EQ(scene.animation.ImageSous(c.p), c.image) << c.p.x() << "," << c.p.y();
}

// "+" and "-" step from the size shown, by the keyboard as by a switch, after a new showing too.
TEST(AnimationAcces, LEchelleRepartDeLaTailleMontree) {
    Scene scene(QSize(76, 76));
    scene.animation.spriteSelectionne = 1;
    scene.animation.Redimensionner(1, Animation::facteurAgrandir);
    scene.animation.Redimensionner(1, Animation::facteurAgrandir);
    ASSERT_EQ(scene.animation.sprite(1).width(), 118);
    QImage fond(330, 212, QImage::Format_RGB32);
    fond.fill(qRgb(0, 60, 0));
    scene.animation.PreparerAnimation(fond, {Mobile(76, 76), Mobile(40, 30), Mobile(40, 30)});
    EXPECT_EQ(scene.animation.sprite(1).width(), 76);
    scene.Agir(Genre::agrandir, 1);
    EXPECT_EQ(scene.animation.sprite(1).width(), 95);
    scene.Agir(Genre::reduire, 1);
    scene.Agir(Genre::reduire, 1);
    EXPECT_EQ(scene.animation.sprite(1).width(), 60);
    EXPECT_EQ(scene.Rect(1).size(), QSize(60, 60));
}
