/*
 * Resamples an image by copying one source pixel per result pixel, working on 32-bit words. The
 * source column of each result column is computed once and reused on every row.
 */
#include "core/dessin/reduction_apercu.h"

#include <cstdint>
#include <cstring>
#include <vector>

void ReduireSansLissage(const QImage& source, QSize taille, QImage& destination) {
    if (source.isNull() || taille.isEmpty()) {
        destination = QImage();
        return;
    }
    const bool format32 =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32;
    // Kept as a named local because `src` may refer to it until the end of the function.
    const QImage convertie = format32 ? QImage() : source.convertToFormat(QImage::Format_RGB32);
    const QImage& src = format32 ? source : convertie;

    if (destination.size() != taille || destination.format() != src.format())
        destination = QImage(taille, src.format());
    if (destination.isNull())
        return;

    const std::int64_t W = src.width();
    const std::int64_t H = src.height();
    const int w = taille.width();
    const int h = taille.height();
    if (w == W && h == H) {
        const auto octets = static_cast<std::size_t>(w) * 4;
        for (int y = 0; y < h; ++y)
            std::memcpy(destination.scanLine(y), src.constScanLine(y), octets);
        return;
    }

    // Centre of block x is (2x + 1) W / 2w, always inside the source.
    std::vector<int> colonnes(static_cast<std::size_t>(w));
    // For W = 10 and w = 4 the columns are 1, 3, 6 and 8. The numerator is at most (2w - 1) W, so
    // the index stays below W; the 64-bit W keeps the product from overflowing an int.
    for (int x = 0; x < w; ++x)
        colonnes[static_cast<std::size_t>(x)] = static_cast<int>((2 * x + 1) * W / (2 * w));
    for (int y = 0; y < h; ++y) {
        const int sy = static_cast<int>((2 * std::int64_t{y} + 1) * H / (2 * std::int64_t{h}));
        const auto* ligne = reinterpret_cast<const quint32*>(src.constScanLine(sy));
        auto* sortie = reinterpret_cast<quint32*>(destination.scanLine(y));
        for (int x = 0; x < w; ++x)
            sortie[x] = ligne[colonnes[static_cast<std::size_t>(x)]];
    }
}
