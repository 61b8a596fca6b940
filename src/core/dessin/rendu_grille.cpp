/*
 * Draws a repeated item by the cheapest method that fits the canvas. The grid is first reduced to
 * the index ranges that can show, and nothing happens if either is empty. Sparse grids and
 * non-raster canvases are drawn item by item; dense rasters are resolved by rows, then by pixels
 * if that is refused.
 */
#include "core/dessin/rendu_grille.h"

#include "core/dessin/rendu_grille_lignes.h"
#include "core/dessin/rendu_grille_pixels.h"
#include "core/dessin/rendu_grille_plages.h"

#include <algorithm>

using namespace grille;

namespace {

void MotifParMotif(Canevas& canevas, const GrilleMotifs& g, Plage colonnes, Plage lignes,
                   const DessinMotif& dessiner) {
    // Columns outside, rows inside: later items must cover earlier ones in the grid's order.
    for (std::int64_t c = colonnes.premier; c <= colonnes.dernier; ++c) {
        const std::int64_t x = g.origineX + g.pasX * c;
        for (std::int64_t r = lignes.premier; r <= lignes.dernier; ++r) {
            const std::int64_t y = g.origineY + g.pasY * r;
            if (x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN && y <= INT32_MAX)
                dessiner(canevas, int(x), int(y));
        }
    }
}

} // namespace

void DessinerGrille(Canevas& canevas, const GrilleMotifs& g, const DessinMotif& dessiner,
                    MethodeGrille methode) {
    const Plage colonnes =
        IndicesVisibles(g.origineX, g.pasX, g.colonnes, g.gauche, g.droite, canevas.Largeur());
    const Plage lignes =
        IndicesVisibles(g.origineY, g.pasY, g.lignes, g.haut, g.bas, canevas.Hauteur());
    if (colonnes.Vide() || lignes.Vide())
        return;
    if (methode == MethodeGrille::Automatique) {
        // Item by item while the painted area stays within a few canvases.
        const std::int64_t nombre = colonnes.Taille() * lignes.Taille();
        // An item costs at most one canvas. On 800 × 600, 50 × 50 items are drawn in turn up to
        // 7,680,000 / 2,500 = 3,072 of them.
        const std::int64_t surface =
            std::min<std::int64_t>(g.droite - g.gauche, canevas.Largeur()) *
            std::min<std::int64_t>(g.bas - g.haut, canevas.Hauteur());
        const std::int64_t canevasEntier = std::int64_t(canevas.Largeur()) * canevas.Hauteur();
        const bool peu =
            nombre <= 64 || (nombre <= 20000 && nombre * surface <= 16 * canevasEntier);
        methode =
            peu || !canevas.Raster() ? MethodeGrille::MotifParMotif : MethodeGrille::ParLignes;
    }
    // A refusal comes before any pixel is written, so the next method starts from an unchanged
    // canvas.
    if (methode == MethodeGrille::ParLignes && canevas.Raster() &&
        ResoudreParLignes(canevas, g, colonnes, lignes, dessiner))
        return;
    if (methode != MethodeGrille::MotifParMotif && canevas.Raster())
        PixelParPixel(canevas, g, colonnes, lignes, dessiner);
    else
        MotifParMotif(canevas, g, colonnes, lignes, dessiner);
}
