/*
 * Fills the area around a starting pixel of a 32-bit image, up to a border colour, one horizontal
 * span at a time. RemplirZone pops a seed, widens it to the borders, paints and marks the span,
 * then pushes seeds for the rows above and below until the stack is empty. Painted pixels are
 * recorded in Marques rather than recognised by colour, so the fill ends even where the area
 * already had the new colour. The searches handle four pixels or 64 marks at once where they can.
 */
#include "remplissage.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Leaves out the alpha byte, so a border pixel is recognised whatever its alpha. The searches
// below mask only the pixels: their bordure argument must arrive already masked.
constexpr std::uint32_t masqueRvb = 0x00FFFFFF;

// First x in [debut, fin) whose pixel has the border colour, or fin.
int ProchaineBordure(const std::uint32_t* ligne, int debut, int fin, std::uint32_t bordure) {
    int x = debut;
#if defined(__SSE2__)
    const __m128i masque = _mm_set1_epi32(int(masqueRvb));
    const __m128i cible = _mm_set1_epi32(int(bordure));
    // Only whole groups of four that end by fin are read; the plain loop below takes the rest, or
    // the whole range without SSE2.
    for (; x + 4 <= fin; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + x));
        const int egal =
            _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(p, masque), cible)));
        // Bit 0 stands for the leftmost pixel, so the lowest set bit is the first border: 1010 in
        // binary gives x + 1.
        if (egal)
            return x + std::countr_zero(unsigned(egal));
    }
#endif
    for (; x < fin; ++x) {
        if ((ligne[x] & masqueRvb) == bordure)
            return x;
    }
    return fin;
}

// Last x in [fin, debut] (going left) whose pixel has the border colour, or fin - 1.
int BordurePrecedente(const std::uint32_t* ligne, int debut, int fin, std::uint32_t bordure) {
    int x = debut;
#if defined(__SSE2__)
    const __m128i masque = _mm_set1_epi32(int(masqueRvb));
    const __m128i cible = _mm_set1_epi32(int(bordure));
    for (; x - 3 >= fin; x -= 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + x - 3));
        const int egal =
            _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(p, masque), cible)));
        // Going left, the highest set bit is the nearest border: 0101 in binary has it at bit 2,
        // which gives x - 1.
        if (egal)
            return x - 3 + (31 - std::countl_zero(unsigned(egal)));
    }
#endif
    for (; x >= fin; --x) {
        if ((ligne[x] & masqueRvb) == bordure)
            return x;
    }
    // Also the result when debut is already below fin: a seed in column 0 searches from -1, gets
    // -1, and its span starts at 0.
    return fin - 1;
}

// One bit per pixel: set once the pixel has been painted.
class Marques {
public:
    // Each row takes whole 64-bit words, so that it starts on a word boundary: a width of 100
    // needs 2 words.
    Marques(int largeur, int hauteur)
        : m_mots((std::size_t(largeur) + 63) / 64)
        , m_bits(m_mots * std::size_t(hauteur), 0) {}

    bool Marque(int x, int y) const {
        return (Ligne(y)[std::size_t(x) / 64] >> (unsigned(x) % 64)) & 1U;
    }

    void MarquerPlage(int y, int debut, int fin) // [debut, fin)
    {
        std::uint64_t* ligne = Ligne(y);
        while (debut < fin) {
            const unsigned bit = unsigned(debut) % 64;
            // Each pass stays within one word: [60, 70) sets 4 bits in the first word, then 6 in
            // the next.
            const int n = std::min(fin - debut, int(64 - bit));
            // A full word is a separate case because shifting a 64-bit value by 64 is undefined.
            const std::uint64_t masque = n == 64 ? ~0ULL : ((1ULL << n) - 1) << bit;
            ligne[std::size_t(debut) / 64] |= masque;
            debut += n;
        }
    }

    // First x in [debut, fin) whose bit is `valeur`, or fin.
    int Prochaine(int y, int debut, int fin, bool valeur) const {
        const std::uint64_t* ligne = Ligne(y);
        int x = debut;
        while (x < fin) {
            std::uint64_t mot = ligne[std::size_t(x) / 64];
            if (!valeur)
                mot = ~mot;
            mot >>= unsigned(x) % 64;
            // The last word may hold matching bits past the range, hence the limit to fin.
            if (mot)
                return std::min(fin, x + std::countr_zero(mot));
            // Goes to the start of the next word: 70 becomes 128.
            x = (x / 64 + 1) * 64;
        }
        return fin;
    }

private:
    const std::uint64_t* Ligne(int y) const { return m_bits.data() + m_mots * std::size_t(y); }
    std::uint64_t* Ligne(int y) { return m_bits.data() + m_mots * std::size_t(y); }

    // Must stay declared before m_bits, whose initialiser uses it.
    std::size_t m_mots;
    std::vector<std::uint64_t> m_bits;
};

struct Graine {
    int x, y;
};

} // namespace

void RemplirZone(QImage& image, int x, int y, QRgb bordure, QRgb nouvelle) {
    if (image.depth() != 32 || x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    const int largeur = image.width();
    const int hauteur = image.height();
    const std::uint32_t cible = bordure & masqueRvb;
    const auto ligne = [&](int ly) {
        return reinterpret_cast<std::uint32_t*>(image.scanLine(ly));
    };
    // The span search starts beside the seed and does not test it, so a seed on the border would
    // be painted over.
    if ((ligne(y)[x] & masqueRvb) == cible)
        return;

    Marques marques(largeur, hauteur);
    std::vector<Graine> pile{{x, y}};
    while (!pile.empty()) {
        const Graine g = pile.back();
        pile.pop_back();
        // Several seeds can fall in the same span; the first one popped paints it, and the others
        // are dropped here.
        if (marques.Marque(g.x, g.y))
            continue;
        std::uint32_t* pixels = ligne(g.y);
        // The span through the seed, up to the borders (a painted span ends at borders or at
        // the edges, so no painted pixel lies between the seed and them).
        const int gauche = BordurePrecedente(pixels, g.x - 1, 0, cible) + 1;
        const int droite = ProchaineBordure(pixels, g.x + 1, largeur, cible);
        std::fill(pixels + gauche, pixels + droite, std::uint32_t(nouvelle));
        marques.MarquerPlage(g.y, gauche, droite);

        // One seed for each run of unpainted, non-border pixels above and below the span.
        for (const int voisine : {g.y - 1, g.y + 1}) {
            if (voisine < 0 || voisine >= hauteur)
                continue;
            const std::uint32_t* dessus = ligne(voisine);
            int cx = gauche;
            while (cx < droite) {
                cx = marques.Prochaine(voisine, cx, droite, false);
                if (cx >= droite)
                    break;
                if ((dessus[cx] & masqueRvb) == cible) {
                    // Border pixels are never marked, so Prochaine would return this same one
                    // again without the step.
                    ++cx;
                    continue;
                }
                pile.push_back({cx, voisine});
                const int finMarque = marques.Prochaine(voisine, cx, droite, true);
                // The run stops at the nearer of a painted pixel and a border: from 12, with paint
                // at 20 and a border at 17, cx becomes 17. Its parts outside the span are reached
                // when the seed is widened.
                cx = ProchaineBordure(dessus, cx, finMarque, cible);
            }
        }
    }
}
