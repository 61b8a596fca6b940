#include "core/fichiers/lecture_image.h"

#include "core/dessin/creation_raster.h"
#include "core/fichiers/orientation_exif.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {
bool TailleAcceptable(qint64 largeur, qint64 hauteur) {
    return largeur > 0 && hauteur > 0 && largeur <= coteMaxImage && hauteur <= coteMaxImage &&
           largeur * hauteur <= pixelsMaxImage;
}

// The smallest of 1, 2, 4, 8 that brings a picture within the limits once divided by it (each
// side rounded up, as libjpeg does), or nothing when even 1/8 is too large.
std::optional<int> ReductionJpeg(qint64 largeur, qint64 hauteur) {
    for (int d : {1, 2, 4, 8}) {
        if (TailleAcceptable((largeur + d - 1) / d, (hauteur + d - 1) / d))
            return d;
    }
    return std::nullopt;
}

// With a size to cover: the largest of 8, 4, 2 whose reduction (each side rounded up) still
// covers `couvrir` both ways, when it is larger than what the limits ask; else `reduction`.
int ReductionPourCouvrir(qint64 largeur, qint64 hauteur, int reduction, QSize couvrir) {
    if (couvrir.isEmpty())
        return reduction;
    for (int d : {8, 4, 2}) {
        if (d > reduction && (largeur + d - 1) / d >= couvrir.width() &&
            (hauteur + d - 1) / d >= couvrir.height())
            return d;
    }
    return reduction;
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

// Walks run-length compressed rows (4 or 8 bits per pixel) from `debut`: every run and jump
// must stay inside the picture and the data must reach its end-of-bitmap marker. Returns the
// offset just past that marker, or -1. Qt's reader accepts data cut anywhere and clips runs
// silently, which would show a truncated or damaged file as a whole picture.
qint64 FinDonneesRle(const QByteArray& octets, qint64 debut, qint64 largeur, qint64 hauteur,
                     bool quatreBits) {
    const auto* o = reinterpret_cast<const uchar*>(octets.constData());
    const qint64 taille = octets.size();
    qint64 i = debut;
    qint64 x = 0;
    qint64 y = 0;
    while (i + 1 < taille) {
        const uchar premier = o[i];
        const uchar second = o[i + 1];
        i += 2;
        if (premier != 0) { // a run of `premier` pixels
            if (y >= hauteur || x + premier > largeur)
                return -1;
            x += premier;
        } else if (second == 0) { // end of row
            x = 0;
            if (++y > hauteur)
                return -1;
        } else if (second == 1) { // end of bitmap
            return i;
        } else if (second == 2) { // jump right and up
            if (i + 1 >= taille)
                return -1;
            x += o[i];
            y += o[i + 1];
            i += 2;
            if (x >= largeur || y >= hauteur)
                return -1;
        } else { // `second` pixels given one by one, padded to a whole number of words
            if (y >= hauteur || x + second > largeur)
                return -1;
            x += second;
            const qint64 octetsPixels = quatreBits ? (second + 1) / 2 : second;
            i += (octetsPixels + 1) / 2 * 2;
            if (i > taille)
                return -1;
        }
    }
    return -1;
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

// Counts the work of a decode as libjpeg reads its scans and stops it past the limits.
struct SuiviJpeg {
    jpeg_progress_mgr pub;
    LimitesJpeg limites;
    int dernierScan;
    qint64 blocsParcourus;
};

void SuivreDecodage(j_common_ptr commun) {
    auto* info = reinterpret_cast<j_decompress_ptr>(commun);
    auto* suivi = reinterpret_cast<SuiviJpeg*>(commun->progress);
    if (info->input_scan_number == suivi->dernierScan)
        return;
    suivi->dernierScan = info->input_scan_number;
    if (info->input_scan_number > suivi->limites.scansMax)
        std::longjmp(reinterpret_cast<ErreurJpeg*>(commun->err)->saut, 1);
    for (int i = 0; i < info->comps_in_scan; ++i) {
        const jpeg_component_info* composante = info->cur_comp_info[i];
        suivi->blocsParcourus +=
            qint64(composante->width_in_blocks) * qint64(composante->height_in_blocks);
    }
    if (suivi->blocsParcourus > suivi->limites.blocsParcourusMax)
        std::longjmp(reinterpret_cast<ErreurJpeg*>(commun->err)->saut, 1);
}

// The orientation that the first Exif APP1 segment kept by jpeg_save_markers gives; Normale
// when there is none. Calls nothing of libjpeg, so no jump crosses it.
OrientationExif OrientationDesMarqueurs(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr m = info.marker_list; m != nullptr; m = m->next) {
        const QByteArray contenu = QByteArray::fromRawData(reinterpret_cast<const char*>(m->data),
                                                           static_cast<qsizetype>(m->data_length));
        if (m->marker == JPEG_APP0 + 1 && contenu.startsWith(QByteArrayLiteral("Exif\0\0")))
            return LireOrientationExif(contenu);
    }
    return OrientationExif::Normale;
}

// Decodes into *image, as stored, and says in *orientation how the camera held it. Every object
// whose life crosses the jump lives in the caller or is plain data, so no destructor is skipped.
bool DecoderDansImage(const uchar* octets, unsigned long taille, const LimitesJpeg& limites,
                      QSize couvrir, QImage* image, OrientationExif* orientation) {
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
    SuiviJpeg suivi{};
    suivi.pub.progress_monitor = SuivreDecodage;
    suivi.limites = limites;
    info.progress = &suivi.pub;
    jpeg_mem_src(&info, octets, taille);
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    *orientation = OrientationDesMarqueurs(info);
    // A picture beyond the limits is decoded at 1/2, 1/4 or 1/8 of its size, the first that
    // fits (libjpeg-turbo scales while decoding, so the full size is never allocated).
    const std::optional<int> reduction = ReductionJpeg(info.image_width, info.image_height);
    if (!reduction) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned int>(ReductionPourCouvrir(
        info.image_width, info.image_height, *reduction, CouvrirAvant(couvrir, *orientation)));
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = JCS_EXT_BGRX;
#else
    info.out_color_space = JCS_EXT_XRGB;
#endif
    jpeg_start_decompress(&info);
    *image = CreerRaster(
        QSize(static_cast<int>(info.output_width), static_cast<int>(info.output_height)));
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

std::optional<QImage> DecoderJpeg(const QByteArray& octets, const LimitesJpeg& limites,
                                  QSize couvrir) {
    if (octets.isEmpty())
        return std::nullopt;
    QImage image;
    OrientationExif orientation = OrientationExif::Normale;
    if (!DecoderDansImage(reinterpret_cast<const uchar*>(octets.constData()),
                          static_cast<unsigned long>(octets.size()), limites, couvrir, &image,
                          &orientation))
        return std::nullopt;
    QImage redressee = RedresserImage(image, orientation);
    if (redressee.isNull()) // no memory for the turned copy
        return std::nullopt;
    return redressee;
}

std::optional<QImage> LireJpeg(const QString& chemin, QSize couvrir) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > octetsMaxJpeg)
        return std::nullopt;
    return DecoderJpeg(fichier.readAll(), LimitesJpeg{}, couvrir);
}

std::optional<QImage> LirePng(const QString& chemin) {
    QImageReader lecteur(chemin, "png");
    lecteur.setDecideFormatFromContent(false);
    const QSize taille = lecteur.size();
    if (!taille.isValid() || !TailleAcceptable(taille.width(), taille.height()))
        return std::nullopt;
    lecteur.setAllocationLimit(static_cast<int>(pixelsMaxImage * 4 / (1024 * 1024)) + 1);
    QImage image;
    if (!lecteur.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

FormatFichierImage ReconnaitreFormat(const QByteArray& debut) {
    if (debut.startsWith(QByteArrayLiteral("\xFF\xD8\xFF")))
        return FormatFichierImage::Jpeg;
    if (debut.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1A\n")))
        return FormatFichierImage::Png;
    if (debut.startsWith("BM"))
        return FormatFichierImage::Bmp;
    return FormatFichierImage::Inconnu;
}

std::optional<QImage> LireImage(const QString& chemin, QSize couvrir) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    const FormatFichierImage format = ReconnaitreFormat(fichier.peek(8));
    fichier.close();
    switch (format) {
    case FormatFichierImage::Jpeg:
        return LireJpeg(chemin, couvrir);
    case FormatFichierImage::Png:
        return LirePng(chemin);
    case FormatFichierImage::Bmp:
        return LireBmp(chemin);
    case FormatFichierImage::Inconnu:
        break;
    }
    return std::nullopt;
}

namespace {
bool LireAvecQt(QIODevice* source, QImage* image) {
    QImageReader lecteur(source, "bmp");
    lecteur.setDecideFormatFromContent(false);
    lecteur.setAllocationLimit(static_cast<int>(pixelsMaxImage * 4 / (1024 * 1024)) + 1);
    return lecteur.read(image) && !image->isNull();
}

// A run-length compressed file, read whole (it is small beside its picture), checked, then
// handed to Qt, which must read exactly up to the end-of-bitmap marker.
std::optional<QImage> LireBmpCompresse(QFile& fichier) {
    const QByteArray octets = fichier.readAll();
    if (octets.size() < 34) // the file changed since its header was checked
        return std::nullopt;
    const auto* o = reinterpret_cast<const uchar*>(octets.constData());
    const quint32 compression = qFromLittleEndian<quint32>(o + 30);
    if (qFromLittleEndian<quint16>(o + 28) != (compression == 1 ? 8 : 4))
        return std::nullopt;
    const qint64 fin =
        FinDonneesRle(octets, qFromLittleEndian<quint32>(o + 10), qFromLittleEndian<qint32>(o + 18),
                      std::abs(qint64(qFromLittleEndian<qint32>(o + 22))), compression == 2);
    if (fin < 0)
        return std::nullopt;
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImage image;
    if (!LireAvecQt(&tampon, &image) || tampon.pos() != fin)
        return std::nullopt;
    return image;
}
} // namespace

std::optional<QImage> LireBmp(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray entete = fichier.peek(34);
    if (!EnteteBmpValide(entete, fichier.size()))
        return std::nullopt;
    // Copied out of the buffer, which may be shorter than 34 bytes for an OS/2 header.
    std::array<uchar, 34> champs{};
    std::copy(entete.cbegin(), entete.cend(), champs.begin());
    const quint32 tailleEntete = qFromLittleEndian<quint32>(champs.data() + 14);
    const quint32 compression = qFromLittleEndian<quint32>(champs.data() + 30);
    if (tailleEntete != 12 && (compression == 1 || compression == 2))
        return LireBmpCompresse(fichier);
    QImage image;
    if (!LireAvecQt(&fichier, &image))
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

void ChargeurImages::ChargerImage(const QString& fichier, bool couper, QSize couvrir) {
    fichierIllisible_.clear();
    if (fichier.isEmpty()) {
        ChargerSpriteGris(couper);
        return;
    }
    std::optional<QImage> image = LireImage(fichier, couvrir);
    if (image) {
        bitmapTravail_ = std::move(*image);
    } else {
        fichierIllisible_ = fichier;
        ChargerSpriteGris(couper);
    }
}

void ChargeurImages::ChargerSpriteGris(bool couper) {
    std::optional<QImage> gris = LireBmp(fichierSpriteGris_);
    if (!gris)
        return;
    // Cut, not stretched: the top-left 5 x 5 pixels.
    bitmapTravail_ = couper ? gris->copy(0, 0, 5, 5) : std::move(*gris);
}
