#pragma once

// The grid resolved row by row from the item's columns, with repeated rows and stretches
// copied: the fast way of dense grids on an untouched area.
#include "core/dessin/rendu_grille_plages.h"

namespace grille {

// Each pixel of the grid's area takes the colour of the last item that covers it, found row
// by row: for every column of the item drawn apart, the last row of items covering the
// canvas row gives that column's colour (kept blocks and counters, no division per pixel);
// then, for every pixel, the last column of items whose colour there is not empty, found
// through a table of the next non-empty column one pitch on. Rows and stretches of a row
// where the grid repeats (all their candidate items inside the grid) are copied one pitch
// back. False when the grid's area was drawn on before (the copies need one background
// colour) or the item is too large to measure here; nothing is drawn then. The canvas must be
// a raster.
bool ResoudreParLignes(Canevas& canevas, const GrilleMotifs& g, Plage colonnes, Plage lignes,
                       const DessinMotif& dessiner);

} // namespace grille
