/*
 * Checks that the background stretched by FondEtire equals Qt's nearest-neighbour scaling pixel
 * for pixel. Bigarre draws a noisy source, EtirerParQt computes the expected picture from it, and
 * Copier writes the result under test into an RGB32 target. Preparer comes first with the image
 * and a size, ChangerTaille may then change that size, and Copier fills one rectangle. Pixels
 * around the rectangle and a background without an image are checked too.
 */
#include "core/animation/fond_etire.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {
// A background whose every pixel differs from its neighbours, so that one column or row taken
// from the wrong place shows.
QImage Bigarre(int w, int h, QImage::Format format) {
    QImage image(w, h, QImage::Format_RGB32);
    // The seed depends on the size alone, so a given size gives the same picture at each run.
    QRandomGenerator hasard(static_cast<quint32>(w * 7919 + h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, 0xff000000u | (hasard.generate() & 0xffffffu));
    // Drawn in RGB32 and converted last, because setPixel expects a palette index, not a colour,
    // in the Indexed8 and Mono formats.
    return image.convertToFormat(format);
}

// The stretch as the animation made it before: Qt's nearest-neighbour scaling, then RGB32.
QImage EtirerParQt(const QImage& source, QSize surface) {
    return source.scaled(surface, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}
} // namespace

TEST(FondEtire, PixelPourPixelCommeQImageScaled) {
    struct Cas {
        QSize source;
        QSize surface;
        QImage::Format format;
    };
    const Cas cas[] = {
        {{660, 424}, {1920, 1080}, QImage::Format_RGB32},
        {{660, 424}, {3840, 2160}, QImage::Format_RGB32},
        {{64, 48}, {330, 212}, QImage::Format_RGB32},
        {{4000, 3000}, {1366, 768}, QImage::Format_RGB32},  // reduced
        {{333, 777}, {1001, 257}, QImage::Format_RGB32},    // one side up, one down
        {{1920, 1080}, {1920, 1080}, QImage::Format_RGB32}, // same size
        {{1, 1}, {17, 5}, QImage::Format_RGB32},
        {{640, 480}, {1280, 1024}, QImage::Format_ARGB32},
        {{640, 480}, {1280, 1024}, QImage::Format_RGB888},
        {{300, 200}, {1280, 1024}, QImage::Format_Indexed8},
        {{300, 200}, {1280, 1024}, QImage::Format_Mono},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message()
                     << c.source.width() << "x" << c.source.height() << " -> " << c.surface.width()
                     << "x" << c.surface.height() << " format " << c.format);
        const QImage source = Bigarre(c.source.width(), c.source.height(), c.format);
        FondEtire fond;
        fond.Preparer(source, c.surface.width(), c.surface.height());
        QImage cible(c.surface, QImage::Format_RGB32);
        // A new QImage has undefined content, so it is cleared to make a pixel that Copier misses
        // show reliably.
        cible.fill(0);
        fond.Copier(cible, cible.rect());
        EXPECT_TRUE(cible == EtirerParQt(source, c.surface));
    }
}

TEST(FondEtire, UneZoneSeuleEtLesBordsDeLaSurface) {
    const QImage source = Bigarre(123, 77, QImage::Format_RGB32);
    const QSize surface(500, 300);
    const QImage attendu = EtirerParQt(source, surface);
    FondEtire fond;
    fond.Preparer(source, 400, 100);
    // The size given to Preparer is replaced before any copy. The result must match a direct
    // stretch to 500 x 300, with no trace of 400 x 100.
    fond.ChangerTaille(surface.width(), surface.height());
    QImage cible(surface, QImage::Format_RGB32);
    const QRgb temoin = qRgb(1, 2, 3);
    cible.fill(temoin);
    // Partly off the surface: only its part on it is written.
    const QRect zone(-20, 250, 100, 100);
    fond.Copier(cible, zone);
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            // The zone covers x from -20 to 79 and y from 250 to 349, so 80 x 50 pixels of it lie
            // on the surface.
            const bool dedans = zone.contains(x, y);
            ASSERT_EQ(cible.pixel(x, y), dedans ? attendu.pixel(x, y) : temoin) << x << "," << y;
        }
}

TEST(FondEtire, SansImageLeFondEstBlanc) {
    FondEtire fond;
    fond.Preparer(QImage(), 40, 30);
    QImage cible(40, 30, QImage::Format_RGB32);
    const QRgb temoin = qRgb(1, 2, 3);
    cible.fill(temoin);
    // This rectangle covers 5 to 14 in both directions, so the checks take its two opposite
    // corners and the pixels just outside them, 4 and 15.
    fond.Copier(cible, QRect(5, 5, 10, 10));
    EXPECT_EQ(cible.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(cible.pixel(14, 14), qRgb(255, 255, 255));
    EXPECT_EQ(cible.pixel(4, 4), temoin);
    EXPECT_EQ(cible.pixel(15, 15), temoin);
}
