#include "core/dessin/creation_raster.h"

#include <cstdlib>
#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

#ifdef __linux__
constexpr std::size_t grandePage = std::size_t(2) << 20;

void LibererMemoire(void* memoire) {
    std::free(memoire);
}

// Below two large pages the rounding would cost more memory than the first touches save.
QImage CreerSurGrandesPages(QSize taille, QImage::Format format, qsizetype octetsParLigne) {
    const auto octets = std::size_t(octetsParLigne) * std::size_t(taille.height());
    if (octets < 2 * grandePage)
        return {};
    const std::size_t arrondi = (octets + grandePage - 1) / grandePage * grandePage;
    void* memoire = std::aligned_alloc(grandePage, arrondi);
    if (memoire == nullptr)
        return {};
    // Only advice: where large pages are off or scarce the memory stays in 4 KiB pages.
    (void)madvise(memoire, arrondi, MADV_HUGEPAGE);
    QImage image(static_cast<uchar*>(memoire), taille.width(), taille.height(), octetsParLigne,
                 format, LibererMemoire, memoire);
    if (image.isNull())
        std::free(memoire);
    return image;
}
#endif

} // namespace

QImage CreerRaster(QSize taille, QImage::Format format) {
    if (taille.isEmpty())
        return {};
    // Rows as Qt packs them: a whole number of 32-bit words.
    const int bits = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype octetsParLigne = (qsizetype(taille.width()) * bits + 31) / 32 * 4;
#ifdef __linux__
    if (QImage image = CreerSurGrandesPages(taille, format, octetsParLigne); !image.isNull())
        return image;
#endif
    try {
        return QImage(taille, format);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

QImage CopierRaster(const QImage& source) {
    if (source.depth() != 32 || source.isNull())
        return source.copy();
    QImage copie = CreerRaster(source.size(), source.format());
    if (copie.isNull())
        return copie;
    const auto octets = std::size_t(source.width()) * 4;
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(copie.scanLine(y), source.constScanLine(y), octets);
    copie.setDotsPerMeterX(source.dotsPerMeterX());
    copie.setDotsPerMeterY(source.dotsPerMeterY());
    return copie;
}
