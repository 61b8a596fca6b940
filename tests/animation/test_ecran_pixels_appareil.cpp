// The pupil's pictures in device pixels: a picture of one-pixel stripes stays one device pixel a
// stripe whatever the desktop's scale, and the pointer's positions become device pixels. The
// widget cases run three times (QT_SCALE_FACTOR 1, 2 and 1,25, see tests/CMakeLists.txt).
#include "animation/ecran_animation.h"
#include "core/fichiers/lecture_image.h"
#include "pointeur_factice.h"
#include "programme_test.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {
const QRgb noir = qRgb(0, 0, 0);
const QRgb blanc = qRgb(255, 255, 255);

// Columns of one pixel, black on even x, white on odd x.
QImage DessinerRayures(QSize taille) {
    QImage image(taille, QImage::Format_RGB32);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            image.setPixel(x, y, x % 2 == 0 ? noir : blanc);
    return image;
}

// The first x of row y where the image is not the stripes, or -1.
int TrouverPremierEcart(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xffffff) != ((x % 2 == 0 ? noir : blanc) & 0xffffff))
            return x;
    return -1;
}

const qreal ratios[] = {1.0, 2.0, 1.25, 1.5, 1.75, 3.0};
} // namespace

// Painted into a backing image of each ratio, as a window's painter paints, the stripes come
// out one device pixel each over every row.
TEST(PixelsAppareil, UneRayureDUnPixelResteUnPixelAppareil) {
    for (const qreal ratio : ratios) {
        const QSize appareil(203, 17); // no whole number of logical pixels at most ratios
        QImage fond(appareil, QImage::Format_RGB32);
        fond.fill(Qt::red);
        fond.setDevicePixelRatio(ratio);
        {
            QPainter peintre(&fond);
            PeindreEnPixelsAppareil(peintre, DessinerRayures(appareil), ratio);
        }
        for (int y = 0; y < appareil.height(); ++y)
            ASSERT_EQ(TrouverPremierEcart(fond, y), -1) << "ratio " << ratio << ", ligne " << y;
    }
}

// Sizes and pointer positions: logical to device and back to the same device pixel.
TEST(PixelsAppareil, TaillesEtPointsEnPixelsAppareil) {
    EXPECT_EQ(ConvertirTailleEnPixelsAppareil(QSize(1280, 800), 1.25), QSize(1600, 1000));
    EXPECT_EQ(ConvertirTailleEnPixelsAppareil(QSize(800, 500), 2.0), QSize(1600, 1000));
    EXPECT_EQ(ConvertirTailleEnPixelsAppareil(QSize(0, 0), 1.25), QSize(1, 1));
    EXPECT_EQ(ConvertirPointEnPixelsAppareil(QPointF(52.4, 10.0), 1.25), QPoint(65, 12));
    EXPECT_EQ(ConvertirPointEnPixelsAppareil(QPointF(52.7, 10.5), 2.0), QPoint(105, 21));
    for (const qreal ratio : ratios)
        for (int x = 0; x < 50; ++x) {
            const QPoint appareil(x, 3 * x);
            EXPECT_EQ(
                ConvertirPointEnPixelsAppareil(ConvertirPointEnLogique(appareil, ratio), ratio),
                appareil)
                << "ratio " << ratio << ", x " << x;
        }
}

namespace {
// The screen full screen on the offscreen screen with a background of stripes exactly the size
// of that screen in device pixels and the default 40 x 30 pictures at (0, 0).
struct EcranRaye {
    DossierProgramme programme;
    TableSprites sprites;
    ChargeurImages chargeur{programme.chemins.fichierSpriteGris};
    PointeurFactice pointeur;
    TFEcran ecran{sprites, programme.chemins, chargeur, &pointeur};
    qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    QSize appareil =
        ConvertirTailleEnPixelsAppareil(QGuiApplication::primaryScreen()->geometry().size(), ratio);

    EcranRaye() {
        ecrireFichier(programme.image(QStringLiteral("Rayures.bmp")),
                      enBmp(DessinerRayures(appareil)));
        sprites[0].fichier = QStringLiteral("Pictures/Rayures.bmp");
        for (int s = 1; s <= 3; ++s)
            sprites[static_cast<size_t>(s)].fichier =
                QStringLiteral("Pictures/Sprite%1.bmp").arg(s);
        ecran.Demarrer(2);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return ecran.size() == QGuiApplication::primaryScreen()->geometry().size();
        })) << ecran.width()
            << " x " << ecran.height();
        QCoreApplication::processEvents();
    }
};
} // namespace

// The frame has the screen's device size, and the window's own pixels (grabbed at its ratio)
// show the stripes one device pixel each below the pictures.
TEST(TFEcranPixelsAppareil, LeFondRayeResteDUnPixelAppareilALEcran) {
    EcranRaye e;
    EXPECT_EQ(e.ecran.animation().composition().size(), e.appareil) << "ratio " << e.ratio;
    const QImage fenetre = e.ecran.grab().toImage();
    ASSERT_EQ(fenetre.size(), e.appareil) << "ratio " << e.ratio;
    for (const int y : {40, e.appareil.height() / 2, e.appareil.height() - 1})
        EXPECT_EQ(TrouverPremierEcart(fenetre, y), -1) << "ratio " << e.ratio << ", ligne " << y;
}

// A press selects the picture whose device-pixel rectangle (0, 0)-(40, 30) holds the pressed
// point turned into device pixels; close outside it, nothing is selected.
TEST(TFEcranPixelsAppareil, UnAppuiVisePixelsAppareil) {
    const struct {
        QPointF appareil; // where, in device pixels
        int selection;
    } cas[] = {{{30.5, 20.5}, 3}, {{38.5, 28.5}, 3}, {{44.5, 20.5}, 0}, {{30.5, 34.5}, 0}};
    for (const auto& c : cas) {
        EcranRaye e;
        const QPoint logique = (c.appareil / e.ratio).toPoint();
        const bool dedans =
            std::floor(logique.x() * e.ratio) < 40 && std::floor(logique.y() * e.ratio) < 30;
        if (dedans != (c.selection == 3))
            continue; // this ratio puts the logical point across the edge
        QTest::mouseClick(&e.ecran, Qt::LeftButton, {}, logique);
        EXPECT_EQ(e.ecran.animation().spriteSelectionne, c.selection)
            << "ratio " << e.ratio << ", appareil " << c.appareil.x() << ", " << c.appareil.y();
    }
}

// A move paints again only what changed: after moves by the mouse and the arrows, and the
// highlight of mode C gone from one picture to another, what the window shows (its backing
// store, which the offscreen platform keeps as a picture) is what painting all of it at once
// gives.
TEST(TFEcranPixelsAppareil, LesZonesRepeintesNeLaissentPasDeTrace) {
    EcranRaye e;
    const auto logique = [&e](int x, int y) {
        return (QPointF(x, y) / e.ratio).toPoint();
    };
    // Each input painted before the next, as the pupil's come.
    const auto touche = [&e](Qt::Key k) {
        QTest::keyClick(&e.ecran, k);
        QCoreApplication::processEvents();
    };
    const auto souris = [&](int x, int y) {
        QTest::mouseMove(&e.ecran, logique(x, y));
        QCoreApplication::processEvents();
    };
    QTest::mouseClick(&e.ecran, Qt::LeftButton, {}, logique(20, 15)); // picture 3 held
    souris(200, 120);
    souris(230, 101);
    souris(57, 33);
    touche(Qt::Key_C); // mode C: picture 3 framed
    e.pointeur.position = QPoint(300, 200);
    for (const Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left})
        touche(k);
    touche(Qt::Key_Tab); // the frame goes to picture 1
    touche(Qt::Key_Up);
    touche(Qt::Key_S); // mode S: no frame
    souris(150, 90);
    const auto* magasin = dynamic_cast<const QImage*>(e.ecran.backingStore()->paintDevice());
    ASSERT_NE(magasin, nullptr);
    const QImage affichee = magasin->convertToFormat(QImage::Format_RGB32);
    const QImage complete = e.ecran.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(affichee.size(), complete.size()) << "ratio " << e.ratio;
    int ecarts = 0;
    for (int y = 0; y < complete.height(); ++y)
        for (int x = 0; x < complete.width(); ++x)
            ecarts += affichee.pixel(x, y) != complete.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(ecarts, 0) << "ratio " << e.ratio;
}
