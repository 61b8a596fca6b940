#include "core/fichiers/lecture_image.h"
#include "core/fichiers/orientation_exif.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {
// The picture as the pupil must see it, 48 x 32: a red square at the top left, a green one at
// the top right, grey elsewhere. The two marks tell apart all eight ways of storing it.
QImage ImageDroite() {
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::gray);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            image.setPixel(x, y, qRgb(255, 0, 0));
            image.setPixel(47 - x, y, qRgb(0, 255, 0));
        }
    }
    return image;
}

// Where the stored pixel (x, y) of a w x h file shows, for each orientation, as Exif words it:
// which side of the picture the file's first row and first column are.
struct Position {
    int x;
    int y;
};
Position PositionAffichee(int orientation, int x, int y, int w, int h) {
    switch (orientation) {
    case 2:
        return {w - 1 - x, y}; // first row at the top, first column at the right
    case 3:
        return {w - 1 - x, h - 1 - y}; // bottom, right
    case 4:
        return {x, h - 1 - y}; // bottom, left
    case 5:
        return {y, x}; // left, top
    case 6:
        return {h - 1 - y, x}; // right, top
    case 7:
        return {h - 1 - y, w - 1 - x}; // right, bottom
    case 8:
        return {y, w - 1 - x}; // left, bottom
    default:
        return {x, y};
    }
}

// The picture as a camera held in `orientation` stores it.
QImage ImageStockee(const QImage& droite, int orientation) {
    const bool couchee = orientation >= 5;
    const int w = couchee ? droite.height() : droite.width();
    const int h = couchee ? droite.width() : droite.height();
    QImage stockee(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Position p = PositionAffichee(orientation, x, y, w, h);
            stockee.setPixel(x, y, droite.pixel(p.x, p.y));
        }
    }
    return stockee;
}

// Two bytes, in this order.
QByteArray Octets(int premier, int second) {
    QByteArray octets;
    octets.append(char(premier)).append(char(second));
    return octets;
}

// An APP1 segment holding one directory with the Orientation tag, in either byte order.
QByteArray SegmentExif(int orientation, bool intel) {
    const auto seize = [intel](quint16 v) {
        return intel ? Octets(v & 0xFF, v >> 8) : Octets(v >> 8, v & 0xFF);
    };
    const auto trenteDeux = [&](quint32 v) {
        return intel ? seize(quint16(v & 0xFFFF)) + seize(quint16(v >> 16))
                     : seize(quint16(v >> 16)) + seize(quint16(v & 0xFFFF));
    };
    QByteArray tiff = QByteArray(intel ? "II" : "MM") + seize(42) + trenteDeux(8) + seize(1) +
                      seize(0x0112) + seize(3) + trenteDeux(1) + seize(quint16(orientation)) +
                      seize(0) + trenteDeux(0);
    const QByteArray contenu = QByteArrayLiteral("Exif\0\0") + tiff;
    const auto longueur = quint16(contenu.size() + 2);
    return QByteArrayLiteral("\xFF\xE1") + Octets(longueur >> 8, longueur & 0xFF) + contenu;
}

// A JPEG that Qt writes of `image`, with the segment put just after its start marker.
QByteArray JpegAvecExif(const QImage& image, int orientation, bool intel) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&tampon, "JPG", 100));
    QByteArray jpeg = tampon.data();
    jpeg.insert(2, SegmentExif(orientation, intel));
    return jpeg;
}

// The colour at the centre of each mark of ImageDroite, in a picture of its size.
void VerifierDroite(const QImage& image, const std::string& cas) {
    ASSERT_EQ(image.size(), QSize(48, 32)) << cas;
    EXPECT_EQ(image.format(), QImage::Format_RGB32) << cas;
    const auto proche = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 &&
               std::abs(qBlue(a) - qBlue(b)) < 40;
    };
    EXPECT_TRUE(proche(image.pixel(5, 5), qRgb(255, 0, 0))) << cas << ": top left";
    EXPECT_TRUE(proche(image.pixel(42, 5), qRgb(0, 255, 0))) << cas << ": top right";
    EXPECT_TRUE(proche(image.pixel(24, 26), qRgb(128, 128, 128))) << cas << ": bottom";
}
} // namespace

// A photo comes upright whatever way the camera was held, in both byte orders of the tag:
// through the decoder, the file reader of the previews and the animation's loader.
TEST(OrientationExif, LaPhotoSeChargeDroite) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QImage droite = ImageDroite();
    for (int orientation = 1; orientation <= 8; ++orientation) {
        for (const bool intel : {false, true}) {
            const std::string cas =
                "orientation " + std::to_string(orientation) + (intel ? " (II)" : " (MM)");
            const QByteArray jpeg =
                JpegAvecExif(ImageStockee(droite, orientation), orientation, intel);
            const std::optional<QImage> decodee = DecoderJpeg(jpeg);
            ASSERT_TRUE(decodee) << cas;
            VerifierDroite(*decodee, cas);

            const QString chemin = dossier.filePath(QStringLiteral("photo.jpg"));
            QFile fichier(chemin);
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
            fichier.write(jpeg);
            fichier.close();
            const std::optional<QImage> lue = LireImage(chemin);
            ASSERT_TRUE(lue) << cas;
            VerifierDroite(*lue, cas + ", file");
            ChargeurImages chargeur(dossier.filePath(QStringLiteral("absent.bmp")));
            chargeur.ChargerImage(chemin, false);
            EXPECT_TRUE(chargeur.fichierIllisible().isEmpty()) << cas;
            VerifierDroite(chargeur.bitmapTravail(), cas + ", animation");
        }
    }
}

// The surface to cover is meant upright: a photo on its side is reduced so that, once turned,
// it covers the surface both ways, and no more than needed.
TEST(OrientationExif, LaReductionCouvreLaSurfaceRedressee) {
    QImage droite(64, 128, QImage::Format_RGB32);
    droite.fill(Qt::white);
    for (const int orientation : {6, 8}) {
        const std::optional<QImage> image = DecoderJpeg(
            JpegAvecExif(ImageStockee(droite, orientation), orientation, true), {}, QSize(32, 64));
        ASSERT_TRUE(image) << orientation;
        EXPECT_EQ(image->size(), QSize(32, 64)) << orientation;
    }
}

// Segments that hold no usable orientation leave the picture as stored, and nothing is read
// past the segment's end.
TEST(OrientationExif, SegmentsSansOrientationUtilisable) {
    const QByteArray bon = SegmentExif(6, false).mid(4);
    ASSERT_EQ(LireOrientationExif(bon), OrientationExif::Quart);
    const auto avecOctet = [&](qsizetype position, char valeur) {
        QByteArray s = bon;
        s[position] = valeur;
        return s;
    };
    const struct {
        const char* nom;
        QByteArray segment;
    } cas[] = {
        {"empty", QByteArray()},
        {"XMP, not Exif", QByteArrayLiteral("http://ns.adobe.com/xap/1.0/\0<x/>")},
        {"cut in the header", bon.left(10)},
        {"cut in the entry", bon.left(bon.size() - 8)},
        {"unknown byte order", avecOctet(6, 'X')},
        {"not 42", avecOctet(9, 41)},
        {"directory past the end", avecOctet(13, 100)},
        {"value 9", avecOctet(25, 9)},
        {"value 0", avecOctet(25, 0)},
        {"type LONG", avecOctet(19, 4)},
        {"other tag", avecOctet(17, 0x13)},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LireOrientationExif(c.segment), OrientationExif::Normale) << c.nom;
}
