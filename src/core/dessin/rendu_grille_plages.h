#pragma once

// What the grid renderers share: floor and ceiling division, the ranges of indices whose items
// reach an area, and the area the grid's items can cover on the canvas.
#include "core/dessin/rendu_grille.h"

#include <QRect>

#include <algorithm>
#include <cstdint>

namespace grille {

inline std::int64_t DivisionPlancher(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

inline std::int64_t DivisionPlafond(std::int64_t a, std::int64_t b) {
    return -DivisionPlancher(-a, b);
}

// Indices i in [0, n) (or within [premier, dernier]) such that pas × i lies in [a, b].
struct Plage {
    std::int64_t premier = 0;
    std::int64_t dernier = -1;
    bool Vide() const { return premier > dernier; }
    std::int64_t Taille() const { return Vide() ? 0 : dernier - premier + 1; }
};

inline Plage IndicesDans(std::int64_t pas, std::int64_t a, std::int64_t b, Plage permis) {
    if (permis.Vide() || a > b)
        return {};
    Plage p;
    if (pas == 0) {
        // Every index lands in the same place: the last one stands for all.
        if (a <= 0 && 0 <= b)
            p = {permis.dernier, permis.dernier};
        return p;
    }
    if (pas > 0)
        p = {DivisionPlafond(a, pas), DivisionPlancher(b, pas)};
    else
        p = {DivisionPlafond(b, pas), DivisionPlancher(a, pas)};
    p.premier = std::max(p.premier, permis.premier);
    p.dernier = std::min(p.dernier, permis.dernier);
    return p;
}

// Indices whose item, spanning [origine + pas × i + debut, origine + pas × i + fin), meets
// [0, taille).
inline Plage IndicesVisibles(std::int64_t origine, std::int64_t pas, std::int64_t n,
                             std::int64_t debut, std::int64_t fin, std::int64_t taille) {
    if (n <= 0)
        return {};
    return IndicesDans(pas, 1 - origine - fin, taille - 1 - origine - debut, {0, n - 1});
}

// Where the grid's items stand: the range of their origins (xMin..xMax, yMin..yMax) and the
// area of the raster they can cover (xDebut..xFin, yDebut..yFin, ends excluded; empty when
// xDebut >= xFin or yDebut >= yFin).
struct ZoneGrille {
    std::int64_t xMin, xMax, yMin, yMax;
    std::int64_t xDebut, xFin, yDebut, yFin;

    bool Vide() const { return xDebut >= xFin || yDebut >= yFin; }
    QRect Rectangle() const {
        return QRect(int(xDebut), int(yDebut), int(xFin - xDebut), int(yFin - yDebut));
    }
};

inline ZoneGrille MesurerZone(const Canevas& canevas, const GrilleMotifs& g, Plage colonnes,
                              Plage lignes) {
    ZoneGrille z{};
    z.xMin = g.origineX + std::min(g.pasX * colonnes.premier, g.pasX * colonnes.dernier);
    z.xMax = g.origineX + std::max(g.pasX * colonnes.premier, g.pasX * colonnes.dernier);
    z.yMin = g.origineY + std::min(g.pasY * lignes.premier, g.pasY * lignes.dernier);
    z.yMax = g.origineY + std::max(g.pasY * lignes.premier, g.pasY * lignes.dernier);
    z.xDebut = std::max<std::int64_t>(0, z.xMin + g.gauche);
    z.xFin = std::min<std::int64_t>(canevas.Largeur(), z.xMax + g.droite);
    z.yDebut = std::max<std::int64_t>(0, z.yMin + g.haut);
    z.yFin = std::min<std::int64_t>(canevas.Hauteur(), z.yMax + g.bas);
    return z;
}

// The item's offsets from its origin that can land on the area of the zone:
// [uDebut, uFin) × [vDebut, vFin).
struct DecalagesUtiles {
    std::int64_t uDebut, uFin, vDebut, vFin;

    bool Vide() const { return uDebut >= uFin || vDebut >= vFin; }
};

inline DecalagesUtiles MesurerDecalages(const GrilleMotifs& g, const ZoneGrille& z) {
    return {std::max(g.gauche, z.xDebut - z.xMax), std::min(g.droite, z.xFin - z.xMin),
            std::max(g.haut, z.yDebut - z.yMax), std::min(g.bas, z.yFin - z.yMin)};
}

} // namespace grille
