/*
 * Turns a figure kind, its sizes and a count into drawing calls: stripes, one centred figure, or a
 * square grid of figures or text. For repeated items, a pitch is computed with checked arithmetic,
 * the columns and rows that stay within 32 bits are counted, and DessinerGrille receives one
 * item's extent with a callback that draws it. The extent must enclose what the callback paints,
 * since the grid uses it to decide which items can be skipped. When the count is cut short by an
 * overflow, the part before it is drawn first and DepassementCalcul is thrown afterwards.
 */
#include "core/dessin/rendu_figures.h"

#include "core/dessin/calcul_verifie.h"
#include "core/dessin/rendu_grille.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace calcul;

namespace {

// Height over width of the taller kinds: d = 100 gives h = 135.
constexpr double rapportHauteur = 1.35;

using Sommets = std::vector<std::array<std::int64_t, 2>>;

// Rows that a convex shape, outlined with a pen reaching `portee`, may touch in column u: the
// rows within `portee` of the shape, whose top and bottom at x are haut(x) and bas(x) for x in
// [xMin, xMax]. The top of that band is the minimum of a convex function of x (the shape's top
// minus the height of the pen's disc), found by ternary search; the bottom likewise.
template <typename Haut, typename Bas>
std::function<std::pair<std::int64_t, std::int64_t>(std::int64_t)>
LignesDeForme(double xMin, double xMax, Haut haut, Bas bas, std::int64_t portee) {
    // Captures by value, because the returned function is kept in the grid and outlives this call.
    return [=](std::int64_t u) {
        const double r = double(portee);
        // Only the part of the shape within the pen's reach sideways can mark column u. With a
        // shape over [0, 10] and a reach of 3, u = 12 searches [9, 10], while u = 14 gives a = 11
        // > b = 10, so the pair {1, 0} reports no rows.
        const double a = std::max(double(u) - r, xMin), b = std::min(double(u) + r, xMax);
        if (a > b)
            return std::pair<std::int64_t, std::int64_t>{1, 0};
        const auto disque = [&](double x) {
            const double dx = double(u) - x;
            // At the ends of the interval rounding can make the difference slightly negative,
            // which would turn the root into NaN.
            return std::sqrt(std::max(0.0, r * r - dx * dx));
        };
        const auto extreme = [&](auto&& f) { // minimum of a convex f over [a, b]
            double g = a, d = b;
            // Each turn drops a third of the interval that cannot hold the minimum, which is valid
            // only for a convex f. The turn count bounds the loop even if the width never gets
            // under the tolerance.
            for (int i = 0; i < 60 && d - g > 1e-6; ++i) {
                const double m1 = g + (d - g) / 3, m2 = d - (d - g) / 3;
                if (f(m1) <= f(m2))
                    d = m2;
                else
                    g = m1;
            }
            // The ends are tested too, as the minimum may lie exactly on one of them and the
            // search only approaches it.
            return std::min({f(a), f(b), f((g + d) / 2)});
        };
        const double dessus = extreme([&](double x) { return haut(x) - disque(x); });
        // The lower edge plus the disc is concave, so its negation is convex and the same search
        // yields the maximum.
        const double dessous = -extreme([&](double x) { return -(bas(x) + disque(x)); });
        // Rounds outwards and adds two rows on each side, so the band errs towards too many rows
        // rather than too few.
        return std::pair{std::int64_t(std::floor(dessus)) - 2,
                         std::int64_t(std::ceil(dessous)) + 2};
    };
}

std::function<std::pair<std::int64_t, std::int64_t>(std::int64_t)>
LignesDePolygone(Sommets sommets, std::int64_t portee) {
    // Starts as a reversed range, so the first vertex sets both ends.
    double xMin = HUGE_VAL, xMax = -HUGE_VAL;
    for (const auto& p : sommets) {
        xMin = std::min(xMin, double(p[0]));
        xMax = std::max(xMax, double(p[0]));
    }
    // Top and bottom of the polygon at x: the extreme heights of the edges over x.
    const auto hauteurs = [sommets](double x) {
        double haut = HUGE_VAL, bas = -HUGE_VAL;
        for (std::size_t i = 0; i < sommets.size(); ++i) {
            const auto& p = sommets[i];
            // The modulo joins the last vertex back to the first, closing the outline.
            const auto& q = sommets[(i + 1) % sommets.size()];
            const double px = double(p[0]), py = double(p[1]), qx = double(q[0]), qy = double(q[1]);
            if (x < std::min(px, qx) || x > std::max(px, qx))
                continue;
            // A vertical edge would divide by zero below; it covers all heights between its ends,
            // so both count.
            if (px == qx) {
                haut = std::min({haut, py, qy});
                bas = std::max({bas, py, qy});
            } else {
                // Linear interpolation along the edge. For the diamond (0, 6), (5, 0), (10, 6),
                // (5, 13) at x = 2, the upper edge gives 6 − 6 × 2 / 5 = 3.6 and the lower one
                // 8.8.
                const double y = py + (qy - py) * (x - px) / (qx - px);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
        }
        return std::pair{haut, bas};
    };
    return LignesDeForme(
        xMin, xMax, [hauteurs](double x) { return hauteurs(x).first; },
        [hauteurs](double x) { return hauteurs(x).second; }, portee);
}

// The same for the ellipse inscribed in the box from (0, 0) to (largeur, hauteur).
std::function<std::pair<std::int64_t, std::int64_t>(std::int64_t)>
LignesDEllipse(std::int64_t largeur, std::int64_t hauteur, std::int64_t portee) {
    // A negative size puts the box on the other side of the origin; ordering the ends keeps both
    // radii at zero or more.
    const double g = double(std::min<std::int64_t>(0, largeur)),
                 d = double(std::max<std::int64_t>(0, largeur));
    const double h = double(std::min<std::int64_t>(0, hauteur)),
                 b = double(std::max<std::int64_t>(0, hauteur));
    const double cx = (g + d) / 2, cy = (h + b) / 2, rx = (d - g) / 2, ry = (b - h) / 2;
    // Half the ellipse's height at x. A 10 × 20 box at x = 8 has t = 3 / 5 = 0.6, hence 10 × 0.8 =
    // 8, and covers rows 2 to 18. A box of zero width takes t = 0, its full height, instead of
    // dividing by zero.
    const auto demi = [=](double x) {
        const double t = rx > 0 ? (x - cx) / rx : 0;
        return ry * std::sqrt(std::max(0.0, 1 - t * t));
    };
    return LignesDeForme(
        g, d, [=](double x) { return cy - demi(x); }, [=](double x) { return cy + demi(x); },
        portee);
}

// Bounds of an item drawn from points relative to its origin, widened by the pen's reach.
void Etendre(GrilleMotifs& g, const Canevas& canevas, const Sommets& points, bool ellipse = false) {
    g.gauche = g.haut = INT64_MAX;
    g.droite = g.bas = INT64_MIN;
    for (const auto& p : points) {
        g.gauche = std::min(g.gauche, p[0]);
        g.droite = std::max(g.droite, p[0]);
        g.haut = std::min(g.haut, p[1]);
        g.bas = std::max(g.bas, p[1]);
    }
    const int portee = canevas.PorteePlume();
    g.gauche -= portee;
    g.haut -= portee;
    // The extra one makes the right and bottom bounds exclusive, as GrilleMotifs expects: points
    // from 0 to 10 with a reach of 2 give [−2, 13).
    g.droite += portee + 1;
    g.bas += portee + 1;
    // For an ellipse, points[1] must be the corner opposite the origin, the only point read here.
    // A polygon must be convex, both for the search in LignesDeForme and for the grid, which
    // treats an item with both functions as convex.
    g.lignesDeColonne = ellipse ? LignesDEllipse(points[1][0], points[1][1], portee)
                                : LignesDePolygone(points, portee);
    // Swapping x and y lets the same row computation answer for the columns of a row.
    Sommets transposes;
    for (const auto& p : points)
        transposes.push_back({p[1], p[0]});
    g.colonnesDeLigne = ellipse ? LignesDEllipse(points[1][1], points[1][0], portee)
                                : LignesDePolygone(transposes, portee);
}

// The span borrows the list's storage, which lasts only for the duration of the call.
void Polygone(Canevas& canevas, std::initializer_list<QPoint> points) {
    canevas.Polygone(std::span<const QPoint>(points.begin(), points.size()));
}

// Draws the grid's columns [0, colonnesSures) completely, or the first lignesSures rows of
// column 0 when a row overflows first, then throws where the drawing met the overflow.
void DessinerPuisArreter(Canevas& canevas, GrilleMotifs g, std::int64_t n,
                         std::int64_t colonnesSures, std::int64_t lignesSures,
                         const DessinMotif& dessiner) {
    bool arret;
    // Drawing goes down each column in turn, so an overflowing row is met in column 0, before any
    // overflowing column after it. With n = 5, 3 safe columns and 2 safe rows, two items of column
    // 0 are drawn; with all 5 rows safe, columns 0 to 2 are drawn whole.
    if (lignesSures < n) {
        // If column 0 itself overflows, not even its first item is drawn.
        g.colonnes = colonnesSures > 0 ? 1 : 0;
        g.lignes = lignesSures;
        arret = true;
    } else {
        g.colonnes = colonnesSures;
        g.lignes = n;
        arret = colonnesSures < n;
    }
    DessinerGrille(canevas, g, dessiner);
    if (arret)
        throw DepassementCalcul{};
}

void DessinerRayures(Canevas& canevas, bool verticales, const MesuresFigures& m) {
    const int n = m.nombre;
    // Half the pitch, taken from the width for both orientations: 90 wide with 5 stripes gives 90
    // / 9 = 10, so a stripe starts every 20. The divisor is odd, hence never 0. Computed before
    // the test on n, so an overflow in 2n − 1 throws even for a negative count.
    const int s = Div(m.largeur, Moins(Fois(2, n), 1));
    if (n <= 0)
        return;
    const int d = m.d, largeur = m.largeur, hauteur = m.hauteur;
    // Number of leading stripes whose far edge, 2 × i × s + d, still fits in 32 bits.
    const std::int64_t sures = PremierEnDepassement(
        n, [&](std::int64_t i) { return SansDepassement([&] { Plus(Fois(Fois(2, i), s), d); }); });
    GrilleMotifs g;
    if (verticales) {
        // Widened before doubling, since 2 × s may not fit in an int.
        g.pasX = 2 * std::int64_t(s);
        g.colonnes = sures;
        g.lignes = 1;
        Etendre(g, canevas, {{0, 0}, {d, 0}, {d, hauteur}, {0, hauteur}});
    } else {
        g.pasY = 2 * std::int64_t(s);
        g.colonnes = 1;
        g.lignes = sures;
        Etendre(g, canevas, {{0, 0}, {largeur, 0}, {largeur, d}, {0, d}});
    }
    // The plain additions rely on the check that produced `sures`.
    DessinerGrille(canevas, g, [=](Canevas& c, int x, int y) {
        if (verticales)
            Polygone(c, {{x, 0}, {x + d, 0}, {x + d, hauteur}, {x, hauteur}});
        else
            Polygone(c, {{0, y}, {largeur, y}, {largeur, y + d}, {0, y + d}});
    });
    if (sures < n)
        throw DepassementCalcul{};
}

void DessinerFigureCentree(Canevas& canevas, int type, const MesuresFigures& m) {
    const int d = m.d, h = m.h;
    // Half the leftover space goes before the figure: 100 wide with d = 30 gives x = 35, and a
    // figure larger than the device starts at a negative x. These positions are all computed
    // before the switch, so an overflow in one stops every kind, even those that don't use it.
    const int x = Div(Moins(m.largeur, d), 2);
    const int y = Div(Moins(m.hauteur, d), 2);
    const int yh = Div(Moins(m.hauteur, h), 2);
    const int cx = Div(m.largeur, 2);
    const int cy = Div(m.hauteur, 2);
    switch (type) {
    case Carres:
        Polygone(canevas, {{x, y}, {Plus(x, d), y}, {Plus(x, d), Plus(y, d)}, {x, Plus(y, d)}});
        break;
    case Rectangles:
        Polygone(canevas, {{x, yh}, {Plus(x, d), yh}, {Plus(x, d), Plus(yh, h)}, {x, Plus(yh, h)}});
        break;
    case Cercles:
        canevas.Ellipse(x, y, Plus(x, d), Plus(y, d));
        break;
    case Ellipses:
        canevas.Ellipse(x, yh, Plus(x, d), Plus(yh, h));
        break;
    case Losanges:
        Polygone(canevas, {{x, cy}, {cx, yh}, {Plus(x, d), cy}, {cx, Plus(yh, h)}});
        break;
    case Triangles: {
        // The base lies d / 4 below the middle and the apex d / 2 above it. A height of 100 with d
        // = 40 gives yb = 240 / 4 = 60 and y = 30, so the triangle is 30 high.
        const int yb = Div(Plus(Fois(2, m.hauteur), d), 4);
        Polygone(canevas, {{x, yb}, {cx, y}, {Plus(x, d), yb}});
        break;
    }
    default:
        break;
    }
}

// True when every coordinate of a figure in column c fits in 32 bits.
bool ColonneSure(int pasX, const MesuresFigures& m, std::int64_t c) {
    // The sums are discarded: they are evaluated only to see whether one overflows.
    return SansDepassement([&] {
        const int x = Fois(pasX, c);
        Plus(x, m.d);
        Plus(x, m.d2);
    });
}

// True when every coordinate of a figure of kind `type` in row r fits in 32 bits.
bool LigneSure(int type, int pasY, const MesuresFigures& m, std::int64_t r) {
    return SansDepassement([&] {
        const int y = Fois(pasY, r);
        switch (type) {
        case Carres:
        case Cercles:
            Plus(y, m.d);
            break;
        case Rectangles:
        case Ellipses:
            Plus(y, m.h);
            break;
        case Losanges:
            Plus(y, m.h2);
            Plus(y, m.h);
            break;
        // Triangles end at their base, h2 below the origin, so h plays no part.
        default:
            Plus(y, m.h2);
            break;
        }
    });
}

// The extent of one figure of kind `type` around its origin, set on the grid.
void EtendreAuxFigures(GrilleMotifs& g, const Canevas& canevas, int type, const MesuresFigures& m) {
    const int d = m.d, d2 = m.d2, h = m.h, h2 = m.h2;
    // These outlines must stay in step with DessinerFigure: a figure reaching past its extent
    // could be skipped or cut.
    switch (type) {
    case Carres:
        Etendre(g, canevas, {{0, 0}, {d, 0}, {d, d}, {0, d}});
        break;
    case Rectangles:
        Etendre(g, canevas, {{0, 0}, {d, 0}, {d, h}, {0, h}});
        break;
    case Cercles:
        Etendre(g, canevas, {{0, 0}, {d, d}}, true);
        break;
    case Ellipses:
        Etendre(g, canevas, {{0, 0}, {d, h}}, true);
        break;
    case Losanges:
        Etendre(g, canevas, {{0, h2}, {d2, 0}, {d, h2}, {d2, h}});
        break;
    default:
        Etendre(g, canevas, {{0, h2}, {d2, 0}, {d, h2}});
        break;
    }
}

// One figure of kind `type` with its origin at (x, y).
void DessinerFigure(Canevas& c, int type, const MesuresFigures& m, int x, int y) {
    const int d = m.d, d2 = m.d2, h = m.h, h2 = m.h2;
    switch (type) {
    case Carres:
        Polygone(c, {{x, y}, {x + d, y}, {x + d, y + d}, {x, y + d}});
        break;
    case Rectangles:
        Polygone(c, {{x, y}, {x + d, y}, {x + d, y + h}, {x, y + h}});
        break;
    case Cercles:
        c.Ellipse(x, y, x + d, y + d);
        break;
    case Ellipses:
        c.Ellipse(x, y, x + d, y + h);
        break;
    case Losanges:
        Polygone(c, {{x, y + h2}, {x + d2, y}, {x + d, y + h2}, {x + d2, y + h}});
        break;
    default:
        Polygone(c, {{x, y + h2}, {x + d2, y}, {x + d, y + h2}});
        break;
    }
}

void DessinerGrilleFigures(Canevas& canevas, int type, const MesuresFigures& m) {
    const int n = m.nombre;
    // The gap that spreads n figures over the width: 100 wide, n = 6 and d = 10 give 40 / 5 = 8, a
    // pitch of 18 and a last figure ending at 100. It goes negative when they don't fit: n = 11
    // and d = 20 give −12, a pitch of 8 and overlapping figures. DessinerFigures sends a count of
    // 1 elsewhere, which keeps the divisor from being 0.
    const int ecart = Div(Moins(m.largeur, Fois(n, m.d)), Moins(n, 1));
    if (n <= 0)
        return;
    const bool rangeesEnH = type == Losanges || type == Triangles;
    const int pasX = Plus(m.d, ecart);
    // Diamonds and triangles step down by h plus the gap; the other kinds reuse the column pitch.
    const int pasY = rangeesEnH ? Plus(m.h, ecart) : pasX;
    GrilleMotifs g;
    g.pasX = pasX;
    g.pasY = pasY;
    EtendreAuxFigures(g, canevas, type, m);
    // Every coordinate of a figure, checked: those that depend on the column, then the row.
    DessinerPuisArreter(
        canevas, g, n,
        PremierEnDepassement(n, [&](std::int64_t c) { return ColonneSure(pasX, m, c); }),
        PremierEnDepassement(n, [&](std::int64_t r) { return LigneSure(type, pasY, m, r); }),
        [type, m](Canevas& c, int x, int y) { DessinerFigure(c, type, m, x, y); });
}

} // namespace

MesuresFigures MesurerFigures(int largeur, int hauteur, int d, int nombre) {
    MesuresFigures m;
    m.largeur = largeur;
    m.hauteur = hauteur;
    m.d = d;
    m.d2 = Div(d, 2);
    m.h = Tronque(rapportHauteur * d);
    m.h2 = Tronque(rapportHauteur * d / 2);
    m.nombre = nombre;
    return m;
}

void DessinerFigures(Canevas& canevas, int typeDessin, const MesuresFigures& m) {
    switch (typeDessin) {
    case RayuresVerticales:
    case RayuresHorizontales:
        DessinerRayures(canevas, typeDessin == RayuresVerticales, m);
        break;
    case Carres:
    case Rectangles:
    case Cercles:
    case Ellipses:
    case Losanges:
    case Triangles:
        // A single figure has no neighbour to space from, and the grid's gap would divide by n − 1
        // = 0.
        if (m.nombre == 1)
            DessinerFigureCentree(canevas, typeDessin, m);
        else
            DessinerGrilleFigures(canevas, typeDessin, m);
        break;
    default:
        break;
    }
}

void DessinerGrilleTexte(Canevas& canevas, const QString& texte, int largeur, int nombre,
                         int decalageHorizontal, int decalageVertical) {
    const int s = Div(largeur, Moins(Fois(2, nombre), 1));
    if (nombre <= 0)
        return;
    const int dh = decalageHorizontal, dv = decalageVertical;
    const auto colonneSure = [&](std::int64_t c) {
        return SansDepassement([&] { Plus(Fois(Fois(2, c), s), dh); });
    };
    // The vertical shift is subtracted because it moves the text up while rows grow downwards.
    const auto ligneSure = [&](std::int64_t r) {
        return SansDepassement([&] { Moins(Fois(Fois(2, r), s), dv); });
    };
    GrilleMotifs g;
    g.origineX = dh;
    // Widened before the sign change, as negating the smallest int would overflow.
    g.origineY = -std::int64_t(dv);
    g.pasX = g.pasY = 2 * std::int64_t(s);
    // QRect's right and bottom are the last pixels inside, so one is added for exclusive bounds.
    // The functions for rows and columns stay unset, as text isn't one convex shape.
    const QRect e = canevas.EtendueTexte(texte);
    g.gauche = e.left();
    g.haut = e.top();
    g.droite = std::int64_t(e.right()) + 1;
    g.bas = std::int64_t(e.bottom()) + 1;
    DessinerPuisArreter(canevas, g, nombre, PremierEnDepassement(nombre, colonneSure),
                        PremierEnDepassement(nombre, ligneSure),
                        [texte](Canevas& c, int x, int y) { c.EcrireTexte(x, y, texte); });
}
