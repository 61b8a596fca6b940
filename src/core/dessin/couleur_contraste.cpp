#include "core/dessin/couleur_contraste.h"

#include <cstdint>

Couleur CouleurContraste(Couleur c) {
    if (c > 0xA5A5A4 || c < 0x5A5A5B) {
        // Unsigned so that the odd values of an empty memory entry (-1) cannot overflow; only
        // the low 24 bits are ever drawn.
        return static_cast<Couleur>(0xFFFFFFu - static_cast<std::uint32_t>(c));
    }
    return c < 0x808080 ? 0xFFFFFF : 0x000000;
}
