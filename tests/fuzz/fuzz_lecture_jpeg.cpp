// The JPEG decoder. Whatever the bytes: no crash, bounded work (the fuzzer's time limit), and a
// picture that loads is a 32-bit raster of exactly the size in the file's first frame header,
// or of that size divided by the first of 2, 4, 8 that brings it within the reader's limits;
// its sides swapped when the first Exif segment before the scan says the camera was on its side.
#include "core/fichiers/lecture_image.h"
#include "core/fichiers/orientation_exif.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {
// Calls `segment(marqueur, i)` for each segment with a length, in file order, `i` being the
// index of its 0xFF; fill bytes and the markers without a length (TEM, RST0..7, SOI) are
// stepped over. Stops when `segment` returns true or the bytes end before a marker and its
// length.
void ParcourirSegments(const uint8_t* o, size_t taille,
                       const std::function<bool(uint8_t, size_t)>& segment) {
    size_t i = 2;
    while (i + 3 < taille) {
        if (o[i] != 0xFF) {
            ++i;
            continue;
        }
        const uint8_t marqueur = o[i + 1];
        if (marqueur == 0xFF || marqueur == 0x00 || marqueur == 0x01 ||
            (marqueur >= 0xD0 && marqueur <= 0xD8)) {
            ++i;
            continue;
        }
        if (segment(marqueur, i))
            return;
        i += 2 + size_t(o[i + 2] << 8 | o[i + 3]);
    }
}

// Width and height of the first SOFn segment (C0..CF but C4, C8 and CC), or 0 x 0.
QSize TailleDeclaree(const uint8_t* o, size_t taille) {
    QSize declaree(0, 0);
    ParcourirSegments(o, taille, [&](uint8_t marqueur, size_t i) {
        if (i + 9 >= taille)
            return true;
        if (marqueur < 0xC0 || marqueur > 0xCF || marqueur == 0xC4 || marqueur == 0xC8 ||
            marqueur == 0xCC)
            return false;
        declaree = QSize(o[i + 7] << 8 | o[i + 8], o[i + 5] << 8 | o[i + 6]);
        return true;
    });
    return declaree;
}

// The orientation of the first APP1 segment that begins with "Exif\0\0", before the first scan.
OrientationExif OrientationDeclaree(const uint8_t* o, size_t taille) {
    OrientationExif orientation = OrientationExif::Normale;
    ParcourirSegments(o, taille, [&](uint8_t marqueur, size_t i) {
        if (marqueur == 0xDA)
            return true;
        const size_t longueur = size_t(o[i + 2] << 8 | o[i + 3]);
        if (marqueur != 0xE1 || longueur < 2 || i + 2 + longueur > taille)
            return false;
        const QByteArray contenu(reinterpret_cast<const char*>(o + i + 4), qsizetype(longueur - 2));
        if (!contenu.startsWith(QByteArrayLiteral("Exif\0\0")))
            return false;
        orientation = LireOrientationExif(contenu);
        return true;
    });
    return orientation;
}

// The size the reader gives a picture declared `taille`.
QSize TailleAttendue(QSize taille) {
    for (qint64 d : {1, 2, 4, 8}) {
        const qint64 l = (taille.width() + d - 1) / d;
        const qint64 h = (taille.height() + d - 1) / d;
        if (l <= coteMaxImage && h <= coteMaxImage && l * h <= pixelsMaxImage)
            return QSize(int(l), int(h));
    }
    return QSize(0, 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::optional<QImage> image =
        DecoderJpeg(QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)));
    if (!image)
        return 0;
    QSize declaree = TailleAttendue(TailleDeclaree(donnees, taille));
    if (EchangeLesCotes(OrientationDeclaree(donnees, taille)))
        declaree.transpose();
    if (image->format() != QImage::Format_RGB32 || image->size() != declaree) {
        std::fprintf(stderr, "image lue %dx%d, l'en-tête donne %dx%d\n", image->width(),
                     image->height(), declaree.width(), declaree.height());
        std::abort();
    }
    return 0;
}
