#include "core/dessin/rendu_grille_pixels.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace grille {

namespace {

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

// The pixel-by-pixel search over one grid: the item drawn apart and the bounds of its columns
// and rows, kept from row to row. Not copied: its bounds refer to it.
class ResolutionPixelParPixel {
public:
    ResolutionPixelParPixel(const Canevas& canevas, const GrilleMotifs& g, Plage colonnes,
                            Plage lignes, const DessinMotif& dessiner, const ZoneGrille& z)
        : g_(g)
        , colonnes_(colonnes)
        , lignes_(lignes)
        , z_(z)
        , decalages_(MesurerDecalages(g, z))
        , empreinte_(canevas, dessiner)
        , convexe_(g.lignesDeColonne && g.colonnesDeLigne)
        , bornesColonne_(
              decalages_.uDebut, decalages_.uFin,
              [this](std::int64_t u) { return LignesEstimees(u); },
              [this](std::int64_t u, std::int64_t v) { return Couvert(u, v); })
        , bornesLigne_(
              decalages_.vDebut, decalages_.vFin,
              [this](std::int64_t v) { return ColonnesEstimees(v); },
              [this](std::int64_t v, std::int64_t u) { return Couvert(u, v); }) {}
    ResolutionPixelParPixel(const ResolutionPixelParPixel&) = delete;
    ResolutionPixelParPixel& operator=(const ResolutionPixelParPixel&) = delete;

    // Row y of the grid's area, each pixel from the last item covering it.
    void ResoudreLigne(QImage& raster, std::int64_t y) {
        auto* ligne = reinterpret_cast<QRgb*>(raster.scanLine(int(y)));
        const std::int64_t vy = y - g_.origineY;
        const Plage rs = IndicesDans(g_.pasY, vy - g_.bas + 1, vy - g_.haut, lignes_);
        if (rs.Vide())
            return;
        for (std::int64_t x = z_.xDebut; x < z_.xFin; ++x) {
            const std::int64_t ux = x - g_.origineX;
            const Plage cs = IndicesDans(g_.pasX, ux - g_.droite + 1, ux - g_.gauche, colonnes_);
            if (cs.Vide())
                continue;
            // By rows only when they are few: that search cannot stop early.
            const bool peuDeLignes = rs.Taille() < cs.Taille() && rs.Taille() <= 64;
            const QRgb p =
                convexe_ && peuDeLignes ? ParLignes(ux, vy, cs, rs) : ParColonnes(ux, vy, cs);
            if (qAlpha(p) != 0)
                ligne[x] = p | 0xFF000000;
        }
    }

private:
    bool Couvert(std::int64_t u, std::int64_t v) { return qAlpha(empreinte_.Pixel(u, v)) != 0; }

    // A first estimate of the rows that column u of the item may cover.
    Bornes::Paire LignesEstimees(std::int64_t u) const {
        auto [a, b] = g_.lignesDeColonne ? g_.lignesDeColonne(u) : Bornes::Paire{g_.haut, g_.bas};
        return {std::max(a, g_.haut), std::min(b, g_.bas - 1)};
    }

    // The same for the columns of row v.
    Bornes::Paire ColonnesEstimees(std::int64_t v) const {
        auto [a, b] =
            g_.colonnesDeLigne ? g_.colonnesDeLigne(v) : Bornes::Paire{g_.gauche, g_.droite};
        return {std::max(a, g_.gauche), std::min(b, g_.droite - 1)};
    }

    // The last item covering the pixel at (ux, vy) from the grid's origin, by columns.
    QRgb ParColonnes(std::int64_t ux, std::int64_t vy, Plage cs) {
        for (std::int64_t c = cs.dernier; c >= cs.premier; --c) {
            const std::int64_t u = ux - g_.pasX * c;
            const auto [haut, bas] =
                convexe_ ? bornesColonne_(u) : Bornes::Paire{g_.haut, g_.bas - 1};
            const Plage rs = IndicesDans(g_.pasY, vy - bas, vy - haut, lignes_);
            for (std::int64_t r = rs.dernier; r >= rs.premier; --r) {
                const QRgb p = empreinte_.Pixel(u, vy - g_.pasY * r);
                if (qAlpha(p) != 0)
                    return p;
            }
        }
        return 0;
    }

    // The same by rows: each row of items gives its last column covering the pixel.
    QRgb ParLignes(std::int64_t ux, std::int64_t vy, Plage cs, Plage rs) {
        std::int64_t meilleurC = -1, meilleurR = -1;
        for (std::int64_t r = rs.dernier; r >= rs.premier; --r) {
            const auto [gauche, droite] = bornesLigne_(vy - g_.pasY * r);
            const Plage c = IndicesDans(g_.pasX, ux - droite, ux - gauche, colonnes_);
            if (!c.Vide() && c.dernier > meilleurC) {
                meilleurC = c.dernier;
                meilleurR = r;
                if (meilleurC == cs.dernier)
                    break;
            }
        }
        if (meilleurC < 0)
            return 0;
        return empreinte_.Pixel(ux - g_.pasX * meilleurC, vy - g_.pasY * meilleurR);
    }

    const GrilleMotifs& g_;
    const Plage colonnes_, lignes_;
    const ZoneGrille z_;
    const DecalagesUtiles decalages_;
    Empreinte empreinte_;
    const bool convexe_;
    Bornes bornesColonne_;
    Bornes bornesLigne_;
};

} // namespace

void PixelParPixel(Canevas& canevas, const GrilleMotifs& g, Plage colonnes, Plage lignes,
                   const DessinMotif& dessiner) {
    const ZoneGrille z = MesurerZone(canevas, g, colonnes, lignes);
    ResolutionPixelParPixel resolution(canevas, g, colonnes, lignes, dessiner, z);
    canevas.TravaillerSurPixels(
        [&](QImage& raster) {
            for (std::int64_t y = z.yDebut; y < z.yFin; ++y)
                resolution.ResoudreLigne(raster, y);
        },
        z.Rectangle());
}

} // namespace grille
