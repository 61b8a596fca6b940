#include "core/dessin/ecriture_pixels.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

PixelsRaster PixelsRaster::De(QImage& image) {
    PixelsRaster p;
    const QImage::Format f = image.format();
    if (image.isNull() || (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
                           f != QImage::Format_ARGB32_Premultiplied))
        return p;
    p.largeur = image.width();
    p.hauteur = image.height();
    p.motsParLigne = image.bytesPerLine() / 4;
    p.bits = reinterpret_cast<std::uint32_t*>(image.bits());
    return p;
}

void RemplirRectanglePixels(const PixelsRaster& pixels, int gauche, int haut, int droite, int bas,
                            std::uint32_t couleur) {
    if (gauche == 0 && droite == pixels.largeur && pixels.motsParLigne == pixels.largeur) {
        // Rows without padding follow one another: one span, one loop.
        RemplirPlage(pixels.Ligne(haut), 0, std::int64_t(bas - haut) * pixels.largeur, couleur);
        return;
    }
    for (int y = haut; y < bas; ++y)
        RemplirPlage(pixels.Ligne(y), gauche, droite, couleur);
}

void RemplirEnFlux(const PixelsRaster& pixels, std::uint32_t couleur) {
    // Width, stride and bits are read once: the loop makes no call.
    const int largeur = pixels.largeur;
    for (int y = 0; y < pixels.hauteur; ++y) {
        std::uint32_t* ligne = pixels.Ligne(y);
        int x = 0;
#if defined(__SSE2__)
        const __m128i c = _mm_set1_epi32(int(couleur));
        for (; x < largeur && (reinterpret_cast<std::uintptr_t>(ligne + x) & 15) != 0; ++x)
            ligne[x] = couleur;
        for (; x + 4 <= largeur; x += 4)
            _mm_stream_si128(reinterpret_cast<__m128i*>(ligne + x), c);
#endif
        for (; x < largeur; ++x)
            ligne[x] = couleur;
    }
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

namespace {

// Columns [debut, fin) of row y, clipped to the raster.
void Plage(const PixelsRaster& pixels, std::int64_t y, std::int64_t debut, std::int64_t fin,
           std::uint32_t couleur) {
    debut = std::max<std::int64_t>(debut, 0);
    fin = std::min<std::int64_t>(fin, pixels.largeur);
    if (debut < fin)
        RemplirPlage(pixels.Ligne(y), debut, fin, couleur);
}

} // namespace

void DessinerRectanglePlume(const PixelsRaster& pixels, std::int64_t gauche, std::int64_t haut,
                            std::int64_t droite, std::int64_t bas, int largeurPlume,
                            std::uint32_t pinceau, std::uint32_t plume) {
    // Lengths are doubled so that pixel centres (k + 0.5) are whole numbers: with an even
    // width w and r = w / 2 no centre lies exactly at the pen's edge.
    const std::int64_t w = largeurPlume, r = w / 2;
    const std::int64_t yDebut = std::max<std::int64_t>(haut - r, 0);
    const std::int64_t yFin = std::min<std::int64_t>(bas + r, pixels.hauteur);
    for (std::int64_t y = yDebut; y < yFin; ++y) {
        if (y < haut || y >= bas) {
            // Above or below: the pen's round corners. A centre 2t - 1 half-pixels left of
            // the left side and DY half-pixels above the top is within r when
            // (2t - 1)² + DY² < w²; t = 0 (the top side itself) always is.
            const std::int64_t dy = y < haut ? 2 * (haut - y) - 1 : 2 * (y - bas) + 1;
            std::int64_t t = 0;
            while ((2 * t + 1) * (2 * t + 1) + dy * dy < w * w)
                ++t;
            Plage(pixels, y, gauche - t, droite + t, plume);
        } else if (2 * (y - haut) + 1 < w || 2 * (bas - y) - 1 < w) {
            Plage(pixels, y, gauche - r, droite + r, plume); // along the top or bottom side
        } else if (gauche + r >= droite - r) {
            Plage(pixels, y, gauche - r, droite + r, plume); // the two sides meet
        } else {
            Plage(pixels, y, gauche - r, gauche + r, plume);
            Plage(pixels, y, gauche + r, droite - r, pinceau);
            Plage(pixels, y, droite - r, droite + r, plume);
        }
    }
}
