/*
 * Checks that the BMP and JPEG writers give the same bytes as whole-picture encoders, then tests
 * pixel depth, JPEG quality and failures separately. A helper renders a small figure grid as the
 * common source picture, and others build the reference streams in memory or read back the written
 * file. Each test that writes files does so in its own temporary folder, which is deleted when the
 * test ends.
 */
#include "core/dessin/rendu_ecran.h"
#include "core/fichiers/ecriture_image.h"
#include "images_test.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include "jpeg_test.h"

namespace {

QImage Dessin() {
    DescriptionDessin d;
    d.typeDessin = Cercles;
    d.nombreDeTraces = 4;
    d.tailleDessin = 90;
    // The first and last bytes differ in both colours, so a writer swapping red and blue would
    // change the picture.
    d.couleur1 = 0x3366CC;
    d.couleur2 = 0x00FFFF;
    return DessinerImage(d, d.typeDessin);
}

// The values of the first quantization table of a JPEG stream.
QByteArray PremiereTableDeQuantification(const QByteArray& jpeg) {
    // After the two marker bytes come a two-byte length and one byte for precision and table
    // number, so the 64 one-byte values start at offset 5.
    const qsizetype dqt = jpeg.indexOf(QByteArray("\xFF\xDB", 2));
    return dqt < 0 ? QByteArray() : jpeg.mid(dqt + 5, 64);
}

QByteArray LireTout(const QString& chemin) {
    QFile f(chemin);
    // A file that can't be opened reads as empty, which then differs from a non-empty reference.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Qt's own 24-bit BMP of the picture, as a whole.
QByteArray BmpDeQt(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    // The conversion drops alpha without blending, and Qt's BMP writer stores 32-bit pictures as
    // 24-bit.
    image.convertToFormat(QImage::Format_RGB32).save(&tampon, "BMP");
    return octets;
}

// libjpeg fed the whole 32-bit raster at once, into memory, with its defaults at `qualite`.
QByteArray JpegDUnBloc(const QImage& image, int qualite) {
    return EncoderJpegAvec(
        image, [qualite](jpeg_compress_struct& info) { jpeg_set_quality(&info, qualite, TRUE); });
}

} // namespace

// The files are written row by row from the raster; their bytes are those of the whole-picture
// encoders: Qt's 24-bit BMP writer and libjpeg fed the raster at once.
TEST(EcritureImage, EcritureParLignesIdentiqueAuxEncodeursEntiers) {
    QImage avecAlpha(33, 17, QImage::Format_ARGB32);
    avecAlpha.fill(QColor(10, 200, 30, 90));
    QImage resolution = Dessin();
    // BMP stores both resolutions in its header; unequal values reveal a swap of the two.
    resolution.setDotsPerMeterX(5000);
    resolution.setDotsPerMeterY(1234);
    // A row takes 301 × 3 = 903 bytes, which BMP pads to 904.
    QImage degrade(301, 203, QImage::Format_RGB32);
    for (int y = 0; y < degrade.height(); ++y)
        for (int x = 0; x < degrade.width(); ++x)
            degrade.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QImage indexee = degrade.convertToFormat(QImage::Format_Indexed8);
    struct Cas {
        const char* nom;
        QImage image;
    };
    const Cas cas[] = {
        {"dessin", Dessin()},
        {"largeur impaire, lignes complétées", degrade},
        {"un pixel", uni(1, 1, 0xFF123456)},
        {"canal alpha", avecAlpha},
        {"résolution propre", resolution},
        {"16 bits", degrade.convertToFormat(QImage::Format_RGB16)},
        {"indexée", indexee},
        {"monochrome", degrade.convertToFormat(QImage::Format_Mono)},
        {"plus haute que large", degrade.transformed(QTransform().rotate(90))},
    };
    QTemporaryDir dossier;
    // Every case rewrites the same two paths, so leftover bytes from a longer earlier file would
    // break the comparison.
    const QString bmp = dossier.filePath(QStringLiteral("a.bmp"));
    const QString jpeg = dossier.filePath(QStringLiteral("a.jpg"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(EcrireBmp(c.image, bmp));
        EXPECT_EQ(LireTout(bmp), BmpDeQt(c.image));
        for (int qualite : {100, 75, 10}) {
            ASSERT_TRUE(EcrireJpeg(c.image, jpeg, qualite));
            EXPECT_EQ(LireTout(jpeg), JpegDUnBloc(c.image, qualite)) << qualite;
            EXPECT_EQ(EncoderJpeg(c.image, qualite), JpegDUnBloc(c.image, qualite)) << qualite;
        }
    }
}

TEST(EcritureImage, BmpVingtQuatreBitsSansPerte) {
    const QImage image = Dessin();
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("a.bmp"));
    ASSERT_TRUE(EcrireBmp(image, chemin));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    ASSERT_GT(octets.size(), 30);
    // The bit depth sits 14 bytes into the info header, which follows the 14-byte file header.
    EXPECT_EQ(octets[28], 24) << "bits par pixel";
    EXPECT_EQ(QImage(chemin).convertToFormat(QImage::Format_RGB32), image);
}

TEST(EcritureImage, JpegALaQualiteDemandee) {
    const QImage image = Dessin();
    // The standard table starts with 16: quality 50 keeps it, 100 scales it to 0, raised to 1, and
    // 250 counts as 100. Quality 0 counts as 1, giving 16 × 50 = 800, capped at 255.
    const struct {
        int qualite;
        char premiere;
    } cas[] = {{100, 1}, {250, 1}, {50, 16}, {0, char(255)}};
    for (const auto& c : cas) {
        const std::optional<QByteArray> jpeg = EncoderJpeg(image, c.qualite);
        ASSERT_TRUE(jpeg) << c.qualite;
        EXPECT_TRUE(jpeg->startsWith(QByteArray("\xFF\xD8", 2)));
        EXPECT_TRUE(jpeg->endsWith(QByteArray("\xFF\xD9", 2)));
        EXPECT_EQ(PremiereTableDeQuantification(*jpeg).at(0), c.premiere) << c.qualite;
    }
    EXPECT_EQ(PremiereTableDeQuantification(*EncoderJpeg(image, 100)), QByteArray(64, 1));
}

TEST(EcritureImage, EchecsSignalesSansFichier) {
    // Wider than JPEG allows: libjpeg's error comes back as a message, not an exit.
    const QImage large(70000, 1, QImage::Format_RGB32);
    QString erreur;
    // JPEG holds the width in 16 bits, so 70000 cannot fit.
    EXPECT_FALSE(EncoderJpeg(large, 90, &erreur));
    EXPECT_FALSE(erreur.isEmpty());

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("large.jpg"));
    const Resultat jpeg = EcrireJpeg(large, chemin, 90);
    EXPECT_FALSE(jpeg);
    EXPECT_TRUE(jpeg.message.contains(chemin));
    // A failed encoding must leave nothing at the destination.
    EXPECT_FALSE(QFile::exists(chemin));

    // The subfolder is never created, so opening the file for writing fails.
    const QString absent = dossier.filePath(QStringLiteral("absent/a.bmp"));
    const Resultat bmp = EcrireBmp(Dessin(), absent);
    EXPECT_FALSE(bmp);
    EXPECT_EQ(bmp.message, QStringLiteral("Impossible de créer le fichier %1").arg(absent));
}
