#include "core/dessin/rendu_grille_lignes.h"

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace grille {

namespace {

// The item's opaque pixels, column by column: each column u of [uDebut, uDebut + largeur)
// holds blocks of consecutive opaque rows, each block made of segments of one colour.
struct Segment {
    std::int64_t debut = 0, fin = 0; // rows, both included
    QRgb couleur = 0;
};
struct Bloc {
    std::int64_t debut = 0, fin = 0; // rows, both included
    std::uint32_t premierSegment = 0, finSegments = 0;
};
struct ColonnesEmpreinte {
    std::vector<Segment> segments;
    std::vector<Bloc> blocs;
    std::vector<std::uint32_t>
        premierBloc; // blocks of column i: [premierBloc[i], premierBloc[i + 1])
};

// Draws the item apart over [uDebut, uFin) × [vDebut, vFin) of its offsets, strip by strip so
// that the memory stays small, and keeps its columns as blocks and segments.
ColonnesEmpreinte MesurerColonnes(const Canevas& modele, const DessinMotif& dessiner,
                                  std::int64_t uDebut, std::int64_t uFin, std::int64_t vDebut,
                                  std::int64_t vFin) {
    const std::int64_t largeur = uFin - uDebut;
    const std::int64_t bande =
        std::clamp<std::int64_t>((std::int64_t(1) << 22) / largeur, 1, vFin - vDebut);
    std::vector<std::vector<Segment>> parColonne(static_cast<std::size_t>(largeur));
    QImage tuile(int(largeur), int(bande), QImage::Format_ARGB32_Premultiplied);
    for (std::int64_t v0 = vDebut; v0 < vFin; v0 += bande) {
        tuile.fill(Qt::transparent);
        {
            Canevas canevas(tuile);
            canevas.AppliquerEtat(modele.Etat());
            dessiner(canevas, int(-uDebut), int(-v0));
        }
        const std::int64_t lignes = std::min(bande, vFin - v0);
        for (std::int64_t j = 0; j < lignes; ++j) {
            const auto* ligne = reinterpret_cast<const QRgb*>(tuile.constScanLine(int(j)));
            const std::int64_t v = v0 + j;
            for (std::int64_t i = 0; i < largeur; ++i) {
                const QRgb p = ligne[i];
                if (qAlpha(p) == 0)
                    continue;
                auto& colonne = parColonne[std::size_t(i)];
                if (!colonne.empty() && colonne.back().fin == v - 1 && colonne.back().couleur == p)
                    colonne.back().fin = v;
                else
                    colonne.push_back({v, v, p});
            }
        }
    }
    ColonnesEmpreinte c;
    c.premierBloc.reserve(std::size_t(largeur) + 1);
    for (const auto& colonne : parColonne) {
        c.premierBloc.push_back(std::uint32_t(c.blocs.size()));
        for (const Segment& s : colonne) {
            if (c.blocs.empty() || c.blocs.size() == c.premierBloc.back() ||
                c.blocs.back().fin != s.debut - 1)
                c.blocs.push_back({s.debut, s.fin, std::uint32_t(c.segments.size()), 0});
            c.blocs.back().fin = s.fin;
            c.segments.push_back(s);
            c.blocs.back().finSegments = std::uint32_t(c.segments.size());
        }
    }
    c.premierBloc.push_back(std::uint32_t(c.blocs.size()));
    return c;
}

// Offsets from the grid's origin whose candidate indices (pas × i within [debut, fin] of
// the item's offsets) all lie in `permis`: an interval [first, second). Two such offsets a
// pitch apart see the same items shifted by one index, hence the same colour.
std::pair<std::int64_t, std::int64_t> Interieur(std::int64_t pas, std::int64_t debut,
                                                std::int64_t fin, Plage permis) {
    if (pas > 0)
        return {pas * (permis.premier - 1) + fin + 1, pas * (permis.dernier + 1) + debut};
    if (pas < 0)
        return {fin + 1 + pas * (permis.dernier + 1), debut + pas * (permis.premier - 1)};
    return {0, 0};
}

// True when the item is too large to be measured column by column here (against the canvas
// and the area), or when its offsets do not fit in 32 bits.
bool TropGrandPourLesColonnes(const Canevas& canevas, const ZoneGrille& z,
                              const DecalagesUtiles& d) {
    const std::int64_t nu = d.uFin - d.uDebut, nv = d.vFin - d.vDebut;
    const std::int64_t zone = (z.xFin - z.xDebut) * (z.yFin - z.yDebut);
    return nu > 4 * std::int64_t(canevas.Largeur()) + 4096 ||
           nv > 4 * std::int64_t(canevas.Hauteur()) + 4096 || nu * nv > 4 * zone + (1 << 22) ||
           -d.uDebut < INT32_MIN || -d.uDebut > INT32_MAX || -d.vDebut < INT32_MIN ||
           -d.vDebut > INT32_MAX;
}

// The row-by-row resolution of one grid over an untouched area of one background colour,
// from the item's columns measured apart. Rows must be resolved in order, top to bottom.
class ResolutionParLignes {
public:
    ResolutionParLignes(const GrilleMotifs& g, Plage colonnes, Plage lignes, const ZoneGrille& z,
                        const DecalagesUtiles& d, ColonnesEmpreinte e, QRgb fond)
        : g_(g)
        , colonnes_(colonnes)
        , lignes_(lignes)
        , z_(z)
        , uDebut_(d.uDebut)
        , uFin_(d.uFin)
        , nu_(d.uFin - d.uDebut)
        , e_(std::move(e))
        , px_(g.pasX)
        , py_(g.pasY)
        , pasX_(px_ < 0 ? -px_ : px_)
        , pasY_(py_ < 0 ? -py_ : py_)
        , compteurs_(e_.blocs.size())
        , couleurs_(static_cast<std::size_t>(nu_))
        , suivante_(static_cast<std::size_t>(nu_))
        , couleurFond_(fond | 0xFF000000) {
        std::int64_t interieurXDebut = 0, interieurXFin = 0;
        std::tie(interieurXDebut, interieurXFin) = Interieur(px_, d.uDebut, d.uFin - 1, colonnes);
        std::tie(interieurYDebut_, interieurYFin_) = Interieur(py_, d.vDebut, d.vFin - 1, lignes);
        xa_ = std::max(z.xDebut, g.origineX + interieurXDebut);
        xb_ = std::min(z.xFin, g.origineX + interieurXFin);
        copierX_ = pasX_ > 0 && xb_ - xa_ >= 2 * pasX_;
    }

    // Row y of the area: copied from the row one pitch up where the grid repeats, else
    // resolved from the item's columns.
    void ResoudreLigne(QImage& raster, std::int64_t y) {
        auto* ligne = reinterpret_cast<QRgb*>(raster.scanLine(int(y)));
        const std::int64_t vy = y - g_.origineY;
        if (pasY_ > 0 && y - pasY_ >= z_.yDebut && vy >= interieurYDebut_ + pasY_ &&
            vy < interieurYFin_) {
            const auto* source =
                reinterpret_cast<const QRgb*>(raster.constScanLine(int(y - pasY_)));
            std::copy(source + z_.xDebut, source + z_.xFin, ligne + z_.xDebut);
            return;
        }
        // The counters of each block move by one from the row before, or start again after a
        // copy.
        const bool suite = derniereCalculee_ == y - 1;
        derniereCalculee_ = y;
        for (std::int64_t i = 0; i < nu_; ++i)
            couleurs_[std::size_t(i)] = CouleurDeColonne(std::size_t(i), vy, suite);
        ChainerColonnesNonVides();
        RemplirLigne(ligne);
    }

private:
    // Per block, the last row of items r (unclipped) with its offset v = a + reste (pitch
    // down) or b − reste (pitch up), as counters moved by one per canvas row.
    struct Compteur {
        std::int64_t quotient = 0, reste = 0;
    };

    // The last row of items whose block b may cover canvas row vy, and the block's offset
    // there: its counter started again, or moved by one from the row before (`suite`).
    std::pair<std::int64_t, std::int64_t> LigneDuBloc(std::uint32_t b, std::int64_t vy,
                                                      bool suite) {
        if (pasY_ == 0)
            return {lignes_.dernier, vy};
        const Bloc& bloc = e_.blocs[b];
        Compteur& k = compteurs_[b];
        if (!suite) {
            const std::int64_t t = py_ > 0 ? vy - bloc.debut : bloc.fin - vy;
            k.quotient = DivisionPlancher(t, pasY_);
            k.reste = t - k.quotient * pasY_;
        } else if (py_ > 0) {
            if (++k.reste == pasY_) {
                k.reste = 0;
                ++k.quotient;
            }
        } else if (--k.reste < 0) {
            k.reste = pasY_ - 1;
            --k.quotient;
        }
        std::int64_t r = k.quotient;
        std::int64_t v = py_ > 0 ? bloc.debut + k.reste : bloc.fin - k.reste;
        if (r > lignes_.dernier) {
            r = lignes_.dernier;
            v = vy - py_ * r;
        }
        return {r, v};
    }

    // The colour of the item's column i on canvas row vy: that of the last row of items
    // covering it, or 0 where none does.
    QRgb CouleurDeColonne(std::size_t i, std::int64_t vy, bool suite) {
        std::int64_t meilleure = -1, vMeilleure = 0;
        const Bloc* blocMeilleur = nullptr;
        for (std::uint32_t b = e_.premierBloc[i]; b < e_.premierBloc[i + 1]; ++b) {
            const Bloc& bloc = e_.blocs[b];
            const auto [r, v] = LigneDuBloc(b, vy, suite);
            if (r < lignes_.premier || v < bloc.debut || v > bloc.fin || r <= meilleure)
                continue;
            meilleure = r;
            vMeilleure = v;
            blocMeilleur = &bloc;
        }
        if (!blocMeilleur)
            return 0;
        std::uint32_t s = blocMeilleur->premierSegment;
        while (vMeilleure > e_.segments[s].fin)
            ++s;
        return e_.segments[s].couleur | 0xFF000000;
    }

    // Next non-empty column one pitch on, towards earlier columns of items.
    void ChainerColonnesNonVides() {
        if (px_ > 0) {
            for (std::int64_t i = nu_ - 1; i >= 0; --i)
                suivante_[std::size_t(i)] = couleurs_[std::size_t(i)] != 0 ? std::int32_t(i)
                                            : i + pasX_ < nu_ ? suivante_[std::size_t(i + pasX_)]
                                                              : -1;
        } else if (px_ < 0) {
            for (std::int64_t i = 0; i < nu_; ++i)
                suivante_[std::size_t(i)] = couleurs_[std::size_t(i)] != 0 ? std::int32_t(i)
                                            : i - pasX_ >= 0 ? suivante_[std::size_t(i - pasX_)]
                                                             : -1;
        }
    }

    // The row's pixels: where the grid repeats across, one pitch is resolved and copied on.
    void RemplirLigne(QRgb* ligne) const {
        if (!copierX_) {
            ResoudrePixels(ligne, z_.xDebut, z_.xFin);
            return;
        }
        ResoudrePixels(ligne, z_.xDebut, xa_ + pasX_);
        for (std::int64_t x = xa_ + pasX_; x < xb_;) {
            const std::int64_t n = std::min(x - xa_, xb_ - x);
            std::copy(ligne + xa_, ligne + xa_ + n, ligne + x);
            x += n;
        }
        ResoudrePixels(ligne, xb_, z_.xFin);
    }

    // Pixels [x0, x1) of the row, the last column of items first.
    void ResoudrePixels(QRgb* ligne, std::int64_t x0, std::int64_t x1) const {
        std::int64_t ux = x0 - g_.origineX;
        if (px_ == 0) {
            for (std::int64_t x = x0; x < x1; ++x, ++ux) {
                const std::int64_t i = ux - uDebut_;
                ligne[x] = i >= 0 && i < nu_ && couleurs_[std::size_t(i)] != 0
                               ? couleurs_[std::size_t(i)]
                               : couleurFond_;
            }
            return;
        }
        // t = ux − uDebut (pitch right) or uFin − 1 − ux (pitch left) = q × pas + m.
        std::int64_t t = px_ > 0 ? ux - uDebut_ : uFin_ - 1 - ux;
        std::int64_t q = DivisionPlancher(t, pasX_), m = t - q * pasX_;
        for (std::int64_t x = x0; x < x1; ++x, ++ux) {
            QRgb p = couleurFond_;
            const std::int64_t c = std::min(q, colonnes_.dernier);
            if (c >= colonnes_.premier) {
                const std::int64_t i = ux - px_ * c - uDebut_;
                if (i >= 0 && i < nu_) {
                    const std::int32_t trouvee = suivante_[std::size_t(i)];
                    const std::int64_t limite = ux - px_ * colonnes_.premier - uDebut_;
                    if (trouvee >= 0 && (px_ > 0 ? trouvee <= limite : trouvee >= limite))
                        p = couleurs_[std::size_t(trouvee)];
                }
            }
            ligne[x] = p;
            if (px_ > 0) {
                if (++m == pasX_) {
                    m = 0;
                    ++q;
                }
            } else if (--m < 0) {
                m = pasX_ - 1;
                --q;
            }
        }
    }

    const GrilleMotifs& g_;
    const Plage colonnes_, lignes_;
    const ZoneGrille z_;
    const std::int64_t uDebut_, uFin_, nu_;
    const ColonnesEmpreinte e_;
    const std::int64_t px_, py_;     // the pitches
    const std::int64_t pasX_, pasY_; // their sizes
    // Where every candidate item lies inside the grid: canvas rows vy from the grid's origin
    // in [interieurYDebut_, interieurYFin_), columns [xa_, xb_).
    std::int64_t interieurYDebut_ = 0, interieurYFin_ = 0;
    std::int64_t xa_ = 0, xb_ = 0;
    bool copierX_ = false; // the stretch [xa_, xb_) holds two pitches or more: copied
    std::vector<Compteur> compteurs_;
    std::vector<QRgb> couleurs_;         // per column of the item, on the row being resolved
    std::vector<std::int32_t> suivante_; // per column, the next non-empty one a pitch on
    const QRgb couleurFond_;
    std::int64_t derniereCalculee_ = -2; // the last row resolved rather than copied
};

} // namespace

bool ResoudreParLignes(Canevas& canevas, const GrilleMotifs& g, Plage colonnes, Plage lignes,
                       const DessinMotif& dessiner) {
    const ZoneGrille z = MesurerZone(canevas, g, colonnes, lignes);
    if (z.Vide())
        return true;
    const DecalagesUtiles d = MesurerDecalages(g, z);
    if (d.Vide())
        return true;
    if (TropGrandPourLesColonnes(canevas, z, d))
        return false;
    const std::optional<QRgb> fond = canevas.ChercherFondIntact(z.Rectangle());
    if (!fond)
        return false;
    ResolutionParLignes resolution(
        g, colonnes, lignes, z, d,
        MesurerColonnes(canevas, dessiner, d.uDebut, d.uFin, d.vDebut, d.vFin), *fond);
    canevas.TravaillerSurPixels(
        [&](QImage& raster) {
            for (std::int64_t y = z.yDebut; y < z.yFin; ++y)
                resolution.ResoudreLigne(raster, y);
        },
        z.Rectangle());
    return true;
}

} // namespace grille
