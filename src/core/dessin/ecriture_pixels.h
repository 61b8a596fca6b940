#pragma once

#include <QImage>

#include <cstdint>

// Direct writes of opaque colours into a 32-bit raster, the fast path of the canvas: a span
// costs a few stores per 16 pixels and no call into the paint engine. They give the pixels
// that QPainter::fillRect gives with an opaque colour on RGB32, ARGB32 and
// ARGB32_Premultiplied rasters (the alpha byte set to 0xFF).
struct PixelsRaster {
    std::uint32_t* bits = nullptr; // row 0; null when the raster's format is not one above
    qsizetype motsParLigne = 0;    // 32-bit words from one row to the next
    int largeur = 0;
    int hauteur = 0;

    // The pixels of `image` as they are now (its bits() is called once: the image must not
    // be shared, as when a painter is active on it). Null bits for another format.
    static PixelsRaster De(QImage& image);
    bool Valides() const { return bits != nullptr; }
    std::uint32_t* Ligne(std::int64_t y) const { return bits + motsParLigne * y; }
};

// Pixels [debut, fin) of one row set to `couleur` (debut < fin). A long span is one string
// store, as fast as memset (about 25 µs a megabyte in the caches, where a loop of 16-byte
// stores takes nearly twice as long); a short one, a loop that the compiler vectorises
// without the string store's start-up cost.
inline void RemplirPlage(std::uint32_t* ligne, std::int64_t debut, std::int64_t fin,
                         std::uint32_t couleur) {
    std::uint32_t* p = ligne + debut;
    std::int64_t n = fin - debut;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (n >= 256) {
        asm volatile("rep stosl" : "+D"(p), "+c"(n) : "a"(couleur) : "memory");
        return;
    }
#endif
    for (std::uint32_t* f = p + n; p < f; ++p)
        *p = couleur;
}

// Pixels [gauche, droite) × [haut, bas), already within the raster, set to `couleur`. Rows
// that run the whole stride are filled as one span.
void RemplirRectanglePixels(const PixelsRaster& pixels, int gauche, int haut, int droite, int bas,
                            std::uint32_t couleur);

// Every pixel set to `couleur` with stores that bypass the caches: for a raster larger than
// them, they need not read the old pixels first, which halves the memory traffic.
void RemplirEnFlux(const PixelsRaster& pixels, std::uint32_t couleur);

// An axis-aligned rectangle with corners (gauche, haut) and (droite, bas) (gauche < droite,
// haut < bas), drawn as QPainter draws that polygon with the brush `pinceau` and a solid pen
// `plume` of even width `largeurPlume` (round joins): the pen takes the pixels whose centres
// lie nearer the outline than half its width, the brush the other pixels whose centres lie
// inside. One span per row and colour; nothing outside the raster is written.
void DessinerRectanglePlume(const PixelsRaster& pixels, std::int64_t gauche, std::int64_t haut,
                            std::int64_t droite, std::int64_t bas, int largeurPlume,
                            std::uint32_t pinceau, std::uint32_t plume);
