#include "core/dessin/rendu_ecran.h"
#include "core/fichiers/ecriture_image.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage Dessin() {
    DescriptionDessin d;
    d.typeDessin = Cercles;
    d.nombreDeTraces = 4;
    d.tailleDessin = 90;
    d.couleur1 = 0x3366CC;
    d.couleur2 = 0x00FFFF;
    return DessinerImage(d, d.typeDessin);
}

// The values of the first quantization table of a JPEG stream.
QByteArray PremiereTableDeQuantification(const QByteArray& jpeg) {
    const qsizetype dqt = jpeg.indexOf(QByteArray("\xFF\xDB", 2));
    return dqt < 0 ? QByteArray() : jpeg.mid(dqt + 5, 64);
}

} // namespace

TEST(EcritureImage, BmpVingtQuatreBitsSansPerte) {
    const QImage image = Dessin();
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("a.bmp"));
    ASSERT_TRUE(EcrireBmp(image, chemin));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    ASSERT_GT(octets.size(), 30);
    EXPECT_EQ(octets[28], 24) << "bits par pixel";
    EXPECT_EQ(QImage(chemin).convertToFormat(QImage::Format_RGB32), image);
}

TEST(EcritureImage, JpegALaQualiteDemandee) {
    const QImage image = Dessin();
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
    EXPECT_FALSE(EncoderJpeg(large, 90, &erreur));
    EXPECT_FALSE(erreur.isEmpty());

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("large.jpg"));
    const Resultat jpeg = EcrireJpeg(large, chemin, 90);
    EXPECT_FALSE(jpeg);
    EXPECT_TRUE(jpeg.message.contains(chemin));
    EXPECT_FALSE(QFile::exists(chemin));

    const QString absent = dossier.filePath(QStringLiteral("absent/a.bmp"));
    const Resultat bmp = EcrireBmp(Dessin(), absent);
    EXPECT_FALSE(bmp);
    EXPECT_EQ(bmp.message, QStringLiteral("Impossible de créer le fichier %1").arg(absent));
}
