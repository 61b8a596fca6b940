#include "animation/ecran_animation.h"
#include "core/fichiers/lecture_image.h"
#include "pointeur_factice.h"
#include "programme_test.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
struct Ecran {
    DossierProgramme programme;
    TableSprites sprites;
    ChargeurImages chargeur{programme.chemins.fichierSpriteGris};
    PointeurFactice pointeur;
    TFEcran ecran{sprites, programme.chemins, chargeur, &pointeur};

    // The default pictures: 40 x 30 blocks at (0, 0), the background of Fond2.jpg. The screen
    // is shown maximised, then brought back to its design size (330 x 212) unless told not to.
    explicit Ecran(int mode = 2, bool tailleDeConception = true) {
        sprites[0].fichier = QStringLiteral("Pictures/Fond2.jpg");
        for (int s = 1; s <= 3; ++s)
            sprites[static_cast<size_t>(s)].fichier =
                QStringLiteral("Pictures/Sprite%1.bmp").arg(s);
        ecran.Demarrer(mode);
        if (tailleDeConception)
            Redimensionner(QSize(330, 212));
    }
    void Redimensionner(QSize taille) {
        ecran.setWindowState(Qt::WindowNoState);
        ecran.resize(taille);
        // qWaitFor, not QTRY_COMPARE: a QTest macro that fails only returns, unseen by gtest.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ecran.size() == taille; }))
            << ecran.width() << " x " << ecran.height();
        QCoreApplication::processEvents();
    }
    Animation& animation() { return ecran.animation(); }
    void appui(int x, int y) { QTest::mouseClick(&ecran, Qt::LeftButton, {}, QPoint(x, y)); }
    void touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(&ecran, k, m);
    }
};
} // namespace

TEST(TFEcran, PreparationDepuisLesFichiers) {
    Ecran e;
    const QImage& frame = e.animation().composition();
    EXPECT_EQ(frame.size(), QSize(330, 212));
    EXPECT_TRUE(proche(frame.pixel(300, 200), couleurFond));
    EXPECT_EQ(frame.pixel(20, 15), couleursSprites[2]);  // slot 3 in front
    EXPECT_TRUE(proche(frame.pixel(1, 1), couleurFond)); // white ground is transparent
    EXPECT_EQ(e.sprites[1].rectCible, (Rectangle32{0, 0, 40, 30}));
    EXPECT_EQ(e.sprites[4].largeur, 40);
}

TEST(TFEcran, ImageMobileManquanteEnPetitCarreGris) {
    Ecran e;
    e.sprites[2].fichier = QStringLiteral("Pictures/absent.bmp");
    e.sprites[3].fichier.clear();
    e.sprites[1].rectCible = {200, 100, 200, 100};
    e.ecran.PreparerAnimation();
    EXPECT_EQ(e.animation().sprite(2).size(), QSize(5, 5));
    EXPECT_EQ(e.animation().sprite(3).size(), QSize(5, 5));
    // The grey square can be selected and moved.
    e.appui(2, 2);
    EXPECT_EQ(e.animation().spriteSelectionne, 3);
    QTest::mouseMove(&e.ecran, QPoint(102, 52));
    EXPECT_EQ(e.sprites[3].rectCible, (Rectangle32{100, 50, 105, 55}));
    EXPECT_EQ(e.animation().composition().pixel(102, 52), grisRemplacant);
}

TEST(TFEcran, TouchesDeModeEtDuPave) {
    Ecran e;
    QSignalSpy modes(&e.ecran, &TFEcran::modeDeplacementAffiche);
    QSignalSpy parametres(&e.ecran, &TFEcran::fenetrePrincipaleDemandee);
    const struct {
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        int mode;
    } cas[] = {
        {Qt::Key_B, Qt::NoModifier, 1}, {Qt::Key_C, Qt::ShiftModifier, 0},
        {Qt::Key_S, Qt::NoModifier, 2}, {Qt::Key_X, Qt::NoModifier, 2},
        {Qt::Key_P, Qt::NoModifier, 2},
    };
    for (const auto& c : cas) {
        e.touche(c.touche, c.modificateurs);
        EXPECT_EQ(e.animation().modeDeplacement, c.mode);
        EXPECT_EQ(modes.takeLast().at(0).toInt(), c.mode);
    }
    EXPECT_EQ(parametres.count(), 1);

    // After P the screen takes nothing until it is shown again.
    e.ecran.Demarrer(2);
    e.Redimensionner(QSize(330, 212));
    e.appui(10, 10); // selects slot 3
    ASSERT_EQ(e.animation().spriteSelectionne, 3);
    e.touche(Qt::Key_Plus, Qt::KeypadModifier);
    e.touche(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(e.sprites[3].echelle, 1.5625);
    EXPECT_EQ(e.animation().sprite(3).size(), QSize(62, 46));
    e.touche(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(e.sprites[3].echelle, 1.25);
}

// Keyboards without a keypad: "+" ("=" shifted or not) and "-" of the main row scale as the
// keypad keys do.
TEST(TFEcran, PlusEtMoinsDeLaRangeePrincipale) {
    const struct {
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        double echelle;
    } cas[] = {
        {Qt::Key_Plus, Qt::NoModifier, 1.25},     {Qt::Key_Plus, Qt::ShiftModifier, 1.25},
        {Qt::Key_Equal, Qt::NoModifier, 1.25},    {Qt::Key_Equal, Qt::ShiftModifier, 1.25},
        {Qt::Key_Plus, Qt::KeypadModifier, 1.25}, {Qt::Key_Minus, Qt::NoModifier, 0.8},
        {Qt::Key_Minus, Qt::KeypadModifier, 0.8}, {Qt::Key_Underscore, Qt::NoModifier, 1.0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.touche);
        Ecran e;
        e.appui(10, 10);
        ASSERT_EQ(e.animation().spriteSelectionne, 3);
        e.touche(c.touche, c.modificateurs);
        EXPECT_DOUBLE_EQ(e.sprites[3].echelle, c.echelle);
    }
}

// The surface is the drawing area as shown: maximised, the background fills it; at another
// size the background, the pointer limits and the clipping follow.
TEST(TFEcran, LaSurfaceEstLaZoneDeDessinAffichee) {
    Ecran e(2, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.ecran.width() > 330; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(e.animation().composition().size(), e.ecran.size());
    EXPECT_EQ(e.animation().largeurSurface(), e.ecran.width());

    e.Redimensionner(QSize(640, 400));
    const QImage& frame = e.animation().composition();
    ASSERT_EQ(frame.size(), QSize(640, 400));
    EXPECT_TRUE(proche(frame.pixel(630, 390), couleurFond));
    EXPECT_EQ(frame.pixel(20, 15), couleursSprites[2]); // the pictures are drawn again
    // What the window shows is the whole frame.
    const QImage vue = e.ecran.grab().toImage();
    EXPECT_TRUE(proche(vue.pixel(630, 390), couleurFond));

    // A picture moved near the far corner is clipped by the real surface.
    e.appui(10, 10);
    QTest::mouseMove(&e.ecran, QPoint(630, 390));
    EXPECT_EQ(e.sprites[3].rectCible.left, 620);
    EXPECT_EQ(e.animation().composition().pixel(630, 390), couleursSprites[2]);

    // Mode 0: the pointer is kept within the real surface.
    e.touche(Qt::Key_C);
    e.pointeur.position = QPoint(1200, 900);
    e.touche(Qt::Key_Right);
    EXPECT_EQ(e.pointeur.position, QPoint(640, 400));
}

TEST(TFEcran, CurseurSelonLaSelection) {
    Ecran e;
    e.appui(10, 10);
    EXPECT_TRUE(e.ecran.curseurInvisible());
    EXPECT_EQ(e.ecran.cursor().shape(), Qt::BitmapCursor);
    e.appui(12, 12); // the selected one again
    EXPECT_EQ(e.animation().spriteSelectionne, 0);
    EXPECT_FALSE(e.ecran.curseurInvisible());
    EXPECT_EQ(e.ecran.cursor().shape(), Qt::ArrowCursor);

    // Mode 1: a press does nothing.
    e.touche(Qt::Key_B);
    e.appui(10, 10);
    EXPECT_EQ(e.animation().spriteSelectionne, 0);
    EXPECT_FALSE(e.ecran.curseurInvisible());
}

TEST(TFEcran, FlechesDuModeClavier) {
    Ecran e;
    e.appui(10, 5); // slot 3 held at (10, 5)
    e.pointeur.position = QPoint(100, 100);
    e.touche(Qt::Key_C); // mode 0: a letter moves nothing, the arrows take the held point
    EXPECT_EQ(e.sprites[3].rectCible, (Rectangle32{0, 0, 40, 30}));
    const struct {
        Qt::Key touche;
        QPoint pointeur;
    } cas[] = {
        {Qt::Key_Right, {105, 100}},
        {Qt::Key_Down, {105, 105}},
        {Qt::Key_Left, {100, 105}},
        {Qt::Key_Up, {100, 100}},
    };
    for (const auto& c : cas) {
        e.touche(c.touche);
        EXPECT_EQ(e.pointeur.position, c.pointeur);
        EXPECT_EQ(e.sprites[3].rectCible.left, c.pointeur.x() - 10);
        EXPECT_EQ(e.sprites[3].rectCible.top, c.pointeur.y() - 5);
    }
    // The mouse does nothing in mode 0.
    QTest::mouseMove(&e.ecran, QPoint(200, 150));
    EXPECT_EQ(e.sprites[3].rectCible.left, 90);

    // The pointer stays within 0..330 x 0..212 after any arrow.
    e.pointeur.position = QPoint(1200, 900);
    e.touche(Qt::Key_Right);
    EXPECT_EQ(e.pointeur.position, QPoint(330, 212));
    e.pointeur.position = QPoint(2, -30);
    e.touche(Qt::Key_Left);
    EXPECT_EQ(e.pointeur.position, QPoint(0, 0));
}

TEST(TFEcran, UnNouveauDepartReprendLesPositions) {
    Ecran e;
    e.appui(10, 10);
    QTest::mouseMove(&e.ecran, QPoint(110, 60)); // slot 3 at (100, 50)
    e.touche(Qt::Key_Plus, Qt::KeypadModifier);
    e.touche(Qt::Key_P);
    e.ecran.Demarrer(2);
    EXPECT_EQ(e.sprites[3].rectCible, (Rectangle32{100, 50, 140, 80}));
    EXPECT_DOUBLE_EQ(e.sprites[3].echelle, 1.0); // shown at its own size
    EXPECT_EQ(e.animation().spriteSelectionne, 3);
    EXPECT_TRUE(e.ecran.curseurInvisible());
}

// The screen covers the whole screen, by its full-screen state and by its geometry (a window
// manager may not be there to grant the state), and the background fills all of it.
TEST(TFEcran, PleinEcranSurToutLEcran) {
    Ecran e(2, false);
    const QScreen* ecranQt = QGuiApplication::primaryScreen();
    ASSERT_NE(ecranQt, nullptr);
    EXPECT_TRUE(e.ecran.isFullScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.ecran.geometry() == ecranQt->geometry(); }))
        << e.ecran.width() << " x " << e.ecran.height();
    QCoreApplication::processEvents();
    EXPECT_EQ(e.animation().composition().size(), ecranQt->geometry().size());
    EXPECT_TRUE(proche(e.animation().composition().pixel(ecranQt->geometry().width() - 1,
                                                         ecranQt->geometry().height() - 1),
                       couleurFond));

    // After P the screen stays open behind the settings window; a new start covers it again.
    e.touche(Qt::Key_P);
    EXPECT_TRUE(e.ecran.isVisible());
    e.ecran.Demarrer(2);
    EXPECT_TRUE(e.ecran.isFullScreen());
    EXPECT_EQ(e.ecran.geometry(), ecranQt->geometry());
}

// The first showing of a run lays the pictures out in the middle third of the whole screen,
// as shown; a later showing keeps where the pupil left them.
TEST(TFEcran, LaPremiereMontreDisposeLesImagesAuMilieu) {
    Ecran e(2, false);
    const QScreen* ecranQt = QGuiApplication::primaryScreen();
    ASSERT_NE(ecranQt, nullptr);
    const QSize taille = ecranQt->geometry().size();
    e.ecran.DisposerAuProchainDemarrage();
    e.ecran.Demarrer(2);
    const int tiers = taille.width() / 3;
    const int debut = (taille.width() - tiers) / 2; // the middle third, centred
    const int ecart = (tiers - 120) / 4;
    for (int s = 1; s <= 3; ++s) {
        const Rectangle32& r = e.sprites[static_cast<size_t>(s)].rectCible;
        EXPECT_EQ(r, RectangleEn(debut + ecart + (s - 1) * (40 + ecart), (taille.height() - 30) / 2,
                                 40, 30))
            << "image " << s;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.ecran.geometry() == ecranQt->geometry(); }));
    QCoreApplication::processEvents();
    // On the screen as shown.
    const Rectangle32& r3 = e.sprites[3].rectCible;
    EXPECT_EQ(e.ecran.grab().toImage().pixel(r3.left + 20, r3.top + 15), couleursSprites[2]);
    e.appui(r3.left + 20, r3.top + 15);
    QTest::mouseMove(&e.ecran, QPoint(120, 65));
    e.touche(Qt::Key_P);
    e.ecran.Demarrer(2);
    EXPECT_EQ(e.sprites[3].rectCible, (Rectangle32{100, 50, 140, 80}));
    EXPECT_EQ(e.sprites[1].rectCible,
              RectangleEn(debut + ecart, (taille.height() - 30) / 2, 40, 30));
}
