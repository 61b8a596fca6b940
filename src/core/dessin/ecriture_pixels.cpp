#include "core/dessin/ecriture_pixels.h"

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
