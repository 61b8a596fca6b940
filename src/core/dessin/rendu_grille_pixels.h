#pragma once

// The grid resolved pixel by pixel from one item drawn apart: the way of dense grids on any
// area, and of items too large to be measured column by column.
#include "core/dessin/rendu_grille_plages.h"

namespace grille {

// Each pixel of the grid's area takes the colour of the last item (in drawing order) that
// covers it, read from the item drawn apart on tiles as the pixels need them. For a convex
// item, whose rows and columns are covered on one stretch each, the search runs over the rows
// of the grid when a handful of them can reach the pixel, else over the columns. The canvas
// must be a raster.
void PixelParPixel(Canevas& canevas, const GrilleMotifs& g, Plage colonnes, Plage lignes,
                   const DessinMotif& dessiner);

} // namespace grille
