// The BMP reader. Whatever the bytes: no crash, and a picture that loads has exactly the size
// its header declares, within the limits.
#include "core/fichiers/lecture_image.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    // LireBmp reads a file: one per process, rewritten at each input.
    static const QString chemin =
        QDir::temp().filePath(QStringLiteral("vistrelle-fuzz-%1.bmp").arg(::getpid()));
    {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        fichier.write(reinterpret_cast<const char*>(donnees), qint64(taille));
    }
    const std::optional<QImage> image = LireBmp(chemin);
    if (!image)
        return 0;
    if (taille < 26)
        std::abort(); // no header, yet a picture
    const auto* o = reinterpret_cast<const uchar*>(donnees);
    const quint32 tailleEntete = qFromLittleEndian<quint32>(o + 14);
    qint64 largeur = 0;
    qint64 hauteur = 0;
    if (tailleEntete == 12) {
        largeur = qFromLittleEndian<quint16>(o + 18);
        hauteur = qFromLittleEndian<quint16>(o + 20);
    } else {
        largeur = qFromLittleEndian<qint32>(o + 18);
        hauteur = std::abs(qint64(qFromLittleEndian<qint32>(o + 22)));
    }
    if (image->isNull() || image->width() != largeur || image->height() != hauteur ||
        qint64(image->width()) * image->height() > pixelsMaxImage) {
        std::fprintf(stderr, "image lue %dx%d, l'en-tête annonce %lldx%lld\n", image->width(),
                     image->height(), static_cast<long long>(largeur),
                     static_cast<long long>(hauteur));
        std::abort();
    }
    return 0;
}
