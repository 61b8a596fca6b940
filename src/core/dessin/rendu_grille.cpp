#include "core/dessin/rendu_grille.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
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

// Where the grid's items stand: the range of their origins (xMin..xMax, yMin..yMax) and the
// area of the raster they can cover (xDebut..xFin, yDebut..yFin, ends excluded; empty when
// xDebut >= xFin or yDebut >= yFin).
struct ZoneGrille {
    std::int64_t xMin, xMax, yMin, yMax;
    std::int64_t xDebut, xFin, yDebut, yFin;
};

ZoneGrille MesurerZone(const Canevas& canevas, const GrilleMotifs& g, Plage colonnes,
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

// Each pixel of the grid's area takes the colour of the last item (in drawing order) that
// covers it, read from the item drawn apart. For a convex item, whose rows and columns are
// covered on one stretch each, the search runs over the rows of the grid when a handful of
// them can reach the pixel, else over the columns.
void PixelParPixel(Canevas& canevas, const GrilleMotifs& g, Plage colonnes, Plage lignes,
                   const DessinMotif& dessiner) {
    const ZoneGrille z = MesurerZone(canevas, g, colonnes, lignes);
    const std::int64_t xMin = z.xMin, xMax = z.xMax, yMin = z.yMin, yMax = z.yMax;
    const std::int64_t xDebut = z.xDebut, xFin = z.xFin, yDebut = z.yDebut, yFin = z.yFin;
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

// Each pixel of the grid's area takes the colour of the last item that covers it, found row
// by row: for every column of the item drawn apart, the last row of items covering the
// canvas row gives that column's colour (kept blocks and counters, no division per pixel);
// then, for every pixel, the last column of items whose colour there is not empty, found
// through a table of the next non-empty column one pitch on. Rows and stretches of a row
// where the grid repeats (all their candidate items inside the grid) are copied one pitch
// back. False when the grid's area was drawn on before (the copies need one background
// colour) or the item is too large to measure here.
bool ResoudreParLignes(Canevas& canevas, const GrilleMotifs& g, Plage colonnes, Plage lignes,
                       const DessinMotif& dessiner) {
    const ZoneGrille z = MesurerZone(canevas, g, colonnes, lignes);
    const std::int64_t xMin = z.xMin, xMax = z.xMax, yMin = z.yMin, yMax = z.yMax;
    const std::int64_t xDebut = z.xDebut, xFin = z.xFin, yDebut = z.yDebut, yFin = z.yFin;
    if (xDebut >= xFin || yDebut >= yFin)
        return true;
    // The item's offsets that can land on the area.
    const std::int64_t uDebut = std::max(g.gauche, xDebut - xMax);
    const std::int64_t uFin = std::min(g.droite, xFin - xMin);
    const std::int64_t vDebut = std::max(g.haut, yDebut - yMax);
    const std::int64_t vFin = std::min(g.bas, yFin - yMin);
    if (uDebut >= uFin || vDebut >= vFin)
        return true;
    const std::int64_t nu = uFin - uDebut, nv = vFin - vDebut;
    const std::int64_t zone = (xFin - xDebut) * (yFin - yDebut);
    if (nu > 4 * std::int64_t(canevas.Largeur()) + 4096 ||
        nv > 4 * std::int64_t(canevas.Hauteur()) + 4096 || nu * nv > 4 * zone + (1 << 22) ||
        -uDebut < INT32_MIN || -uDebut > INT32_MAX || -vDebut < INT32_MIN || -vDebut > INT32_MAX)
        return false;
    const std::optional<QRgb> fond = canevas.ChercherFondIntact(
        QRect(int(xDebut), int(yDebut), int(xFin - xDebut), int(yFin - yDebut)));
    if (!fond)
        return false;

    const ColonnesEmpreinte e = MesurerColonnes(canevas, dessiner, uDebut, uFin, vDebut, vFin);
    const std::int64_t px = g.pasX, py = g.pasY;
    const std::int64_t pasX = px < 0 ? -px : px, pasY = py < 0 ? -py : py;
    // Plain variables rather than structured bindings: a lambda below uses them, which clang 14
    // (the fuzz build) does not accept for bindings.
    std::int64_t interieurXDebut = 0, interieurXFin = 0, interieurYDebut = 0, interieurYFin = 0;
    std::tie(interieurXDebut, interieurXFin) = Interieur(px, uDebut, uFin - 1, colonnes);
    std::tie(interieurYDebut, interieurYFin) = Interieur(py, vDebut, vFin - 1, lignes);
    const std::int64_t xa = std::max(xDebut, g.origineX + interieurXDebut);
    const std::int64_t xb = std::min(xFin, g.origineX + interieurXFin);
    const bool copierX = pasX > 0 && xb - xa >= 2 * pasX;

    // Per block, the last row of items r (unclipped) with its offset v = a + reste (pitch
    // down) or b − reste (pitch up), as counters moved by one per canvas row.
    struct Compteur {
        std::int64_t quotient = 0, reste = 0;
    };
    std::vector<Compteur> compteurs(e.blocs.size());
    std::vector<QRgb> couleurs(static_cast<std::size_t>(nu));
    std::vector<std::int32_t> suivante(static_cast<std::size_t>(nu));
    const QRgb couleurFond = *fond | 0xFF000000;
    std::int64_t derniereCalculee = -2;

    canevas.TravaillerSurPixels(
        [&](QImage& raster) {
            for (std::int64_t y = yDebut; y < yFin; ++y) {
                auto* ligne = reinterpret_cast<QRgb*>(raster.scanLine(int(y)));
                const std::int64_t vy = y - g.origineY;
                if (pasY > 0 && y - pasY >= yDebut && vy >= interieurYDebut + pasY &&
                    vy < interieurYFin) {
                    const auto* source =
                        reinterpret_cast<const QRgb*>(raster.constScanLine(int(y - pasY)));
                    std::copy(source + xDebut, source + xFin, ligne + xDebut);
                    continue;
                }
                // The colour of each of the item's columns on this row; the counters of
                // each block move by one from the row before, or start again after a copy.
                const bool suite = derniereCalculee == y - 1;
                derniereCalculee = y;
                for (std::int64_t i = 0; i < nu; ++i) {
                    std::int64_t meilleure = -1, vMeilleure = 0;
                    const Bloc* blocMeilleur = nullptr;
                    for (std::uint32_t b = e.premierBloc[std::size_t(i)];
                         b < e.premierBloc[std::size_t(i) + 1]; ++b) {
                        const Bloc& bloc = e.blocs[b];
                        std::int64_t r, v;
                        if (pasY == 0) {
                            r = lignes.dernier;
                            v = vy;
                        } else {
                            Compteur& k = compteurs[b];
                            if (!suite) {
                                const std::int64_t t = py > 0 ? vy - bloc.debut : bloc.fin - vy;
                                k.quotient = DivisionPlancher(t, pasY);
                                k.reste = t - k.quotient * pasY;
                            } else if (py > 0) {
                                if (++k.reste == pasY) {
                                    k.reste = 0;
                                    ++k.quotient;
                                }
                            } else if (--k.reste < 0) {
                                k.reste = pasY - 1;
                                --k.quotient;
                            }
                            r = k.quotient;
                            v = py > 0 ? bloc.debut + k.reste : bloc.fin - k.reste;
                            if (r > lignes.dernier) {
                                r = lignes.dernier;
                                v = vy - py * r;
                            }
                        }
                        if (r < lignes.premier || v < bloc.debut || v > bloc.fin || r <= meilleure)
                            continue;
                        meilleure = r;
                        vMeilleure = v;
                        blocMeilleur = &bloc;
                    }
                    QRgb couleur = 0;
                    if (blocMeilleur) {
                        std::uint32_t s = blocMeilleur->premierSegment;
                        while (vMeilleure > e.segments[s].fin)
                            ++s;
                        couleur = e.segments[s].couleur | 0xFF000000;
                    }
                    couleurs[std::size_t(i)] = couleur;
                }
                // Next non-empty column one pitch on, towards earlier columns of items.
                if (px > 0) {
                    for (std::int64_t i = nu - 1; i >= 0; --i)
                        suivante[std::size_t(i)] = couleurs[std::size_t(i)] != 0 ? std::int32_t(i)
                                                   : i + pasX < nu ? suivante[std::size_t(i + pasX)]
                                                                   : -1;
                } else if (px < 0) {
                    for (std::int64_t i = 0; i < nu; ++i)
                        suivante[std::size_t(i)] = couleurs[std::size_t(i)] != 0 ? std::int32_t(i)
                                                   : i - pasX >= 0 ? suivante[std::size_t(i - pasX)]
                                                                   : -1;
                }
                // Pixels [x0, x1) of the row, the last column of items first.
                const auto resoudre = [&](std::int64_t x0, std::int64_t x1) {
                    std::int64_t ux = x0 - g.origineX;
                    if (px == 0) {
                        for (std::int64_t x = x0; x < x1; ++x, ++ux) {
                            const std::int64_t i = ux - uDebut;
                            ligne[x] = i >= 0 && i < nu && couleurs[std::size_t(i)] != 0
                                           ? couleurs[std::size_t(i)]
                                           : couleurFond;
                        }
                        return;
                    }
                    // t = ux − uDebut (pitch right) or uFin − 1 − ux (pitch left) = q × pas + m.
                    std::int64_t t = px > 0 ? ux - uDebut : uFin - 1 - ux;
                    std::int64_t q = DivisionPlancher(t, pasX), m = t - q * pasX;
                    for (std::int64_t x = x0; x < x1; ++x, ++ux) {
                        QRgb p = couleurFond;
                        const std::int64_t c = std::min(q, colonnes.dernier);
                        if (c >= colonnes.premier) {
                            const std::int64_t i = ux - px * c - uDebut;
                            if (i >= 0 && i < nu) {
                                const std::int32_t trouvee = suivante[std::size_t(i)];
                                const std::int64_t limite = ux - px * colonnes.premier - uDebut;
                                if (trouvee >= 0 &&
                                    (px > 0 ? trouvee <= limite : trouvee >= limite))
                                    p = couleurs[std::size_t(trouvee)];
                            }
                        }
                        ligne[x] = p;
                        if (px > 0) {
                            if (++m == pasX) {
                                m = 0;
                                ++q;
                            }
                        } else if (--m < 0) {
                            m = pasX - 1;
                            --q;
                        }
                    }
                };
                if (copierX) {
                    resoudre(xDebut, xa + pasX);
                    for (std::int64_t x = xa + pasX; x < xb;) {
                        const std::int64_t n = std::min(x - xa, xb - x);
                        std::copy(ligne + xa, ligne + xa + n, ligne + x);
                        x += n;
                    }
                    resoudre(xb, xFin);
                } else {
                    resoudre(xDebut, xFin);
                }
            }
        },
        QRect(int(xDebut), int(yDebut), int(xFin - xDebut), int(yFin - yDebut)));
    return true;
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
            peu || !canevas.Raster() ? MethodeGrille::MotifParMotif : MethodeGrille::ParLignes;
    }
    if (methode == MethodeGrille::ParLignes && canevas.Raster() &&
        ResoudreParLignes(canevas, g, colonnes, lignes, dessiner))
        return;
    if (methode != MethodeGrille::MotifParMotif && canevas.Raster())
        PixelParPixel(canevas, g, colonnes, lignes, dessiner);
    else
        MotifParMotif(canevas, g, colonnes, lignes, dessiner);
}
