#include "core/fichiers/ecriture_image.h"

#include "core/commun/fichier_atomique.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace {

// Hands out the rows of a picture as 32-bit pixels (0xFFRRGGBB words). Rows of a raster already
// in one of the `directs` formats are read in place; any other picture is converted a band of
// rows at a time, so only that band is ever held besides the picture.
class LignesTrenteDeuxBits {
public:
    LignesTrenteDeuxBits(const QImage& image, std::initializer_list<QImage::Format> directs)
        : image_(image)
        , direct_(std::find(directs.begin(), directs.end(), image.format()) != directs.end()) {}

    const uchar* Ligne(int y) {
        if (direct_)
            return image_.constScanLine(y);
        if (bande_.isNull() || y < debutBande_ || y >= debutBande_ + bande_.height()) {
            // About 1 MB of converted rows.
            const int hauteur = std::clamp(int(1'048'576 / (qint64(image_.width()) * 4 + 1)), 1,
                                           image_.height() - y);
            debutBande_ = y;
            bande_ =
                image_.copy(0, y, image_.width(), hauteur).convertToFormat(QImage::Format_RGB32);
        }
        return bande_.constScanLine(y - debutBande_);
    }

private:
    const QImage& image_;
    bool direct_;
    QImage bande_;
    int debutBande_ = 0;
};

// Qt's 24-bit BMP writer, row by row: the same two headers (the picture's own resolution, or
// 72 dpi when it has none), then the rows bottom first, each as B, G, R bytes padded with zeros
// to a multiple of four.
bool EcrireLignesBmp(const QImage& image, QIODevice& sortie) {
    const int largeur = image.width();
    const int hauteur = image.height();
    const quint32 octetsParLigne = (quint32(largeur) * 24 + 31) / 32 * 4;
    const quint32 octetsPixels = octetsParLigne * quint32(hauteur);
    std::array<uchar, 54> entete{};
    uchar* e = entete.data();
    e[0] = 'B';
    e[1] = 'M';
    qToLittleEndian<quint32>(54 + octetsPixels, e + 2);
    qToLittleEndian<quint32>(54, e + 10);
    qToLittleEndian<quint32>(40, e + 14);
    qToLittleEndian<qint32>(largeur, e + 18);
    qToLittleEndian<qint32>(hauteur, e + 22);
    qToLittleEndian<quint16>(1, e + 26);
    qToLittleEndian<quint16>(24, e + 28);
    qToLittleEndian<quint32>(octetsPixels, e + 34);
    qToLittleEndian<qint32>(image.dotsPerMeterX() ? image.dotsPerMeterX() : 2834, e + 38);
    qToLittleEndian<qint32>(image.dotsPerMeterY() ? image.dotsPerMeterY() : 2834, e + 42);
    if (sortie.write(reinterpret_cast<const char*>(e), qint64(entete.size())) != 54)
        return false;
    LignesTrenteDeuxBits lignes(image, {QImage::Format_RGB32});
    std::vector<uchar> ligne(octetsParLigne, 0);
    for (int y = hauteur - 1; y >= 0; --y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(lignes.Ligne(y));
        uchar* octet = ligne.data();
        for (int x = 0; x < largeur; ++x, ++pixel) {
            *octet++ = uchar(qBlue(*pixel));
            *octet++ = uchar(qGreen(*pixel));
            *octet++ = uchar(qRed(*pixel));
        }
        if (sortie.write(reinterpret_cast<const char*>(ligne.data()), qint64(ligne.size())) !=
            qint64(ligne.size()))
            return false;
    }
    return true;
}

// libjpeg reports errors through a callback that must not return: it jumps back to the
// encoder with the library's message.
struct ErreurJpeg {
    jpeg_error_mgr mgr;
    std::jmp_buf retour;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void SortieErreurJpeg(j_common_ptr info) {
    auto* erreur = reinterpret_cast<ErreurJpeg*>(info->err);
    (*info->err->format_message)(info, erreur->message);
    std::longjmp(erreur->retour, 1);
}

extern "C" void MessageJpegIgnore(j_common_ptr) {}

// Where libjpeg puts the compressed bytes: a small buffer emptied into the device whenever it
// is full. A device that refuses bytes is noted, not reported through libjpeg, so nothing jumps
// out of the device's code.
struct DestinationJpeg {
    jpeg_destination_mgr mgr;
    QIODevice* sortie;
    bool echec;
    JOCTET tampon[64 * 1024];
};

void ViderDestination(DestinationJpeg* destination, size_t taille) {
    if (taille > 0 && destination->sortie->write(reinterpret_cast<const char*>(destination->tampon),
                                                 qint64(taille)) != qint64(taille))
        destination->echec = true;
    destination->mgr.next_output_byte = destination->tampon;
    destination->mgr.free_in_buffer = sizeof destination->tampon;
}

extern "C" void OuvrirDestination(j_compress_ptr info) {
    ViderDestination(reinterpret_cast<DestinationJpeg*>(info->dest), 0);
}

extern "C" boolean ViderTamponPlein(j_compress_ptr info) {
    auto* destination = reinterpret_cast<DestinationJpeg*>(info->dest);
    ViderDestination(destination, sizeof destination->tampon);
    return TRUE;
}

extern "C" void FermerDestination(j_compress_ptr info) {
    auto* destination = reinterpret_cast<DestinationJpeg*>(info->dest);
    ViderDestination(destination, sizeof destination->tampon - destination->mgr.free_in_buffer);
}

// Kept free of C++ objects with destructors: longjmp may leave it from any libjpeg call. The
// rows come from `lignes`, which lives in the caller.
bool EncoderJpegBrut(LignesTrenteDeuxBits& lignes, int largeur, int hauteur, int qualite,
                     DestinationJpeg* destination, char* message) {
    jpeg_compress_struct info;
    ErreurJpeg erreur;
    info.err = jpeg_std_error(&erreur.mgr);
    erreur.mgr.error_exit = SortieErreurJpeg;
    erreur.mgr.output_message = MessageJpegIgnore;
    erreur.message[0] = '\0';
    if (setjmp(erreur.retour)) {
        jpeg_destroy_compress(&info);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", erreur.message);
        return false;
    }
    jpeg_create_compress(&info);
    destination->mgr.init_destination = OuvrirDestination;
    destination->mgr.empty_output_buffer = ViderTamponPlein;
    destination->mgr.term_destination = FermerDestination;
    info.dest = &destination->mgr;
    info.image_width = JDIMENSION(largeur);
    info.image_height = JDIMENSION(hauteur);
    info.input_components = 4;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.in_color_space = JCS_EXT_BGRX; // 0xFFRRGGBB words in memory order
#else
    info.in_color_space = JCS_EXT_XRGB;
#endif
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qualite, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW ligne = const_cast<JSAMPROW>(lignes.Ligne(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Encodes the picture into `sortie` a row at a time. On failure, libjpeg's message, or an
// empty one when the device refused bytes.
bool EcrireLignesJpeg(const QImage& image, int qualite, QIODevice& sortie, QString* erreur) {
    // The alpha byte of a 32-bit raster is skipped by the encoder: read such rows in place.
    LignesTrenteDeuxBits lignes(image, {QImage::Format_RGB32, QImage::Format_ARGB32});
    auto destination = std::make_unique<DestinationJpeg>();
    destination->sortie = &sortie;
    destination->echec = false;
    char message[JMSG_LENGTH_MAX] = {};
    if (!EncoderJpegBrut(lignes, image.width(), image.height(), std::clamp(qualite, 1, 100),
                         destination.get(), message)) {
        if (erreur)
            *erreur = QString::fromLocal8Bit(message);
        return false;
    }
    if (destination->echec && erreur)
        erreur->clear();
    return !destination->echec;
}

} // namespace

std::optional<QByteArray> EncoderBmp(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!EcrireLignesBmp(image, tampon))
        return std::nullopt;
    return octets;
}

std::optional<QByteArray> EncoderJpeg(const QImage& image, int qualite, QString* erreur) {
    if (image.isNull()) {
        if (erreur)
            *erreur = QStringLiteral("image vide");
        return std::nullopt;
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!EcrireLignesJpeg(image, qualite, tampon, erreur))
        return std::nullopt;
    return octets;
}

Resultat EcrireBmp(const QImage& image, const QString& chemin) {
    if (image.isNull())
        return {.ok = false,
                .message =
                    QStringLiteral("Impossible d'encoder l'image du fichier %1").arg(chemin)};
    return EcrireFichierEnFlux(chemin, [&image](QIODevice& fichier) {
        return Resultat{.ok = EcrireLignesBmp(image, fichier)};
    });
}

Resultat EcrireJpeg(const QImage& image, const QString& chemin, int qualite) {
    const auto echecEncodage = [&chemin](const QString& erreur) {
        return Resultat{.ok = false,
                        .message = QStringLiteral("Impossible d'encoder en JPEG le fichier %1 : %2")
                                       .arg(chemin, erreur)};
    };
    if (image.isNull())
        return echecEncodage(QStringLiteral("image vide"));
    return EcrireFichierEnFlux(chemin, [&](QIODevice& fichier) {
        QString erreur;
        if (EcrireLignesJpeg(image, qualite, fichier, &erreur))
            return Resultat{};
        // An empty message: the device refused bytes, the writer says so in its own words.
        return erreur.isEmpty() ? Resultat{.ok = false} : echecEncodage(erreur);
    });
}
