#pragma once

#include "core/dessin/canevas.h"

#include <QString>

// Geometry shared by the screen renderer and the printer page: the eight figure kinds and the
// glyph pattern, drawn with the canvas's current pen, brush and font. Both throw
// DepassementCalcul (calcul_verifie.h) where the checked 32-bit arithmetic overflows,
// after drawing what comes before that point.

// Sizes of one figure drawing: the device size (W, H), the figure size d and its derived
// d2 = d / 2, h = 1.35 × d, h2 = 1.35 × d / 2, and the count N.
struct MesuresFigures {
    int largeur = 0;
    int hauteur = 0;
    int d = 0;
    int d2 = 0;
    int h = 0;
    int h2 = 0;
    int nombre = 0;
};

// Computes d2, h and h2 from d (throws when they overflow).
MesuresFigures MesurerFigures(int largeur, int hauteur, int d, int nombre);

// Kinds 1..8: stripes, one centred figure, or an N × N grid. Other kinds draw nothing.
void DessinerFigures(Canevas& canevas, int typeDessin, const MesuresFigures& m);

// An N × N grid of the text, with a step of 2 × (W / (2N − 1)) across and down, moved right by
// decalageHorizontal and up by decalageVertical. Nothing when N is 0 or less.
void DessinerGrilleTexte(Canevas& canevas, const QString& texte, int largeur, int nombre,
                         int decalageHorizontal, int decalageVertical);
