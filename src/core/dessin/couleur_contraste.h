#pragma once

#include "core/dessin/description_dessin.h"

// A text colour readable on the colour c, compared as a whole integer: the complement for
// colours above 0xA5A5A4 or below 0x5A5A5B, else white below 0x808080 and black from there.
[[nodiscard]] Couleur CouleurContraste(Couleur c);
