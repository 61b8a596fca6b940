#pragma once

#include "core/dessin/canevas.h"

#include <cstdint>
#include <functional>
#include <utility>

// Items repeated on a grid and drawn column by column (every row of column 0 from the top,
// then column 1, ...): item (c, r) has its origin at
// (origineX + pasX × c, origineY + pasY × r) for 0 <= c < colonnes and 0 <= r < lignes.
// [gauche, droite) × [haut, bas) holds every pixel that one item may touch, relative to its
// origin. Every origin of the grid must fit in 32 bits.
struct GrilleMotifs {
    std::int64_t origineX = 0;
    std::int64_t origineY = 0;
    std::int64_t pasX = 0;
    std::int64_t pasY = 0;
    std::int64_t colonnes = 0;
    std::int64_t lignes = 0;
    std::int64_t gauche = 0;
    std::int64_t haut = 0;
    std::int64_t droite = 0;
    std::int64_t bas = 0;
    // Optional, for large items: rows [first, second] that the item may touch in the column
    // at offset u from its origin (first > second when none). Without it, [haut, bas).
    std::function<std::pair<std::int64_t, std::int64_t>(std::int64_t u)> lignesDeColonne;
    // The same for the columns of row v. Given both, the item is taken as convex: each of its
    // rows and columns covered on one stretch.
    std::function<std::pair<std::int64_t, std::int64_t>(std::int64_t v)> colonnesDeLigne;
};

enum class MethodeGrille {
    Automatique,
    MotifParMotif, // each item that can touch the canvas, drawn in turn
    PixelParPixel, // one item drawn apart, each pixel taken from the last item covering it
    ParLignes,     // the same resolved row by row, repeated rows and stretches copied; falls
                   // back to PixelParPixel on a drawn-on area or for too large an item
};

// Draws one item with its origin at (x, y).
using DessinMotif = std::function<void(Canevas&, int x, int y)>;

// Draws the grid with the same result as drawing every item in order, in a time that follows
// the canvas size rather than the item count: items that cannot touch the canvas are skipped,
// items repeated in the same place (a pitch of 0) are drawn once, and dense grids, where
// thousands of items overlap, are resolved pixel by pixel from one item drawn apart, tile by
// tile as the pixels need it (on a raster; a page draws the items in turn).
void DessinerGrille(Canevas& canevas, const GrilleMotifs& grille, const DessinMotif& dessiner,
                    MethodeGrille methode = MethodeGrille::Automatique);
