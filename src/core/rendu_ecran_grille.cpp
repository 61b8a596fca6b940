/*
 * Draws one item repeated over a grid of columns and rows. The grid is first cut down to the
 * columns and rows whose extent meets the canvas. What remains goes to one of two painters: one
 * calls the drawing function item by item, the other finds the topmost item for each pixel and
 * reads its colour from tiles. Both follow the same stacking order, by column and then by row, so
 * a change of order in one must be made in the other.
 */
#include "rendu_ecran_grille.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// C++ division drops the fraction towards zero, so an inexact quotient of operands with opposite
// signs is lowered by one: -7 / 2 gives -3, then -4. b must not be zero.
std::int64_t DivisionPlancher(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::int64_t DivisionPlafond(std::int64_t a, std::int64_t b) {
    return -DivisionPlancher(-a, b);
}

// Indices i in [0, n) (or within [premier, dernier]) such that pas × i lies in [a, b].
struct Plage {
    std::int64_t premier = 0;
    std::int64_t dernier = -1;
    bool Vide() const { return premier > dernier; }
    std::int64_t Taille() const { return Vide() ? 0 : dernier - premier + 1; }
};

// Divides both ends of [a, b] by the step, rounding inwards, then clips to permis: a step of 10
// over [-5, 25] gives indices 0 to 2.
Plage IndicesDans(std::int64_t pas, std::int64_t a, std::int64_t b, Plage permis) {
    if (permis.Vide() || a > b)
        return {};
    Plage p;
    if (pas == 0) {
        // Every index lands in the same place: the last one stands for all.
        if (a <= 0 && 0 <= b)
            p = {permis.dernier, permis.dernier};
        return p;
    }
    // A negative step reverses the inequality, so the ends trade places: a step of -10 over [5,
    // 25] gives -2 to -1, that is 20 and 10.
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
Plage IndicesVisibles(std::int64_t origine, std::int64_t pas, std::int64_t n, std::int64_t debut,
                      std::int64_t fin, std::int64_t taille) {
    if (n <= 0)
        return {};
    // An item is visible when its end is at least 1 and its start at most taille - 1. With origin
    // 0, step 10, an extent of -5 to 5 and a size of 100, the interval is [-4, 104] and indices 0
    // to 10 remain.
    return IndicesDans(pas, 1 - origine - fin, taille - 1 - origine - debut, {0, n - 1});
}

void MotifParMotif(Canevas& canevas, const GrilleMotifs& g, Plage colonnes, Plage lignes,
                   const DessinMotif& dessiner) {
    // Later items cover earlier ones, so this nesting decides which item ends on top: the highest
    // column, then the highest row.
    for (std::int64_t c = colonnes.premier; c <= colonnes.dernier; ++c) {
        const std::int64_t x = g.origineX + g.pasX * c;
        for (std::int64_t r = lignes.premier; r <= lignes.dernier; ++r) {
            const std::int64_t y = g.origineY + g.pasY * r;
            // The drawing function takes int coordinates; an item whose 64-bit position does not
            // fit is skipped instead of being narrowed to a wrong place.
            if (x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN && y <= INT32_MAX)
                dessiner(canevas, int(x), int(y));
        }
    }
}

// One item drawn apart on transparent tiles, each tile drawn when a pixel first needs it.
class Empreinte {
public:
    Empreinte(const Canevas& modele, const DessinMotif& dessiner)
        : m_etat(modele.Etat())
        , m_dessiner(dessiner) {}

    // Colour of the item at offset (u, v) from its origin; alpha 0 where it draws nothing.
    QRgb Pixel(std::int64_t u, std::int64_t v) {
        // Flooring keeps offsets left of or above the origin in the right tile: u = -1 falls in
        // tile -1, at column -1 + 64 = 63.
        const std::int64_t tu = DivisionPlancher(u, cote), tv = DivisionPlancher(v, cote);
        if (!m_derniere || tu != m_tu || tv != m_tv) {
            m_derniere = &Tuile(tu, tv);
            m_tu = tu;
            m_tv = tv;
        }
        if (m_derniere->isNull())
            return 0;
        const auto* ligne =
            reinterpret_cast<const QRgb*>(m_derniere->constScanLine(int(v - tv * cote)));
        return ligne[u - tu * cote];
    }

private:
    static constexpr std::int64_t cote = 64;
    static constexpr std::size_t tuilesMax = 4096; // 64 MB

    const QImage& Tuile(std::int64_t tu, std::int64_t tv) {
        const std::pair<std::int64_t, std::int64_t> cle{tu, tv};
        if (const auto trouvee = m_tuiles.find(cle); trouvee != m_tuiles.end())
            return trouvee->second;
        // Emptying the map leaves m_derniere pointing at a destroyed tile until Pixel, the caller,
        // assigns it the returned one. Plain insertions do not move the images held by a std::map.
        if (m_tuiles.size() >= tuilesMax)
            m_tuiles.clear();
        QImage tuile(static_cast<int>(cote), static_cast<int>(cote),
                     QImage::Format_ARGB32_Premultiplied);
        const std::int64_t x = -tu * cote, y = -tv * cote;
        if (!tuile.isNull() && x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN &&
            y <= INT32_MAX) {
            tuile.fill(Qt::transparent);
            Canevas canevas(tuile);
            canevas.AppliquerEtat(m_etat);
            m_dessiner(canevas, int(x), int(y));
        } else {
            // The null image is stored too, so this tile is not tried again while it stays in the
            // map, and Pixel reads it as transparent.
            tuile = QImage();
        }
        return m_tuiles.emplace(cle, std::move(tuile)).first->second;
    }

    EtatCanevas m_etat;
    const DessinMotif& m_dessiner;
    std::map<std::pair<std::int64_t, std::int64_t>, QImage> m_tuiles;
    const QImage* m_derniere = nullptr;
    std::int64_t m_tu = 0, m_tv = 0;
};

// Each pixel of the grid's area takes the colour of the last item (in drawing order) that
// covers it, read from the item drawn apart.
void PixelParPixel(Canevas& canevas, const GrilleMotifs& g, Plage colonnes, Plage lignes,
                   const DessinMotif& dessiner) {
    const std::int64_t largeur = canevas.Largeur(), hauteur = canevas.Hauteur();
    // With a negative step the last column is the leftmost, hence the min and max: origin 100,
    // step -10 and columns 0 to 3 run from 70 to 100.
    const std::int64_t xMin =
        g.origineX + std::min(g.pasX * colonnes.premier, g.pasX * colonnes.dernier);
    const std::int64_t xMax =
        g.origineX + std::max(g.pasX * colonnes.premier, g.pasX * colonnes.dernier);
    const std::int64_t yMin =
        g.origineY + std::min(g.pasY * lignes.premier, g.pasY * lignes.dernier);
    const std::int64_t yMax =
        g.origineY + std::max(g.pasY * lignes.premier, g.pasY * lignes.dernier);
    const std::int64_t xDebut = std::max<std::int64_t>(0, xMin + g.gauche);
    const std::int64_t xFin = std::min<std::int64_t>(largeur, xMax + g.droite);
    const std::int64_t yDebut = std::max<std::int64_t>(0, yMin + g.haut);
    const std::int64_t yFin = std::min<std::int64_t>(hauteur, yMax + g.bas);
    Empreinte empreinte(canevas, dessiner);
    // Row bounds of the columns of an item that can land on the canvas, computed once each.
    const std::int64_t uDebut = std::max(g.gauche, xDebut - xMax);
    const std::int64_t uFin = std::min(g.droite, xFin - xMin);
    // Marks a column whose bounds have not been asked for yet. It is also an empty range, so a
    // column that really answers it is merely asked again.
    constexpr std::pair<std::int64_t, std::int64_t> inconnues{1, -1};
    std::vector<std::pair<std::int64_t, std::int64_t>> bornes;
    if (g.lignesDeColonne && uFin > uDebut && uFin - uDebut <= (std::int64_t(1) << 24))
        bornes.assign(std::size_t(uFin - uDebut), inconnues);
    const auto lignesDeColonne = [&](std::int64_t u) {
        if (!g.lignesDeColonne)
            return std::pair{g.haut, g.bas - 1};
        if (bornes.empty() || u < uDebut || u >= uFin)
            return g.lignesDeColonne(u);
        auto& b = bornes[std::size_t(u - uDebut)];
        if (b == inconnues)
            b = g.lignesDeColonne(u);
        return b;
    };
    canevas.TravaillerSurPixels(
        [&](QImage& raster) {
            for (std::int64_t y = yDebut; y < yFin; ++y) {
                auto* ligne = reinterpret_cast<QRgb*>(raster.scanLine(int(y)));
                const std::int64_t vy = y - g.origineY;
                for (std::int64_t x = xDebut; x < xFin; ++x) {
                    const std::int64_t ux = x - g.origineX;
                    // Column c covers the pixel when ux - pasX * c lies in [gauche, droite). With
                    // a step of 10, an extent of 0 to 15 and ux = 22, the products must lie in [8,
                    // 22], which leaves columns 1 and 2.
                    const Plage cs =
                        IndicesDans(g.pasX, ux - g.droite + 1, ux - g.gauche, colonnes);
                    bool trouve = false;
                    // Searches backwards from the last drawn item, so the first hit is the one on
                    // top and the rest can be skipped. A pixel that no item covers keeps its
                    // colour.
                    for (std::int64_t c = cs.dernier; c >= cs.premier && !trouve; --c) {
                        const std::int64_t u = ux - g.pasX * c;
                        const auto [premiere, derniere] = lignesDeColonne(u);
                        const std::int64_t haut = std::max(g.haut, premiere);
                        const std::int64_t bas = std::min(g.bas - 1, derniere);
                        const Plage rs = IndicesDans(g.pasY, vy - bas, vy - haut, lignes);
                        for (std::int64_t r = rs.dernier; r >= rs.premier; --r) {
                            const QRgb p = empreinte.Pixel(u, vy - g.pasY * r);
                            if (qAlpha(p) != 0) {
                                ligne[x] = p | 0xFF000000;
                                trouve = true;
                                break;
                            }
                        }
                    }
                }
            }
        },
        QRect(int(xDebut), int(yDebut), int(xFin - xDebut), int(yFin - yDebut)));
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
        const std::int64_t surface =
            std::min<std::int64_t>(g.droite - g.gauche, canevas.Largeur()) *
            std::min<std::int64_t>(g.bas - g.haut, canevas.Hauteur());
        const std::int64_t canevasEntier = std::int64_t(canevas.Largeur()) * canevas.Hauteur();
        // On a 1000 by 800 canvas the limit is 12,800,000 pixels: 5,000 items of 50 by 50
        // (12,500,000) are drawn one by one, while 6,000 (15,000,000) go pixel by pixel if there
        // is a raster.
        const bool peu =
            nombre <= 64 || (nombre <= 20000 && nombre * surface <= 16 * canevasEntier);
        methode =
            peu || !canevas.Raster() ? MethodeGrille::MotifParMotif : MethodeGrille::PixelParPixel;
    }
    // The pixel painter needs a raster, so an explicit request for it on a canvas without one
    // falls back to item by item.
    if (methode == MethodeGrille::PixelParPixel && canevas.Raster())
        PixelParPixel(canevas, g, colonnes, lignes, dessiner);
    else
        MotifParMotif(canevas, g, colonnes, lignes, dessiner);
}
