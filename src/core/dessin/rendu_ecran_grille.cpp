#include "core/dessin/rendu_ecran_grille.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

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
    return IndicesDans(pas, 1 - origine - fin, taille - 1 - origine - debut, {0, n - 1});
}

void MotifParMotif(Canevas& canevas, const GrilleMotifs& g, Plage colonnes, Plage lignes,
                   const DessinMotif& dessiner) {
    for (std::int64_t c = colonnes.premier; c <= colonnes.dernier; ++c) {
        const std::int64_t x = g.origineX + g.pasX * c;
        for (std::int64_t r = lignes.premier; r <= lignes.dernier; ++r) {
            const std::int64_t y = g.origineY + g.pasY * r;
            if (x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN && y <= INT32_MAX)
                dessiner(canevas, int(x), int(y));
        }
    }
}

// One item drawn apart on transparent tiles, each tile drawn when a pixel first needs it.
class Empreinte {
public:
    Empreinte(const Canevas& modele, const DessinMotif& dessiner)
        : etat_(modele.Etat())
        , dessiner_(dessiner) {}

    // Colour of the item at offset (u, v) from its origin; alpha 0 where it draws nothing.
    QRgb Pixel(std::int64_t u, std::int64_t v) {
        const std::int64_t tu = DivisionPlancher(u, cote), tv = DivisionPlancher(v, cote);
        if (!derniere_ || tu != tu_ || tv != tv_) {
            derniere_ = &Tuile(tu, tv);
            tu_ = tu;
            tv_ = tv;
        }
        if (derniere_->isNull())
            return 0;
        const auto* ligne =
            reinterpret_cast<const QRgb*>(derniere_->constScanLine(int(v - tv * cote)));
        return ligne[u - tu * cote];
    }

private:
    static constexpr std::int64_t cote = 64;
    static constexpr std::size_t tuilesMax = 4096; // 64 MB

    const QImage& Tuile(std::int64_t tu, std::int64_t tv) {
        const std::pair<std::int64_t, std::int64_t> cle{tu, tv};
        if (const auto trouvee = tuiles_.find(cle); trouvee != tuiles_.end())
            return trouvee->second;
        if (tuiles_.size() >= tuilesMax)
            tuiles_.clear();
        QImage tuile(static_cast<int>(cote), static_cast<int>(cote),
                     QImage::Format_ARGB32_Premultiplied);
        const std::int64_t x = -tu * cote, y = -tv * cote;
        if (!tuile.isNull() && x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN &&
            y <= INT32_MAX) {
            tuile.fill(Qt::transparent);
            Canevas canevas(tuile);
            canevas.AppliquerEtat(etat_);
            dessiner_(canevas, int(x), int(y));
        } else {
            tuile = QImage();
        }
        return tuiles_.emplace(cle, std::move(tuile)).first->second;
    }

    EtatCanevas etat_;
    const DessinMotif& dessiner_;
    std::map<std::pair<std::int64_t, std::int64_t>, QImage> tuiles_;
    const QImage* derniere_ = nullptr;
    std::int64_t tu_ = 0, tv_ = 0;
};

// Exact first and last covered offsets of the item's columns (or rows), found by scanning
// the item drawn apart within a first estimate, and kept.
class Bornes {
public:
    using Paire = std::pair<std::int64_t, std::int64_t>;

    // `estimation(i)` bounds the covered offsets of column (or row) i; `couvert(i, j)` says
    // whether the item covers offset j of it. Columns [debut, fin) are kept in a table.
    template <typename Estimation, typename Couvert>
    Bornes(std::int64_t debut, std::int64_t fin, Estimation estimation, Couvert couvert)
        : debut_(debut)
        , calculer_([=](std::int64_t i) {
            const auto [a, b] = estimation(i);
            std::int64_t premier = a;
            while (premier <= b && !couvert(i, premier))
                ++premier;
            if (premier > b)
                return Paire{1, 0};
            std::int64_t dernier = b;
            while (!couvert(i, dernier))
                --dernier;
            return Paire{premier, dernier};
        }) {
        if (fin > debut && fin - debut <= (std::int64_t(1) << 24))
            table_.assign(std::size_t(fin - debut), inconnues);
    }

    Paire operator()(std::int64_t i) {
        if (i < debut_ || i - debut_ >= std::int64_t(table_.size()))
            return calculer_(i);
        Paire& b = table_[std::size_t(i - debut_)];
        if (b == inconnues)
            b = calculer_(i);
        return b;
    }

private:
    static constexpr Paire inconnues{1, -1};
    std::int64_t debut_;
    std::function<Paire(std::int64_t)> calculer_;
    std::vector<Paire> table_;
};

// Each pixel of the grid's area takes the colour of the last item (in drawing order) that
// covers it, read from the item drawn apart. For a convex item, whose rows and columns are
// covered on one stretch each, the search runs over the rows of the grid when a handful of
// them can reach the pixel, else over the columns.
void PixelParPixel(Canevas& canevas, const GrilleMotifs& g, Plage colonnes, Plage lignes,
                   const DessinMotif& dessiner) {
    const std::int64_t largeur = canevas.Largeur(), hauteur = canevas.Hauteur();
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
    const auto couvert = [&](std::int64_t u, std::int64_t v) {
        return qAlpha(empreinte.Pixel(u, v)) != 0;
    };
    const bool convexe = g.lignesDeColonne && g.colonnesDeLigne;
    Bornes bornesColonne(
        std::max(g.gauche, xDebut - xMax), std::min(g.droite, xFin - xMin),
        [&](std::int64_t u) {
            auto [a, b] = g.lignesDeColonne ? g.lignesDeColonne(u) : Bornes::Paire{g.haut, g.bas};
            return Bornes::Paire{std::max(a, g.haut), std::min(b, g.bas - 1)};
        },
        couvert);
    Bornes bornesLigne(
        std::max(g.haut, yDebut - yMax), std::min(g.bas, yFin - yMin),
        [&](std::int64_t v) {
            auto [a, b] =
                g.colonnesDeLigne ? g.colonnesDeLigne(v) : Bornes::Paire{g.gauche, g.droite};
            return Bornes::Paire{std::max(a, g.gauche), std::min(b, g.droite - 1)};
        },
        [&](std::int64_t v, std::int64_t u) { return couvert(u, v); });

    // The last item covering the pixel at (ux, vy) from the grid's origin, by columns.
    const auto parColonnes = [&](std::int64_t ux, std::int64_t vy, Plage cs) -> QRgb {
        for (std::int64_t c = cs.dernier; c >= cs.premier; --c) {
            const std::int64_t u = ux - g.pasX * c;
            const auto [haut, bas] = convexe ? bornesColonne(u) : Bornes::Paire{g.haut, g.bas - 1};
            const Plage rs = IndicesDans(g.pasY, vy - bas, vy - haut, lignes);
            for (std::int64_t r = rs.dernier; r >= rs.premier; --r) {
                const QRgb p = empreinte.Pixel(u, vy - g.pasY * r);
                if (qAlpha(p) != 0)
                    return p;
            }
        }
        return 0;
    };
    // The same by rows: each row of items gives its last column covering the pixel.
    const auto parLignes = [&](std::int64_t ux, std::int64_t vy, Plage cs, Plage rs) -> QRgb {
        std::int64_t meilleurC = -1, meilleurR = -1;
        for (std::int64_t r = rs.dernier; r >= rs.premier; --r) {
            const auto [gauche, droite] = bornesLigne(vy - g.pasY * r);
            const Plage c = IndicesDans(g.pasX, ux - droite, ux - gauche, colonnes);
            if (!c.Vide() && c.dernier > meilleurC) {
                meilleurC = c.dernier;
                meilleurR = r;
                if (meilleurC == cs.dernier)
                    break;
            }
        }
        if (meilleurC < 0)
            return 0;
        return empreinte.Pixel(ux - g.pasX * meilleurC, vy - g.pasY * meilleurR);
    };

    canevas.TravaillerSurPixels(
        [&](QImage& raster) {
            for (std::int64_t y = yDebut; y < yFin; ++y) {
                auto* ligne = reinterpret_cast<QRgb*>(raster.scanLine(int(y)));
                const std::int64_t vy = y - g.origineY;
                const Plage rs = IndicesDans(g.pasY, vy - g.bas + 1, vy - g.haut, lignes);
                if (rs.Vide())
                    continue;
                for (std::int64_t x = xDebut; x < xFin; ++x) {
                    const std::int64_t ux = x - g.origineX;
                    const Plage cs =
                        IndicesDans(g.pasX, ux - g.droite + 1, ux - g.gauche, colonnes);
                    if (cs.Vide())
                        continue;
                    // By rows only when they are few: that search cannot stop early.
                    const bool peuDeLignes = rs.Taille() < cs.Taille() && rs.Taille() <= 64;
                    const QRgb p = convexe && peuDeLignes ? parLignes(ux, vy, cs, rs)
                                                          : parColonnes(ux, vy, cs);
                    if (qAlpha(p) != 0)
                        ligne[x] = p | 0xFF000000;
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
        const bool peu =
            nombre <= 64 || (nombre <= 20000 && nombre * surface <= 16 * canevasEntier);
        methode =
            peu || !canevas.Raster() ? MethodeGrille::MotifParMotif : MethodeGrille::PixelParPixel;
    }
    if (methode == MethodeGrille::PixelParPixel && canevas.Raster())
        PixelParPixel(canevas, g, colonnes, lignes, dessiner);
    else
        MotifParMotif(canevas, g, colonnes, lignes, dessiner);
}
