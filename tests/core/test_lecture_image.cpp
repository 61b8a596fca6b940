#include "bmp_test.h"
#include "core/fichiers/ecriture_image.h"
#include "core/fichiers/lecture_image.h"
#include "images_test.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "jpeg_test.h"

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

// A grey progressive JPEG of `cote` x `cote` pixels with exactly `nombreDeScans` scans, sent
// bit by bit (ScansBitParBit).
QByteArray jpegProgressif(int cote, int nombreDeScans) {
    EXPECT_LE(nombreDeScans, int(ScansBitParBit(-1).size()));
    std::vector<jpeg_scan_info> scans = ScansBitParBit(nombreDeScans);
    QImage gris(cote, cote, QImage::Format_Grayscale8);
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x)
            gris.scanLine(y)[x] = uchar((x * 7 + y * 13 + (x ^ y)) & 0xFF);
    return EncoderJpegAvec(gris, [&scans](jpeg_compress_struct& info) {
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    });
}

// The number of start-of-scan markers in a JPEG stream.
int compterScans(const QByteArray& jpeg) {
    return int(jpeg.count(QByteArray("\xFF\xDA", 2)));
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

// A picture beyond the limits is decoded at the first of 1/2, 1/4, 1/8 that brings it within
// them; one that even 1/8 leaves too large is refused before any pixel is allocated.
TEST(LectureImage, JpegTropGrandLuReduit) {
    QImage large = uni(coteMaxImage + 232, 16, qRgb(0, 0, 255));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            large.setPixel(x, y, qRgb(255, 0, 0));
    const std::optional<QImage> image = DecoderJpeg(enJpeg(large));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize((coteMaxImage + 232) / 2, 8));
    EXPECT_TRUE(proche(image->pixel(10, 4), qRgb(255, 0, 0)));
    EXPECT_TRUE(proche(image->pixel(image->width() - 10, 4), qRgb(0, 0, 255)));

    // 65 535 x 65 535 at 1/8 still holds more than pixelsMaxImage pixels.
    EXPECT_FALSE(DecoderJpeg(avecTaille(enJpeg(uni(16, 16, qRgb(1, 2, 3))), 65535, 65535)));
}

// A decode stops at scan scansMax + 1, or once its scans have covered more than
// blocsParcourusMax blocks: such a file is a load failure, not a long wait.
TEST(LectureImage, JpegAuTravailBorne) {
    const LimitesJpeg parDefaut;
    // 64 x 64 grey: 64 blocks a scan.
    const LimitesJpeg budgetDeDixScans{.blocsParcourusMax = 64 * 10};
    struct Cas {
        const char* nom;
        int scans;
        LimitesJpeg limites;
        bool lisible;
    };
    const Cas cas[] = {
        {"dix scans", 10, parDefaut, true},
        {"au plafond de scans", parDefaut.scansMax, parDefaut, true},
        {"un scan de trop", parDefaut.scansMax + 1, parDefaut, false},
        {"des centaines de trop", 694, parDefaut, false},
        {"budget de blocs atteint", 10, budgetDeDixScans, true},
        {"budget de blocs dépassé", 11, budgetDeDixScans, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QByteArray jpeg = jpegProgressif(64, c.scans);
        ASSERT_EQ(compterScans(jpeg), c.scans);
        const std::optional<QImage> image = DecoderJpeg(jpeg, c.limites);
        ASSERT_EQ(image.has_value(), c.lisible);
        if (image) {
            EXPECT_EQ(image->size(), QSize(64, 64));
        }
    }
    // The picture loader applies the default limits.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("scans.jpg"));
    ecrireFichier(chemin, jpegProgressif(64, parDefaut.scansMax + 1));
    EXPECT_FALSE(LireJpeg(chemin).has_value());
    ecrireFichier(chemin, jpegProgressif(64, parDefaut.scansMax));
    EXPECT_TRUE(LireJpeg(chemin).has_value());
}

TEST(LectureImage, JpegProgressifOrdinaireSeCharge) {
    // libjpeg's own progression: ten scans over three components.
    const QImage source = imageTest().scaled(400, 300);
    const QByteArray jpeg =
        EncoderJpegAvec(source, [](jpeg_compress_struct& info) { jpeg_simple_progression(&info); });
    EXPECT_EQ(compterScans(jpeg), 10);
    const std::optional<QImage> image = DecoderJpeg(jpeg);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize(400, 300));
    EXPECT_TRUE(procheDe(image->pixel(50, 150), Qt::red));
    EXPECT_TRUE(procheDe(image->pixel(350, 150), Qt::blue));
}

// Qt reads run-length data cut anywhere as a whole picture: a cut or damaged file is refused,
// a whole one loads with its pixels.
TEST(LectureImage, BmpCompresseTronqueRefuse) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("rle.bmp"));
    for (const bool quatreBits : {false, true}) {
        SCOPED_TRACE(quatreBits ? "RLE4" : "RLE8");
        const QByteArray entier = BmpRle(quatreBits);
        ecrireFichier(chemin, entier);
        const std::optional<QImage> image = LireBmp(chemin);
        ASSERT_TRUE(image.has_value());
        ASSERT_EQ(image->size(), QSize(6, 3));
        const QColor attendu[3][6] = {
            {Qt::green, Qt::green, Qt::green, Qt::green, Qt::green, Qt::green},
            {Qt::blue, Qt::blue, Qt::blue, Qt::black, Qt::red, Qt::green},
            {Qt::red, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red},
        };
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(QColor(image->pixel(x, y)), attendu[y][x]) << x << ", " << y;

        // Bytes after the end-of-bitmap marker change nothing.
        ecrireFichier(chemin, entier + QByteArray(7, '\x05'));
        EXPECT_TRUE(LireBmp(chemin).has_value());

        // Cut anywhere in the pixel data, the end-of-bitmap marker included.
        for (qsizetype taille = 14 + 40 + 16 + 1; taille < entier.size(); ++taille) {
            ecrireFichier(chemin, entier.left(taille));
            EXPECT_FALSE(LireBmp(chemin).has_value()) << taille << " octets";
        }

        // Damaged, the end-of-bitmap marker still there: a run past the end of its row, a jump
        // out of the picture, a run above the top row.
        const qsizetype debut = 14 + 40 + 16;
        struct Degat {
            const char* nom;
            qsizetype position;
            QByteArray octets;
        };
        const Degat degats[] = {
            {"course trop longue", debut, QByteArray::fromHex("07")},
            {"saut hors de l'image", debut + 2, QByteArray::fromHex("0002 0603")},
            {"ligne de trop", entier.size() - 4, QByteArray::fromHex("0000 0601 0001")},
        };
        for (const Degat& d : degats) {
            QByteArray abime = entier;
            abime.replace(d.position, d.octets.size(), d.octets);
            ecrireFichier(chemin, abime);
            EXPECT_FALSE(LireBmp(chemin).has_value()) << d.nom;
        }
    }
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
        // A picture is recognised by its content, whatever its name says.
        {"fond.JPG", jpeg, true},
        {"fond.jpeg", jpeg, true},
        {"fond.png", enPng(imageTest()), true},
        {"fond.PNG", enPng(imageTest()), true},
        {"tronque.png", enPng(imageTest()).left(60), false},
        {"png.jpg", enPng(imageTest()), true},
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
        {"jpeg.bmp", jpeg, true},
        {"texte.bmp", "BM pas une image", false},
    };
    for (const Cas& c : cas) {
        const QString chemin = dossier.filePath(QString::fromLatin1(c.nom));
        ecrireFichier(chemin, c.contenu);
        ChargeurImages chargeur(gris);
        chargeur.ChargerImage(chemin, false);
        EXPECT_EQ(chargeur.bitmapTravail().size(), c.lisible ? QSize(40, 30) : QSize(50, 40))
            << c.nom;
        // The caller can tell which file could not be read.
        EXPECT_EQ(chargeur.fichierIllisible(), c.lisible ? QString() : chemin) << c.nom;
    }
    ChargeurImages chargeur(gris);
    chargeur.ChargerImage(dossier.filePath(QStringLiteral("absent.bmp")), true);
    EXPECT_EQ(chargeur.bitmapTravail().size(), QSize(5, 5));
    chargeur.ChargerImage(QString(), false);
    EXPECT_EQ(chargeur.bitmapTravail().size(), QSize(50, 40));
}

// A photo larger than the surface it is shown on is decoded at the smallest libjpeg reduction
// that still covers the surface both ways; one no larger than the surface keeps its size.
TEST(LectureImage, UnePhotoEstReduiteEnCouvrantLaSurface) {
    QImage source(1600, 1200, QImage::Format_RGB32);
    source.fill(QColor(30, 120, 200));
    const QByteArray jpeg = enJpeg(source);
    const struct {
        QSize couvrir;
        QSize attendue;
    } cas[] = {
        {QSize(), QSize(1600, 1200)},           // nothing to cover: full size
        {QSize(330, 212), QSize(400, 300)},     // 1/8 (200 wide) would not cover it: 1/4
        {QSize(200, 150), QSize(200, 150)},     // exactly covered at 1/8
        {QSize(201, 150), QSize(400, 300)},     // one pixel more: 1/4
        {QSize(500, 212), QSize(800, 600)},     // 1/4 is 400 wide: 1/2
        {QSize(1920, 1080), QSize(1600, 1200)}, // larger than the photo: full size
    };
    for (const auto& c : cas) {
        const std::optional<QImage> image = DecoderJpeg(jpeg, LimitesJpeg{}, c.couvrir);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->size(), c.attendue) << c.couvrir.width() << "x" << c.couvrir.height();
    }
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
