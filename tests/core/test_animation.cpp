/*
 * Drives the composition of up to three moving pictures over a stretched ground, without a window,
 * and checks the frame pixel by pixel. Each test builds a Scene, writes the places into its table,
 * prepares the pictures, then sends mouse, scaling or placing calls to the animation. Results are
 * read back from the same table, from the composed image and from the selection. The places must
 * be set before the preparation, which reads them, and a press must come before a move, which
 * carries only the selected picture.
 */
#include "core/animation/animation.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {
// No ground or block in these tests has this colour, so a pixel that comes out in it would be a
// border drawn by mistake.
const QRgb cle = qRgb(255, 0, 255);
const QRgb fondCouleur = qRgb(10, 20, 30);

// A w x h moving picture on a key-colour ground (its bottom-left pixel), with a solid block
// of colour c leaving a 10-pixel key-colour border.
QImage mobile(int w, int h, QRgb c) {
    // The block spans 10 to w - 11 and 10 to h - 11, so w and h must both exceed 20 for it to
    // show. The smallest picture made here, 40 x 30, keeps a block of 20 x 10.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(cle);
    // The painter is a temporary that ends with this statement; a painter still active on the
    // image when it is returned would be an error in Qt.
    QPainter(&image).fillRect(10, 10, w - 20, h - 20, QColor(c));
    return image;
}

// Larger than the 330 x 212 frame, so it has to be scaled. Being one flat colour it stays exact
// under scaling, and a test can compare any uncovered pixel with fondCouleur.
QImage fondUni(int w = 660, int h = 400) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fondCouleur);
    return image;
}

struct Scene {
    // Declared before the animation because members are built in that order and the animation is
    // given this table. The tests write places and scales here and read the animation's results
    // from the same entries.
    TableSprites table;
    Animation animation{table};

    // Places slot s at (x, y) for the next preparation.
    void placer(int s, int x, int y) { table[static_cast<size_t>(s)].rectCible = {x, y, x, y}; }
    // Element 0 goes to slot 1, element 1 to slot 2 and element 2 to slot 3; a null QImage leaves
    // its slot without a picture.
    void preparer(std::array<QImage, 3> mobiles) {
        animation.PreparerAnimation(fondUni(), mobiles);
    }
    QRgb pixel(int x, int y) const { return animation.composition().pixel(x, y); }
};
} // namespace

// The steps multiply until a limit cuts them: 2.44140625 x 1.25 would be 3.05 and stops at 2.5,
// 0.4096 x 0.8 would be 0.33 and stops at 0.4.
TEST(Animation, EchelleBorneeEntre04Et25) {
    struct Cas {
        double facteur;
        std::array<double, 5> suite;
    };
    const Cas cas[] = {
        {Animation::facteurAgrandir, {1.25, 1.5625, 1.953125, 2.44140625, 2.5}},
        {Animation::facteurReduire, {0.8, 0.64, 0.512, 0.4096, 0.4}},
    };
    for (const Cas& c : cas) {
        Scene scene;
        scene.preparer({mobile(100, 100, qRgb(255, 0, 0)), QImage(), QImage()});
        // One scene serves the whole series, so the scale accumulates from step to step.
        for (double attendu : c.suite) {
            scene.animation.Redimensionner(1, c.facteur);
            EXPECT_DOUBLE_EQ(scene.table[1].echelle, attendu);
            // The side comes from the original 100 pixels and the total scale, not from the last
            // truncated side: the fourth enlargement gives 244, where 195 x 1.25 would give 243.
            const auto cote = static_cast<int>(100 * attendu);
            EXPECT_EQ(scene.animation.sprite(1).size(), QSize(cote, cote));
        }
    }
}

// 100 x 1.5625 = 156.25 gives 156 and 60 x 1.5625 = 93.75 gives 93, where rounding would give 94.
// The top-left corner stays, and right and bottom are exclusive: 20 + 156 = 176, 30 + 93 = 123.
TEST(Animation, TailleTronqueeVersZero) {
    Scene scene;
    scene.placer(1, 20, 30);
    scene.preparer({mobile(100, 60, qRgb(255, 0, 0)), QImage(), QImage()});
    // Written straight into the table: the next step must start from the scale found there.
    scene.table[1].echelle = 1.25;
    scene.animation.Redimensionner(1, 1.25); // 1.5625
    EXPECT_EQ(scene.animation.sprite(1).size(), QSize(156, 93));
    EXPECT_EQ(scene.table[1].rectCible, (Rectangle32{20, 30, 176, 123}));
    EXPECT_EQ(scene.table[1].rectAffiche, scene.table[1].rectCible);
    // The unscaled size stays in slot 4.
    EXPECT_EQ(scene.table[4].largeur, 100);
    EXPECT_EQ(scene.table[4].hauteur, 60);
}

TEST(Animation, TransparenceEtOrdreDesPlans) {
    //  slot 1 red   at (0, 0)   100 x 100
    //  slot 2 green at (50, 50) 100 x 100   -> overlap (50..99, 50..99)
    //  slot 3 blue  at (200, 0)
    Scene scene;
    scene.placer(2, 50, 50);
    scene.placer(3, 200, 0);
    scene.preparer({mobile(100, 100, qRgb(255, 0, 0)), mobile(100, 100, qRgb(0, 255, 0)),
                    mobile(100, 100, qRgb(0, 0, 255))});
    EXPECT_EQ(scene.pixel(2, 2), fondCouleur); // key colour not drawn
    EXPECT_EQ(scene.pixel(30, 30), qRgb(255, 0, 0));
    EXPECT_EQ(scene.pixel(70, 70), qRgb(0, 255, 0)); // slot 2 in front of slot 1
    // Only 5 pixels into slot 2, so inside its border, while slot 1's block reaches to 89 and
    // shows through.
    EXPECT_EQ(scene.pixel(55, 55), qRgb(255, 0, 0)); // slot 2's transparent border
    EXPECT_EQ(scene.pixel(250, 50), qRgb(0, 0, 255));
    // The frame keeps its own size whatever the size of the ground, here 660 x 400.
    EXPECT_EQ(scene.animation.composition().size(), QSize(330, 212));
}

// A press is matched against the pictures' rectangles, not their visible pixels. At (52, 52) the
// eye sees slot 1's red, yet slot 2 is taken because its rectangle is in front. Slot 3 covers x
// from 200 to 299, so 300 misses it.
TEST(Animation, SelectionALaSouris) {
    struct Cas {
        const char* quoi;
        QPoint appui;
        int selection;
    };
    const Cas cas[] = {
        {"overlap: the higher slot", {70, 70}, 2},
        {"transparent corner of slot 2", {52, 52}, 2},
        {"transparent corner of slot 1", {1, 1}, 1},
        {"bare background", {180, 180}, 0},
        {"slot 3", {250, 10}, 3},
        {"just outside slot 3 (right edge)", {300, 10}, 0},
    };
    for (const Cas& c : cas) {
        // A fresh scene for each case, since a press acts differently once something is selected.
        Scene scene;
        scene.placer(2, 50, 50);
        scene.placer(3, 200, 0);
        scene.preparer({mobile(100, 100, qRgb(255, 0, 0)), mobile(100, 100, qRgb(0, 255, 0)),
                        mobile(100, 100, qRgb(0, 0, 255))});
        scene.animation.modeDeplacement = 2;
        scene.animation.AppuiSouris(c.appui.x(), c.appui.y());
        EXPECT_EQ(scene.animation.spriteSelectionne, c.selection) << c.quoi;
    }
}

// The returned cursor tells what the press did: Invisible when it takes a picture, but also when
// it lands on the background and drops the selection; Fleche when it lands on the selected picture
// or on the background with nothing selected.
TEST(Animation, ReglesDeDeselection) {
    using C = Animation::Curseur;
    Scene scene;
    scene.preparer({mobile(100, 100, qRgb(255, 0, 0)), QImage(), QImage()});
    auto& a = scene.animation;
    a.modeDeplacement = 2;
    EXPECT_EQ(a.AppuiSouris(50, 50), C::Invisible);
    EXPECT_EQ(a.spriteSelectionne, 1);
    EXPECT_EQ(a.AppuiSouris(60, 60), C::Fleche); // the selected one again
    EXPECT_EQ(a.spriteSelectionne, 0);
    a.AppuiSouris(50, 50);
    EXPECT_EQ(a.AppuiSouris(200, 200), C::Invisible); // background with a selection
    EXPECT_EQ(a.spriteSelectionne, 0);
    EXPECT_EQ(a.AppuiSouris(200, 200), C::Fleche); // background again
}

TEST(Animation, LePointTenuSuitLaSouris) {
    Scene scene;
    scene.preparer({mobile(100, 100, qRgb(255, 0, 0)), QImage(), QImage()});
    auto& a = scene.animation;
    a.modeDeplacement = 2;
    a.AppuiSouris(30, 40); // held 30, 40 from its corner
    a.DeplacementSouris(130, 140);
    // The corner is the pointer less the held offset: 130 - 30 and 140 - 40.
    EXPECT_EQ(scene.table[1].rectCible, (Rectangle32{100, 100, 200, 200}));
    EXPECT_EQ(scene.table[1].rectAffiche, scene.table[1].rectCible);
    EXPECT_EQ(scene.pixel(30, 30), fondCouleur); // erased from where it was
    EXPECT_EQ(scene.pixel(150, 150), qRgb(255, 0, 0));

    // Mode 1: presses are ignored, moves still carry the selected picture.
    a.modeDeplacement = 1;
    // This point lies off the picture, which spans 100 to 199; in mode 2 the press would have
    // dropped the selection.
    EXPECT_EQ(a.AppuiSouris(300, 200), Animation::Curseur::Inchange);
    EXPECT_EQ(a.spriteSelectionne, 1);
    a.DeplacementSouris(40, 50);
    // 40 - 30: the offset taken at the press in mode 2 still holds after the change of mode.
    EXPECT_EQ(scene.table[1].rectCible.left, 10);

    // Mode 0: the mouse does nothing.
    a.modeDeplacement = 0;
    a.DeplacementSouris(200, 200);
    EXPECT_EQ(scene.table[1].rectCible.left, 10);
}

// A new showing keeps the places; each picture shows at its own size, and "+" steps on from it.
TEST(Animation, UnNouveauDepartGardeLesPositionsEtRepartDeLaTailleMontree) {
    Scene scene;
    scene.preparer({mobile(100, 100, qRgb(255, 0, 0)), QImage(), QImage()});
    auto& a = scene.animation;
    a.modeDeplacement = 2;
    a.AppuiSouris(10, 10);
    a.DeplacementSouris(60, 70); // corner at (50, 60)
    a.Redimensionner(1, Animation::facteurAgrandir);
    ASSERT_EQ(a.sprite(1).width(), 125);

    // The corner and the selection survive a preparation, while the scale returns to 1 and right
    // and bottom are worked out again from the new picture.
    scene.preparer({mobile(100, 100, qRgb(255, 0, 0)), QImage(), QImage()});
    EXPECT_EQ(scene.table[1].rectCible, (Rectangle32{50, 60, 150, 160})); // own size again
    EXPECT_DOUBLE_EQ(scene.table[1].echelle, 1.0);
    EXPECT_EQ(a.spriteSelectionne, 1);
    a.Redimensionner(1, Animation::facteurAgrandir);
    // Had the earlier 1.25 been kept, this step would give 156.
    EXPECT_EQ(a.sprite(1).width(), 125); // one step from the 100 pixels shown
}

TEST(Animation, AucuneSelectionRienNeBouge) {
    Scene scene;
    scene.preparer({mobile(100, 100, qRgb(255, 0, 0)), QImage(), QImage()});
    const QImage avant = scene.animation.composition();
    // Mode 1 lets a move carry a selected picture, so here only the lack of a selection holds
    // everything still. Slot 0 stands for no selection, and scaling it must change nothing.
    scene.animation.modeDeplacement = 1;
    scene.animation.DeplacementSouris(200, 100);
    scene.animation.Redimensionner(0, Animation::facteurAgrandir);
    scene.animation.PlacerPrise(100, 100);
    EXPECT_EQ(scene.animation.composition(), avant);
    EXPECT_DOUBLE_EQ(scene.table[1].echelle, 1.0);
}

// The step is added first, then each axis is clamped on its own, even for a zero step. The upper
// limits are 330 and 212 themselves, one past the last pixel: 328 + 5 = 333 becomes 330.
TEST(Animation, PointeurLimiteALaSurface) {
    Scene scene;
    const struct {
        QPoint depart;
        int dx, dy;
        QPoint arrivee;
    } cas[] = {
        {{100, 100}, 5, 0, {105, 100}}, {{100, 100}, 0, -5, {100, 95}},  {{2, 3}, -5, -5, {0, 0}},
        {{328, 210}, 5, 5, {330, 212}}, {{1000, 900}, 0, 0, {330, 212}}, {{-40, 50}, 0, 0, {0, 50}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(scene.animation.PointeurLimite(c.depart, c.dx, c.dy), c.arrivee);
}

TEST(Animation, UnFondDeToutesTaillesRemplitLaSurface) {
    for (const QSize taille : {QSize(1, 1), QSize(2000, 50), QSize(33, 900)}) {
        Scene scene;
        QImage fond(taille, QImage::Format_RGB32);
        fond.fill(qRgb(1, 2, 3));
        // The empty braces give three null images, so only the ground is drawn; the first and last
        // pixels then show that it reaches both ends.
        scene.animation.PreparerAnimation(fond, {});
        EXPECT_EQ(scene.pixel(0, 0), qRgb(1, 2, 3));
        EXPECT_EQ(scene.pixel(329, 211), qRgb(1, 2, 3));
    }
}

// The transparent colour is read from the picture's own bottom-left pixel through its colour
// table, so white is left out here and black is drawn.
TEST(Animation, ImageMonochromeTransparenteSurLeBlanc) {
    QImage mono(20, 20, QImage::Format_Mono);
    // In a one-bit image, fill and setPixel take an index, not a colour: 0 is white and 1 black in
    // the table set next.
    mono.fill(1); // colour 1
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            mono.setPixel(x, y, 0); // white left half, bottom-left included
    Scene scene;
    scene.preparer({mono, QImage(), QImage()});
    EXPECT_EQ(scene.animation.couleurTransparente(1), qRgb(255, 255, 255));
    EXPECT_EQ(scene.pixel(5, 5), fondCouleur);
    EXPECT_EQ(scene.pixel(15, 5), qRgb(0, 0, 0));
}

// The first showing of a run: side by side in the middle third, vertically centred, apart while
// their widths fit; each on the surface.
TEST(Animation, LaPremiereDispositionAuTiersDuMilieu) {
    // If the widths fit the middle third, four equal gaps share what is left: (640 - 120) / 4 =
    // 130, so 640 + 130 = 770. If not, the whole width is shared: (1920 - 800) / 4 = 280. Wider
    // still, each picture is centred on a third of the middle third and they overlap: 746.7 - 500
    // gives 246. In the last case 210 / 4 is cut to 52, and the next edges add 40 + 52.
    const struct {
        QSize surface;
        std::array<QSize, 3> tailles;
        std::array<int, 3> gauches; // expected left edges
    } cas[] = {
        {{1920, 1080}, {QSize(40, 30), QSize(40, 30), QSize(40, 30)}, {770, 940, 1110}},
        {{1920, 1080}, {QSize(200, 100), QSize(300, 500), QSize(100, 60)}, {650, 860, 1170}},
        {{1920, 1080}, {QSize(300, 100), QSize(300, 100), QSize(200, 100)}, {280, 860, 1440}},
        {{1920, 1080}, {QSize(1000, 100), QSize(1000, 1200), QSize(1000, 100)}, {246, 460, 673}},
        {{330, 212}, {QSize(40, 30), QSize(40, 30), QSize(40, 30)}, {52, 144, 236}},
    };
    for (const auto& c : cas) {
        Scene scene;
        scene.placer(1, 20, 20); // a place of no concern to a first showing
        std::array<QImage, 3> mobiles;
        for (size_t i = 0; i < 3; ++i)
            mobiles[i] = mobile(c.tailles[i].width(), c.tailles[i].height(), qRgb(0, 0, 255));
        scene.preparer(mobiles);
        scene.animation.DisposerAuCentre(c.surface.width(), c.surface.height());
        for (size_t i = 0; i < 3; ++i) {
            const Rectangle32& r = scene.table[i + 1].rectCible;
            EXPECT_EQ(r.left, c.gauches[i]) << c.surface.width() << " image " << i + 1;
            EXPECT_EQ(r.right - r.left, c.tailles[i].width());
            // A picture taller than the surface starts at 0: 1200 on 1080 would otherwise give
            // -60.
            EXPECT_EQ(r.top, std::max(0, (c.surface.height() - c.tailles[i].height()) / 2));
            EXPECT_EQ(scene.table[i + 1].rectAffiche, r);
            EXPECT_EQ(scene.table[i + 1].origineX, r.left);
        }
    }
    // Drawn there at once.
    Scene scene;
    scene.preparer({mobile(40, 30, qRgb(255, 0, 0)), QImage(), QImage()});
    scene.animation.DisposerAuCentre(330, 212);
    // Empty slots count as width 0 but keep their gaps: (110 - 40) / 4 = 17 and 110 + 17 = 127.
    EXPECT_EQ(scene.pixel(147, 106), qRgb(255, 0, 0)); // at (127, 91)
    // The picture's block covered this point while it stood at (0, 0), so the old place must have
    // been erased.
    EXPECT_EQ(scene.pixel(20, 15), fondCouleur);
}

// After any series of moves, scalings and a change of the surface, the frame is the one a
// preparation from scratch makes with the pictures where they now stand; and every pixel a
// step changed lies in the zone it reported, which is all the window paints again.
TEST(Animation, ApresDesDeplacementsCommeComposeeAZero) {
    QImage fond(97, 61, QImage::Format_RGB32); // stretched unevenly: a column out of place shows
    for (int y = 0; y < fond.height(); ++y)
        for (int x = 0; x < fond.width(); ++x)
            fond.setPixel(x, y, qRgb(x * 2, y * 4, (x * 7 + y * 13) % 256));
    const std::array<QImage, 3> mobiles = {mobile(60, 40, qRgb(255, 0, 0)),
                                           mobile(45, 45, qRgb(0, 255, 0)),
                                           mobile(80, 30, qRgb(0, 0, 255))};
    Scene scene;
    scene.placer(1, 10, 10);
    scene.placer(2, 50, 30);
    scene.placer(3, 200, 100);
    scene.animation.PreparerAnimation(fond, mobiles);
    scene.animation.modeDeplacement = 2;
    (void)scene.animation.PrendreZoneModifiee();
    QImage avant = scene.animation.composition().copy();
    // Compares the frame with the one before the step. The zone may be larger than the change,
    // never smaller. A failed ASSERT leaves only this lambda: the test goes on, with avant still
    // at the older frame.
    const auto verifierZone = [&](const char* etape) {
        const QImage& apres = scene.animation.composition();
        const QRegion zone = scene.animation.PrendreZoneModifiee();
        ASSERT_EQ(apres.size(), avant.size()) << etape;
        for (int y = 0; y < apres.height(); ++y)
            for (int x = 0; x < apres.width(); ++x) {
                if (apres.pixel(x, y) != avant.pixel(x, y)) {
                    ASSERT_TRUE(zone.contains(QPoint(x, y))) << etape << " " << x << "," << y;
                }
            }
        avant = apres.copy();
    };
    scene.animation.AppuiSouris(220, 110); // picture 3, held 20, 10 from its corner
    verifierZone("prise");
    // With the held offset of 20, 10 these ask for corners at (220, 110), (40, 30) over both other
    // pictures, (-50, 190) past the left and bottom edges, and (300, -5) past the right and top.
    for (const QPoint p : {QPoint(240, 120), QPoint(60, 40), QPoint(-30, 200), QPoint(320, 5)}) {
        scene.animation.DeplacementSouris(p.x(), p.y());
        verifierZone("souris");
    }
    scene.animation.Redimensionner(3, Animation::facteurAgrandir);
    verifierZone("agrandir");
    scene.animation.AppuiSouris(scene.table[1].rectCible.left + 1,
                                scene.table[1].rectCible.top + 1);
    verifierZone("prise 1");
    scene.animation.Redimensionner(1, Animation::facteurReduire);
    verifierZone("reduire");
    scene.animation.modeDeplacement = 0;
    scene.animation.PlacerPrise(150, 90);
    verifierZone("clavier");
    scene.animation.ChangerSurface(400, 250);
    (void)scene.animation.PrendreZoneModifiee();
    // The frame has a new size, so the reference must be taken again or the size check would fail.
    avant = scene.animation.composition().copy();
    scene.animation.PlacerPrise(390, 240);
    verifierZone("clavier sur la nouvelle surface");

    // The surface is set before the preparation, so this ground is stretched once, straight to 400
    // x 250. Equality therefore requires the other scene to have stretched its ground anew from
    // the source, not from the 330 x 212 result.
    Scene zero;
    zero.animation.ChangerSurface(400, 250);
    for (int s = 1; s <= 3; ++s)
        zero.placer(s, scene.table[static_cast<size_t>(s)].rectCible.left,
                    scene.table[static_cast<size_t>(s)].rectCible.top);
    // The sprites are passed at their present, already scaled size, which the preparation takes as
    // their own size, so no scaling is applied twice.
    zero.animation.PreparerAnimation(
        fond, {scene.animation.sprite(1), scene.animation.sprite(2), scene.animation.sprite(3)});
    EXPECT_TRUE(scene.animation.composition() == zero.animation.composition());
}
