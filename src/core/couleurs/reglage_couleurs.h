#pragma once

#include "core/dessin/description_dessin.h"

#include <QRect>
#include <QString>

#include <array>

// The arithmetic of the colour chooser: lightening, hexadecimal codes, swaps, which colour
// each swatch shows and where the swatches go. No widget here.

// One arrow step multiplies each channel by this factor.
inline constexpr double pasEclaircissement = 1.01;
// The arrows run from 0 to 255; at 127 a colour is its base.
inline constexpr int positionMin = 0;
inline constexpr int positionMax = 255;
inline constexpr int positionNeutre = 127;

// Each channel of `couleur` (blue bits 16..23, green 8..15, red 0..7) multiplied by `facteur`,
// rounded to the nearest integer (halves to the even neighbour) and limited to 0..255; the
// result is blue × 65536 + green × 256 + red. Bits above 23 are ignored.
[[nodiscard]] Couleur EclaircirCouleur(Couleur couleur, double facteur);

// The colour at arrow position `position` (brought within 0..255) from `base`:
// EclaircirCouleur(base, 1.01 ^ (position − 127)). Position 127 gives the base back.
[[nodiscard]] Couleur CouleurALaPosition(Couleur base, int position);

// The text of a hexadecimal field read as a colour: one or more hexadecimal digits (either
// case, nothing else, not even spaces) of a value up to FFFFFF. Anything else is black (0).
[[nodiscard]] Couleur LireCodeHexa(const QString& texte);

// The code shown for a colour: at least six upper-case hexadecimal digits, padded with zeros
// on the left. A value outside 0..FFFFFF (the -1 of an empty memory entry) shows its low 24
// bits, the colour it is drawn in, so that reading the code back gives that colour.
[[nodiscard]] QString CodeHexa(Couleur couleur);

// What the chooser keeps for each of its three colours besides the colour itself (which is the
// drawing description's): the base the arrows start from and the arrow position. Index 0 is
// colour 1.
struct ReglageCouleurs {
    std::array<Couleur, 3> bases{0, 0, 0};
    std::array<int, 3> positions{positionNeutre, positionNeutre, positionNeutre};

    bool operator==(const ReglageCouleurs&) const = default;
};

// couleur1, couleur2 or couleur3 of the description, for k = 1, 2, 3.
[[nodiscard]] Couleur& CouleurNumero(DescriptionDessin& description, int k);
[[nodiscard]] Couleur CouleurNumero(const DescriptionDessin& description, int k);

// Swaps colour k with colour k + 1 (k = 1 or 2): the colours, the bases and the positions.
void PermuterCouleurs(DescriptionDessin& description, ReglageCouleurs& reglage, int k);

// The colour number (1, 2 or 3) each swatch shows, Panel1 first: the large pair shows 1 and 2;
// the row of six (Panel3..Panel8) reads 1 2 1 2 1 2 with two colours, 1 2 3 1 2 3 with three.
[[nodiscard]] std::array<int, 8> CouleursDesPanneaux(bool deuxCouleurs);

// The window's title for two or three colours.
[[nodiscard]] QString TitreChoixCouleurs(bool deuxCouleurs);

// Where the swatches go in a window `largeur` × `hauteur` whose control strip at the bottom is
// `hauteurBandeau` high: the large pair (Panel1, Panel2) just above the strip, Trunc((hauteur −
// hauteurBandeau) / 2.5) high, Panel1 Trunc(largeur / 2) wide and Panel2 the rest; the row of
// six (Panel3..Panel8) fills the height left above it, Panel3..Panel7 Trunc(largeur / 6) wide
// and Panel8 the rest. Sizes never go below zero, however small the window.
struct DispositionPanneaux {
    std::array<QRect, 8> panneaux; // Panel1..Panel8
    QRect bandeau;
};
[[nodiscard]] DispositionPanneaux DisposerPanneaux(int largeur, int hauteur, int hauteurBandeau);
