#include "core/fichiers/lecture_image.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {
bool TailleAcceptable(qint64 largeur, qint64 hauteur) {
    return largeur > 0 && hauteur > 0 && largeur <= coteMaxImage && hauteur <= coteMaxImage &&
           largeur * hauteur <= pixelsMaxImage;
}

// A JPEG file larger than this cannot be a picture within the limits.
constexpr qint64 octetsMaxJpeg = 512LL * 1024 * 1024;

// The checks made on a BMP header before Qt reads it: signature, a known header size, a
// sane size, depth and offset, and enough bytes for the rows it declares.
bool EnteteBmpValide(const QByteArray& entete, qint64 tailleFichier) {
    if (entete.size() < 26 || entete.at(0) != 'B' || entete.at(1) != 'M')
        return false;
    const auto* o = reinterpret_cast<const uchar*>(entete.constData());
    const quint32 debutPixels = qFromLittleEndian<quint32>(o + 10);
    const quint32 tailleEntete = qFromLittleEndian<quint32>(o + 14);
    qint64 largeur = 0;
    qint64 hauteur = 0;
    quint16 bits = 0;
    if (tailleEntete == 12) {
        largeur = qFromLittleEndian<quint16>(o + 18);
        hauteur = qFromLittleEndian<quint16>(o + 20);
        bits = qFromLittleEndian<quint16>(o + 24);
    } else if (tailleEntete >= 40 && tailleEntete <= 124 && entete.size() >= 30) {
        largeur = qFromLittleEndian<qint32>(o + 18);
        hauteur = qFromLittleEndian<qint32>(o + 22);
        bits = qFromLittleEndian<quint16>(o + 28);
        if (hauteur < 0)
            hauteur = -hauteur; // top-down rows
    } else {
        return false;
    }
    const bool profondeurConnue =
        bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!profondeurConnue || !TailleAcceptable(largeur, hauteur) ||
        debutPixels < 14 + tailleEntete || debutPixels >= tailleFichier)
        return false;
    // Uncompressed rows (and bit fields) must all be in the file; a truncated file is refused.
    const quint32 compression =
        tailleEntete == 12 || entete.size() < 34 ? 0 : qFromLittleEndian<quint32>(o + 30);
    if (compression == 0 || compression == 3 || compression == 6) {
        const qint64 octetsParLigne = (largeur * bits + 31) / 32 * 4;
        return debutPixels + octetsParLigne * hauteur <= tailleFichier;
    }
    return compression == 1 || compression == 2; // run-length rows, checked while reading
}

struct ErreurJpeg {
    jpeg_error_mgr pub;
    std::jmp_buf saut;
};

[[noreturn]] void SortieErreurJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErreurJpeg*>(info->err)->saut, 1);
}

// Warnings (corrupt or missing data) end the decoding too: a half-grey picture is a failure.
void MessageJpeg(j_common_ptr info, int niveau) {
    if (niveau < 0)
        std::longjmp(reinterpret_cast<ErreurJpeg*>(info->err)->saut, 1);
}

void SansSortieTexte(j_common_ptr) {}

// Decodes into *image. Every object whose life crosses the jump lives in the caller or is
// plain data, so no destructor is skipped.
bool DecoderDansImage(const uchar* octets, unsigned long taille, QImage* image) {
    jpeg_decompress_struct info;
    ErreurJpeg erreur;
    info.err = jpeg_std_error(&erreur.pub);
    erreur.pub.error_exit = SortieErreurJpeg;
    erreur.pub.emit_message = MessageJpeg;
    erreur.pub.output_message = SansSortieTexte;
    if (setjmp(erreur.saut)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, octets, taille);
    jpeg_read_header(&info, TRUE);
    if (!TailleAcceptable(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = JCS_EXT_BGRX;
#else
    info.out_color_space = JCS_EXT_XRGB;
#endif
    jpeg_start_decompress(&info);
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_RGB32);
    if (image->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW ligne = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}
} // namespace

std::optional<QImage> DecoderJpeg(const QByteArray& octets) {
    if (octets.isEmpty())
        return std::nullopt;
    QImage image;
    if (!DecoderDansImage(reinterpret_cast<const uchar*>(octets.constData()),
                          static_cast<unsigned long>(octets.size()), &image))
        return std::nullopt;
    return image;
}

std::optional<QImage> LireJpeg(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > octetsMaxJpeg)
        return std::nullopt;
    return DecoderJpeg(fichier.readAll());
}

std::optional<QImage> LireBmp(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (!EnteteBmpValide(fichier.peek(34), fichier.size()))
        return std::nullopt;
    QImageReader lecteur(&fichier, "bmp");
    lecteur.setDecideFormatFromContent(false);
    lecteur.setAllocationLimit(static_cast<int>(pixelsMaxImage * 4 / (1024 * 1024)) + 1);
    QImage image;
    if (!lecteur.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

bool EstFichierJpeg(const QString& fichier) {
    const qsizetype separateur =
        std::max(fichier.lastIndexOf(QLatin1Char('/')), fichier.lastIndexOf(QLatin1Char('\\')));
    const qsizetype point = fichier.lastIndexOf(QLatin1Char('.'));
    return point > separateur && fichier.mid(point) == QLatin1String(".jpg");
}

ChargeurImages::ChargeurImages(QString fichierSpriteGris)
    : fichierSpriteGris_(std::move(fichierSpriteGris)) {}

void ChargeurImages::ChargerImage(const QString& fichier, bool couper) {
    if (fichier.isEmpty()) {
        ChargerSpriteGris(couper);
        return;
    }
    std::optional<QImage> image = EstFichierJpeg(fichier) ? LireJpeg(fichier) : LireBmp(fichier);
    if (image)
        bitmapTravail_ = std::move(*image);
    else
        ChargerSpriteGris(couper);
}

void ChargeurImages::ChargerSpriteGris(bool couper) {
    std::optional<QImage> gris = LireBmp(fichierSpriteGris_);
    if (!gris)
        return;
    // Cut, not stretched: the top-left 5 x 5 pixels.
    bitmapTravail_ = couper ? gris->copy(0, 0, 5, 5) : std::move(*gris);
}
