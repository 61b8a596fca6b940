#include "core/fichiers/ecriture_image.h"
#include "core/fichiers/lecture_image.h"
#include "images_test.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdio>

namespace {
// Left half red, right half blue, 40 x 30.
QImage imageTest() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(20, 0, 20, 30, Qt::blue);
    return image;
}

// The same JPEG with the size in its frame header replaced.
QByteArray avecTaille(QByteArray jpeg, quint16 largeur, quint16 hauteur) {
    for (qsizetype i = 2; i + 8 < jpeg.size(); ++i) {
        const auto m = static_cast<uchar>(jpeg.at(i + 1));
        if (static_cast<uchar>(jpeg.at(i)) == 0xFF && (m == 0xC0 || m == 0xC1 || m == 0xC2)) {
            jpeg[i + 5] = static_cast<char>(hauteur >> 8);
            jpeg[i + 6] = static_cast<char>(hauteur & 0xFF);
            jpeg[i + 7] = static_cast<char>(largeur >> 8);
            jpeg[i + 8] = static_cast<char>(largeur & 0xFF);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// A BMP header whose declared size is w x h, followed by a few bytes only.
QByteArray bmpDeclarant(qint32 largeur, qint32 hauteur) {
    QByteArray octets = enBmp(QImage(4, 4, QImage::Format_RGB32));
    qToLittleEndian<qint32>(largeur, octets.data() + 18);
    qToLittleEndian<qint32>(hauteur, octets.data() + 22);
    return octets;
}

bool procheDe(QRgb a, QColor b) {
    return std::abs(qRed(a) - b.red()) < 16 && std::abs(qGreen(a) - b.green()) < 16 &&
           std::abs(qBlue(a) - b.blue()) < 16;
}
} // namespace

TEST(LectureImage, JpegDecodeParLibjpeg) {
    const std::optional<QImage> image = DecoderJpeg(enJpeg(imageTest()));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize(40, 30));
    EXPECT_EQ(image->format(), QImage::Format_RGB32);
    EXPECT_TRUE(procheDe(image->pixel(5, 15), Qt::red));
    EXPECT_TRUE(procheDe(image->pixel(35, 15), Qt::blue));
}

TEST(LectureImage, FichiersIllisiblesDonnentLeRemplacant) {
    QTemporaryDir dossier;
    const QString gris = dossier.filePath(QStringLiteral("spriteGris.bmp"));
    QImage remplacant(50, 40, QImage::Format_RGB32);
    remplacant.fill(QColor(128, 128, 128));
    ecrireFichier(gris, enBmp(remplacant));

    const QByteArray jpeg = enJpeg(imageTest());
    const QByteArray bmp = enBmp(imageTest());
    QByteArray jpegCorrompu = jpeg;
    for (qsizetype i = jpeg.size() / 2; i < jpeg.size() / 2 + 40; ++i)
        jpegCorrompu[i] = static_cast<char>(0xFF);
    QByteArray bmpEnteteFaux = bmp;
    bmpEnteteFaux[14] = 7; // header size no reader knows

    struct Cas {
        const char* nom;
        QByteArray contenu;
        bool lisible;
    };
    const Cas cas[] = {
        {"fond.jpg", jpeg, true},
        {"fond.JPG", jpeg, false}, // not ".jpg": read as BMP, which it is not
        {"fond.jpeg", jpeg, false},
        {"image.bmp", bmp, true},
        {"image.BMP", bmp, true},
        {"mono.bmp", enBmp(imageTest().convertToFormat(QImage::Format_Mono)), true},
        {"tronque.jpg", jpeg.left(jpeg.size() / 2), false},
        {"corrompu.jpg", jpegCorrompu, false},
        {"geant.jpg", avecTaille(jpeg, 60000, 60000), false},
        {"vide.jpg", QByteArray(), false},
        {"texte.jpg", "pas une image", false},
        {"tronque.bmp", bmp.left(bmp.size() / 2), false},
        {"entete.bmp", bmpEnteteFaux, false},
        {"geant.bmp", bmpDeclarant(60000, 60000), false},
        {"negatif.bmp", bmpDeclarant(-40, 30), false},
        {"jpeg.bmp", jpeg, false},
        {"texte.bmp", "BM pas une image", false},
    };
    for (const Cas& c : cas) {
        const QString chemin = dossier.filePath(QString::fromLatin1(c.nom));
        ecrireFichier(chemin, c.contenu);
        ChargeurImages chargeur(gris);
        chargeur.ChargerImage(chemin, false);
        EXPECT_EQ(chargeur.bitmapTravail().size(), c.lisible ? QSize(40, 30) : QSize(50, 40))
            << c.nom;
    }
    ChargeurImages chargeur(gris);
    chargeur.ChargerImage(dossier.filePath(QStringLiteral("absent.bmp")), true);
    EXPECT_EQ(chargeur.bitmapTravail().size(), QSize(5, 5));
    chargeur.ChargerImage(QString(), false);
    EXPECT_EQ(chargeur.bitmapTravail().size(), QSize(50, 40));
}

TEST(LectureImage, SansRemplacantLImagePrecedenteReste) {
    QTemporaryDir dossier;
    const QString bonne = dossier.filePath(QStringLiteral("bonne.bmp"));
    ecrireFichier(bonne, enBmp(imageTest()));
    ChargeurImages chargeur(dossier.filePath(QStringLiteral("spriteGris.bmp")));
    chargeur.ChargerImage(bonne, false);
    chargeur.ChargerImage(dossier.filePath(QStringLiteral("absente.bmp")), true);
    EXPECT_EQ(chargeur.bitmapTravail().size(), QSize(40, 30));
}

TEST(LectureImage, ExtensionJpgExacte) {
    const std::pair<const char*, bool> cas[] = {
        {"/a/fond.jpg", true},      {"/a/fond.JPG", false},     {"/a/fond.Jpg", false},
        {"/a.jpg/fond", false},     {"C:\\x.jpg\\fond", false}, {"fond.bmp.jpg", true},
        {"/a/fond.jpg.bmp", false},
    };
    for (const auto& [chemin, jpeg] : cas)
        EXPECT_EQ(EstFichierJpeg(QString::fromLatin1(chemin)), jpeg) << chemin;
}

TEST(LectureImage, LesImagesLivreesSeChargent) {
    const QString dossier = QStringLiteral(VISTRELLE_SOURCE_DIR "/data/Pictures/");
    const std::optional<QImage> fond = LireJpeg(dossier + QStringLiteral("Fond2.jpg"));
    ASSERT_TRUE(fond.has_value());
    EXPECT_GT(fond->width(), 330);
    for (const char* nom : {"Sprite1.bmp", "Sprite2.bmp", "Sprite3.bmp"}) {
        const std::optional<QImage> sprite = LireBmp(dossier + QLatin1String(nom));
        ASSERT_TRUE(sprite.has_value()) << nom;
        // A key-colour ground (the bottom-left pixel) around a shape of another colour.
        const QRgb cle = sprite->pixel(0, sprite->height() - 1);
        EXPECT_EQ(sprite->pixel(sprite->width() - 1, 0), cle) << nom;
        EXPECT_NE(sprite->pixel(sprite->width() / 2, sprite->height() / 2), cle) << nom;
    }
    // The placeholder's top-left 5 x 5 corner shows as a grey square: only its bottom-left
    // pixel has that colour.
    ChargeurImages chargeur(dossier + QStringLiteral("spriteGris.bmp"));
    chargeur.ChargerSpriteGris(true);
    const QImage& coin = chargeur.bitmapTravail();
    ASSERT_EQ(coin.size(), QSize(5, 5));
    int transparents = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            transparents += coin.pixel(x, y) == coin.pixel(0, 4) ? 1 : 0;
    EXPECT_EQ(transparents, 1);
}
