#include "core/dessin/remplissage.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::uint32_t masqueRvb = 0x00FFFFFF;

// First x in [debut, fin) whose pixel has the border colour, or fin.
int ProchaineBordure(const std::uint32_t* ligne, int debut, int fin, std::uint32_t bordure) {
    int x = debut;
#if defined(__SSE2__)
    const __m128i masque = _mm_set1_epi32(int(masqueRvb));
    const __m128i cible = _mm_set1_epi32(int(bordure));
    const auto egaux = [&](int i) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + i));
        return _mm_cmpeq_epi32(_mm_and_si128(p, masque), cible);
    };
    // Sixteen pixels a test while none has the border colour (most rows of a fill run long),
    // then four to find which.
    for (; x + 16 <= fin; x += 16) {
        const __m128i un = _mm_or_si128(egaux(x), egaux(x + 4));
        const __m128i deux = _mm_or_si128(egaux(x + 8), egaux(x + 12));
        if (_mm_movemask_epi8(_mm_or_si128(un, deux)) != 0)
            break;
    }
    for (; x + 4 <= fin; x += 4) {
        const int egal = _mm_movemask_ps(_mm_castsi128_ps(egaux(x)));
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
    // The block read is [x - 3, x], so the condition keeps the load from going left of `fin`.
    for (; x - 3 >= fin; x -= 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + x - 3));
        const int egal =
            _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(p, masque), cible)));
        // The highest set bit is the rightmost match: 0b0101 gives 31 - 29 = 2, hence x - 1.
        if (egal)
            return x - 3 + (31 - std::countl_zero(unsigned(egal)));
    }
#endif
    for (; x >= fin; --x) {
        if ((ligne[x] & masqueRvb) == bordure)
            return x;
    }
    // Also the answer for an empty range: a seed at column 0 calls this with debut = -1 and fin =
    // 0 and gets -1, which the caller turns into a left edge of 0.
    return fin - 1;
}

// Paints [debut, fin) with `couleur`, writing only the blocks that differ: most of a fill
// usually lies on pixels of that colour already, and untouched memory costs no write-back.
void Peindre(std::uint32_t* ligne, int debut, int fin, std::uint32_t couleur) {
    int x = debut;
#if defined(__SSE2__)
    const __m128i c = _mm_set1_epi32(int(couleur));
    const auto pareils = [&](int i) {
        return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + i)), c);
    };
    for (; x + 16 <= fin; x += 16) {
        const __m128i tous = _mm_and_si128(_mm_and_si128(pareils(x), pareils(x + 4)),
                                           _mm_and_si128(pareils(x + 8), pareils(x + 12)));
        // The mask has one bit per byte, so 0xFFFF means that all 16 pixels already match. A
        // single difference rewrites the whole block.
        if (_mm_movemask_epi8(tous) != 0xFFFF) {
            for (int i = 0; i < 16; i += 4)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(ligne + x + i), c);
        }
    }
    for (; x + 4 <= fin; x += 4) {
        auto* bloc = reinterpret_cast<__m128i*>(ligne + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(bloc), c)) != 0xFFFF)
            _mm_storeu_si128(bloc, c);
    }
#endif
    for (; x < fin; ++x) {
        if (ligne[x] != couleur)
            ligne[x] = couleur;
    }
}

// The same three operations, skipping the untouched tiles of row y (all of colour `nouvelle`,
// which is not the border colour); without tiles, plain.
struct LigneTuilee {
    // Borrowed, not owned; null means that every pixel is read and painted normally.
    const TuilesTouchees* tuiles;
    int ligneTuile;

    // Calls f(debut, fin) on the touched pieces of [debut, fin), in order, until it returns true.
    template <typename F> void ParMorceaux(int debut, int fin, F&& f) const {
        constexpr int cote = TuilesTouchees::cote;
        int x = debut;
        while (x < fin) {
            // Pieces end at tile edges: [50, 200) is cut into [50, 64), [64, 128), [128, 192) and
            // [192, 200).
            const int finMorceau = std::min(fin, (x / cote + 1) * cote);
            if (tuiles->Touchee(x / cote, ligneTuile) && f(x, finMorceau))
                return;
            x = finMorceau;
        }
    }

    int ProchaineBordure(const std::uint32_t* l, int debut, int fin, std::uint32_t b) const {
        if (!tuiles)
            return ::ProchaineBordure(l, debut, fin, b);
        int trouve = fin;
        ParMorceaux(debut, fin, [&](int d, int f) {
            const int r = ::ProchaineBordure(l, d, f, b);
            // A result equal to `f` means no border in this piece, so the walk goes on to the next
            // one; `trouve` keeps `fin` if none has any.
            if (r < f)
                trouve = r;
            return r < f;
        });
        return trouve;
    }

    int BordurePrecedente(const std::uint32_t* l, int debut, int fin, std::uint32_t b) const {
        if (!tuiles)
            return ::BordurePrecedente(l, debut, fin, b);
        constexpr int cote = TuilesTouchees::cote;
        int x = debut;
        while (x >= fin) {
            // Going left from x = 130 down to fin = 10, the pieces are 130 to 128, 127 to 64 and
            // 63 to 10, bounds included.
            const int debutMorceau = std::max(fin, (x / cote) * cote);
            if (tuiles->Touchee(x / cote, ligneTuile)) {
                const int trouve = ::BordurePrecedente(l, x, debutMorceau, b);
                if (trouve >= debutMorceau)
                    return trouve;
            }
            x = debutMorceau - 1;
        }
        return fin - 1;
    }

    void Peindre(std::uint32_t* l, int debut, int fin, std::uint32_t c) const {
        if (!tuiles) {
            ::Peindre(l, debut, fin, c);
            return;
        }
        ParMorceaux(debut, fin, [&](int d, int f) {
            ::Peindre(l, d, f, c);
            return false;
        });
    }
};

// One bit per pixel: set once the pixel has been painted.
class Marques {
public:
    // Each row takes whole 64-bit words, so a width of 100 uses two and no word is shared between
    // rows.
    Marques(int largeur, int hauteur)
        : mots_((std::size_t(largeur) + 63) / 64)
        , bits_(mots_ * std::size_t(hauteur), 0) {}

    bool Marque(int x, int y) const {
        return (Ligne(y)[std::size_t(x) / 64] >> (unsigned(x) % 64)) & 1U;
    }

    void MarquerPlage(int y, int debut, int fin) // [debut, fin)
    {
        std::uint64_t* ligne = Ligne(y);
        while (debut < fin) {
            const unsigned bit = unsigned(debut) % 64;
            const int n = std::min(fin - debut, int(64 - bit));
            // A full word needs its own case because shifting a 64-bit value by 64 is undefined.
            // For [60, 70) the first pass sets bits 60 to 63 and the second sets bits 0 to 5 of
            // the next word.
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
            // The inversion must come before the shift: the zeros shifted in at the top then mean
            // "no match" for either `valeur`.
            if (!valeur)
                mot = ~mot;
            mot >>= unsigned(x) % 64;
            // The match may lie past `fin`, even in the padding at the end of the row, hence the
            // cap.
            if (mot)
                return std::min(fin, x + std::countr_zero(mot));
            x = (x / 64 + 1) * 64;
        }
        return fin;
    }

private:
    const std::uint64_t* Ligne(int y) const { return bits_.data() + mots_ * std::size_t(y); }
    std::uint64_t* Ligne(int y) { return bits_.data() + mots_ * std::size_t(y); }

    std::size_t mots_;
    std::vector<std::uint64_t> bits_;
};

// A run [debut, fin) of row y whose pixels were unpainted and not of the border colour.
struct Graine {
    int debut, fin, y;
};

} // namespace

void TuilesTouchees::Reinitialiser(int largeur, int hauteur, QRgb couleur) {
    largeur_ = std::max(largeur, 0);
    hauteur_ = std::max(hauteur, 0);
    // Rounded up so that a partial tile at the edge counts: a width of 100 gives two columns.
    colonnes_ = (largeur_ + cote - 1) / cote;
    lignes_ = (hauteur_ + cote - 1) / cote;
    touchees_.assign(std::size_t(colonnes_) * std::size_t(lignes_), 0);
    couleur_ = couleur;
}

void TuilesTouchees::Toucher(const QRect& zone) {
    // Before the first reset there is no uniform colour and the table is empty, so there is
    // nothing to mark.
    if (!couleur_)
        return;
    const QRect z = zone.intersected(QRect(0, 0, largeur_, hauteur_));
    if (z.isEmpty())
        return;
    // QRect's right and bottom are inclusive, hence `<=` and the + 1: columns 60 to 130 touch
    // tiles 0, 1 and 2. The clipping above keeps these indices inside the table.
    for (int l = z.top() / cote; l <= z.bottom() / cote; ++l)
        std::fill_n(touchees_.begin() + std::ptrdiff_t(l) * colonnes_ + z.left() / cote,
                    z.right() / cote - z.left() / cote + 1, std::uint8_t(1));
}

void RemplirZone(QImage& image, int x, int y, QRgb bordure, QRgb nouvelle,
                 const TuilesTouchees* tuiles) {
    if (image.depth() != 32 || x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    const int largeur = image.width();
    const int hauteur = image.height();
    const std::uint32_t cible = bordure & masqueRvb;
    const auto ligne = [&](int ly) {
        return reinterpret_cast<std::uint32_t*>(image.scanLine(ly));
    };
    if ((ligne(y)[x] & masqueRvb) == cible)
        return;
    // Skipping a tile is right only if it already holds the fill colour and cannot contain a
    // border; otherwise the map is ignored. The map is not updated here, so a caller that fills
    // with another colour must report the change through Toucher before relying on the map again.
    if (tuiles &&
        (!tuiles->Uniforme() || *tuiles->Uniforme() != nouvelle || (nouvelle & masqueRvb) == cible))
        tuiles = nullptr;
    const auto parLigne = [&](int ly) {
        return LigneTuilee{tuiles, ly / TuilesTouchees::cote};
    };

    // The colour cannot tell which pixels were visited, since some may hold `nouvelle` before the
    // fill. Without these bits, two neighbouring spans of that colour would keep pushing each
    // other.
    Marques marques(largeur, hauteur);
    std::vector<Graine> pile{{x, x + 1, y}};
    while (!pile.empty()) {
        const Graine g = pile.back();
        pile.pop_back();
        // A painted span runs from border to border, so a run painted since it was found has
        // its first pixel painted.
        if (marques.Marque(g.debut, g.y))
            continue;
        std::uint32_t* pixels = ligne(g.y);
        const LigneTuilee l = parLigne(g.y);
        // The seed's own run is known to hold no border, so both scans start just outside it.
        const int gauche = l.BordurePrecedente(pixels, g.debut - 1, 0, cible) + 1;
        const int droite = l.ProchaineBordure(pixels, g.fin, largeur, cible);
        l.Peindre(pixels, gauche, droite, std::uint32_t(nouvelle));
        marques.MarquerPlage(g.y, gauche, droite);

        // The runs of unpainted, non-border pixels above and below the span.
        for (const int voisine : {g.y + 1, g.y - 1}) {
            if (voisine < 0 || voisine >= hauteur)
                continue;
            const std::uint32_t* autre = ligne(voisine);
            // The search keeps to the columns of the span, so pixels that touch only at a corner
            // are not joined.
            int cx = gauche;
            while (cx < droite) {
                cx = marques.Prochaine(voisine, cx, droite, false);
                if (cx >= droite)
                    break;
                if ((autre[cx] & masqueRvb) == cible) {
                    ++cx;
                    continue;
                }
                // A run ends at the first painted pixel or the first border, whichever comes
                // first. With columns 10 to 29 unpainted and a border at 20, the seeds are [10,
                // 20) and [21, 30).
                const int finMarque = marques.Prochaine(voisine, cx, droite, true);
                const int fin = parLigne(voisine).ProchaineBordure(autre, cx, finMarque, cible);
                pile.push_back({cx, fin, voisine});
                cx = fin;
            }
        }
    }
}
