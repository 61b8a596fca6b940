/*
 * Finds the orientation tag in the bytes of an Exif APP1 segment and turns a picture upright
 * accordingly. The parser checks each offset against the data size before reading there, and a
 * malformed or absent tag yields Normale, which leaves the picture unchanged. The side-swap test
 * lets a size meant for the upright picture be converted to the stored one before the pixels are
 * turned.
 */
#include "core/fichiers/orientation_exif.h"

#include <QTransform>
#include <QtEndian>

namespace {
constexpr quint16 tagOrientation = 0x0112;
constexpr quint16 typeShort = 3;
constexpr qsizetype tailleEnTeteExif = 6; // "Exif\0\0"
constexpr qsizetype tailleEntree = 12;    // tag, type, count, value

// A 16- or 32-bit field of the TIFF data at `o`, in its byte order (`intel`: little-endian);
// the caller has checked that the field lies within the data.
quint16 Lire16(const uchar* o, bool intel) {
    return intel ? qFromLittleEndian<quint16>(o) : qFromBigEndian<quint16>(o);
}
quint32 Lire32(const uchar* o, bool intel) {
    return intel ? qFromLittleEndian<quint32>(o) : qFromBigEndian<quint32>(o);
}
} // namespace

OrientationExif LireOrientationExif(const QByteArray& app1) {
    // The literal's length includes both NULs, so a match guarantees the six bytes skipped below.
    if (!app1.startsWith(QByteArrayLiteral("Exif\0\0")))
        return OrientationExif::Normale;
    const auto* tiff = reinterpret_cast<const uchar*>(app1.constData()) + tailleEnTeteExif;
    const qint64 taille = app1.size() - tailleEnTeteExif;
    if (taille < 8)
        return OrientationExif::Normale;
    const bool intel = tiff[0] == 'I' && tiff[1] == 'I';
    if (!intel && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return OrientationExif::Normale;
    if (Lire16(tiff + 2, intel) != 42)
        return OrientationExif::Normale;
    // Offsets count from the TIFF header, not from the segment start. Held in 64 bits, a 32-bit
    // offset near its maximum cannot wrap in the sums below.
    const qint64 repertoire = Lire32(tiff + 4, intel);
    if (repertoire < 8 || repertoire + 2 > taille)
        return OrientationExif::Normale;
    const qint64 entrees = Lire16(tiff + repertoire, intel);
    for (qint64 i = 0; i < entrees; ++i) {
        const qint64 debut = repertoire + 2 + i * tailleEntree;
        if (debut + tailleEntree > taille)
            break;
        const uchar* entree = tiff + debut;
        if (Lire16(entree, intel) != tagOrientation)
            continue;
        if (Lire16(entree + 2, intel) != typeShort || Lire32(entree + 4, intel) != 1)
            return OrientationExif::Normale;
        // A SHORT occupies the first two of the four value bytes in either byte order: big-endian
        // 00 06 00 00 gives 6.
        const quint16 valeur = Lire16(entree + 8, intel);
        return valeur >= 1 && valeur <= 8 ? static_cast<OrientationExif>(valeur)
                                          : OrientationExif::Normale;
    }
    return OrientationExif::Normale;
}

bool EchangeLesCotes(OrientationExif orientation) {
    // Relies on the enumerators' order: those that swap width and height must stay at the end,
    // from Transposee on.
    return static_cast<int>(orientation) >= static_cast<int>(OrientationExif::Transposee);
}

QImage RedresserImage(const QImage& image, OrientationExif orientation) {
    if (image.isNull())
        return image;
    // Each orientation as a mirror first, then a quarter turn clockwise when the sides swap.
    const QTransform quart = QTransform().rotate(90);
    switch (orientation) {
    case OrientationExif::Normale:
        return image;
    case OrientationExif::MiroirH:
        return image.mirrored(true, false);
    case OrientationExif::Demi:
        return image.mirrored(true, true);
    case OrientationExif::MiroirV:
        return image.mirrored(false, true);
    case OrientationExif::Transposee:
        // For height h, (x, y) goes to (x, h-1-y), then to (y, x): a transposition.
        return image.mirrored(false, true).transformed(quart);
    case OrientationExif::Quart:
        return image.transformed(quart);
    case OrientationExif::Transverse:
        return image.mirrored(true, false).transformed(quart);
    case OrientationExif::TroisQuarts:
        return image.transformed(QTransform().rotate(270));
    }
    return image;
}

// When the sides swap, 800x600 upright becomes 600x800 as stored.
QSize CouvrirAvant(QSize couvrir, OrientationExif orientation) {
    return EchangeLesCotes(orientation) ? couvrir.transposed() : couvrir;
}
