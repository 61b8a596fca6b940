#include "core/fichiers/ecriture_image.h"

#include "core/commun/fichier_atomique.h"

#include <QBuffer>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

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

// Kept free of C++ objects with destructors: longjmp may leave it from any libjpeg call.
bool EncoderJpegBrut(const QImage& image, int qualite, unsigned char** sortie,
                     unsigned long* taille, char* message) {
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
    jpeg_mem_dest(&info, sortie, taille);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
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
        JSAMPROW ligne = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

std::optional<QByteArray> EncoderBmp(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB32).save(&tampon, "BMP"))
        return std::nullopt;
    return octets;
}

std::optional<QByteArray> EncoderJpeg(const QImage& image, int qualite, QString* erreur) {
    if (image.isNull()) {
        if (erreur)
            *erreur = QStringLiteral("image vide");
        return std::nullopt;
    }
    const QImage source =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_RGB32);
    unsigned char* sortie = nullptr;
    unsigned long taille = 0;
    char message[JMSG_LENGTH_MAX] = {};
    const bool reussi =
        EncoderJpegBrut(source, std::clamp(qualite, 1, 100), &sortie, &taille, message);
    std::optional<QByteArray> resultat;
    if (reussi)
        resultat = QByteArray(reinterpret_cast<const char*>(sortie), qsizetype(taille));
    else if (erreur)
        *erreur = QString::fromLocal8Bit(message);
    std::free(sortie);
    return resultat;
}

Resultat EcrireBmp(const QImage& image, const QString& chemin) {
    const std::optional<QByteArray> octets = EncoderBmp(image);
    if (!octets)
        return {.ok = false,
                .message =
                    QStringLiteral("Impossible d'encoder l'image du fichier %1").arg(chemin)};
    return EcrireFichierEntier(*octets, chemin);
}

Resultat EcrireJpeg(const QImage& image, const QString& chemin, int qualite) {
    QString erreur;
    const std::optional<QByteArray> octets = EncoderJpeg(image, qualite, &erreur);
    if (!octets)
        return {.ok = false,
                .message = QStringLiteral("Impossible d'encoder en JPEG le fichier %1 : %2")
                               .arg(chemin, erreur)};
    return EcrireFichierEntier(*octets, chemin);
}
