// The highlight of the animation screen measured on the pixels it paints: the frame's two bands
// around a picture of a real composition, on plain and striped backgrounds, and the stop's mark
// for a picture anywhere on the surface or partly off it.
#include "core/acces/marque_acces.h"

#include "core/animation/animation.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {
constexpr int largeur = 240;
constexpr int hauteur = 160;
constexpr int w = largeurBandeCadre;

// Uniform, or black and white stripes of `pas` pixels (vertical, or horizontal).
QImage Fond(QRgb couleur, int pas = 0, bool horizontales = false) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const int k = horizontales ? y : x;
            image.setPixel(x, y, pas == 0 ? couleur : (k / pas) % 2 ? qRgb(255, 255, 255) : 0);
        }
    return image;
}

// A 60 x 40 picture of light, dark and mid parts whose edges hold all three, with the key colour
// at its bottom-left pixel only (the background shows through there).
QImage Mobile() {
    QImage image(60, 40, QImage::Format_RGB32);
    QPainter peintre(&image);
    peintre.fillRect(0, 0, 30, 40, QColor(255, 255, 255));
    peintre.fillRect(30, 0, 30, 40, QColor(0, 0, 80));
    peintre.fillRect(0, 0, 20, 15, QColor(128, 128, 128));
    peintre.fillRect(45, 25, 15, 15, QColor(255, 230, 40));
    peintre.end();
    image.setPixel(0, 39, qRgb(255, 0, 255));
    return image;
}

// One way along the frame: from the picture's pixel `bord` outwards by `pas`; the band of
// distance 1 to 2w, the background at 2w + 1.
struct Rayon {
    QPoint bord;
    QPoint pas;
    // The pixels just outside beside the background's pixel (a corner's neighbours).
    std::vector<QPoint> autresVoisins;
};

// The places of the whole perimeter: every pixel of each side, and the diagonal of each corner.
std::vector<Rayon> Rayons(const Rectangle32& r) {
    std::vector<Rayon> rayons;
    for (int x = r.left; x < r.right; ++x) {
        rayons.push_back({{x, r.top}, {0, -1}, {}});
        rayons.push_back({{x, r.bottom - 1}, {0, 1}, {}});
    }
    for (int y = r.top; y < r.bottom; ++y) {
        rayons.push_back({{r.left, y}, {-1, 0}, {}});
        rayons.push_back({{r.right - 1, y}, {1, 0}, {}});
    }
    const QPoint coins[] = {
        {r.left, r.top}, {r.right - 1, r.top}, {r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}};
    const QPoint vers[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int c = 0; c < 4; ++c) {
        Rayon rayon{coins[c], vers[c], {}};
        for (int k = 1; k <= 2 * w + 1; ++k) {
            rayon.autresVoisins.push_back(coins[c] +
                                          QPoint(vers[c].x() * (2 * w + 1), vers[c].y() * k));
            rayon.autresVoisins.push_back(coins[c] +
                                          QPoint(vers[c].x() * k, vers[c].y() * (2 * w + 1)));
        }
        rayons.push_back(rayon);
    }
    return rayons;
}

// What the frame shows along one way, measured on the painted picture: the inner band's colour
// and width from the picture outwards, then the outer band's, within 2w pixels.
struct Bandes {
    QRgb interieure = 0;
    int largeurInterieure = 0;
    QRgb exterieure = 0;
    int largeurExterieure = 0;
};

Bandes Mesurer(const QImage& vue, const Rayon& r) {
    Bandes b;
    int d = 1;
    b.interieure = vue.pixel(r.bord + r.pas * d);
    for (; d <= 2 * w && vue.pixel(r.bord + r.pas * d) == b.interieure; ++d)
        ++b.largeurInterieure;
    if (d <= 2 * w)
        b.exterieure = vue.pixel(r.bord + r.pas * d);
    for (; d <= 2 * w && vue.pixel(r.bord + r.pas * d) == b.exterieure; ++d)
        ++b.largeurExterieure;
    return b;
}

// Checks the frame painted around slot 1 of a composition made over `fond`, at each place of
// its perimeter that lies on the surface.
void VerifierCadre(const QImage& fond, QPoint coin, const std::string& cas) {
    TableSprites table;
    Animation animation(table, largeur, hauteur);
    table[1].rectCible = {coin.x(), coin.y(), coin.x(), coin.y()};
    animation.PreparerAnimation(fond, {Mobile(), QImage(), QImage()});
    ASSERT_EQ(table[1].rectCible, RectangleEn(coin.x(), coin.y(), 60, 40));
    const QImage& composition = animation.composition();
    QImage vue = composition.copy();
    {
        QPainter peintre(&vue);
        DessinerCadreAcces(peintre, composition, table[1].rectCible);
    }
    int places = 0;
    for (const Rayon& r : Rayons(table[1].rectCible)) {
        if (!vue.valid(r.bord + r.pas) || !vue.valid(r.bord + r.pas * (2 * w)))
            continue; // this place of the frame is off the surface
        ++places;
        const Bandes b = Mesurer(vue, r);
        const QString ou = QStringLiteral("%1 at (%2, %3) towards (%4, %5)")
                               .arg(QString::fromStdString(cas))
                               .arg(r.bord.x())
                               .arg(r.bord.y())
                               .arg(r.pas.x())
                               .arg(r.pas.y());
        ASSERT_GE(b.largeurInterieure, 3) << ou.toStdString();
        ASSERT_GE(b.largeurExterieure, 3) << ou.toStdString();
        ASSERT_EQ(b.largeurInterieure + b.largeurExterieure, 2 * w) << ou.toStdString();
        ASSERT_TRUE((b.interieure == jauneAcces && b.exterieure == noirAcces) ||
                    (b.interieure == noirAcces && b.exterieure == jauneAcces))
            << ou.toStdString();
        // One band at 3:1 from the pixel next to it: the inner one from the picture, or the
        // outer one from every background pixel just outside.
        const bool interieureTranche =
            RapportContraste(b.interieure, composition.pixel(r.bord)) >= 3.0;
        bool exterieureTranche = true;
        bool voisinVu = false;
        std::vector<QPoint> dehors = r.autresVoisins;
        dehors.push_back(r.bord + r.pas * (2 * w + 1));
        for (const QPoint p : dehors)
            if (composition.valid(p)) {
                voisinVu = true;
                exterieureTranche = exterieureTranche &&
                                    RapportContraste(b.exterieure, composition.pixel(p)) >= 3.0;
            }
        EXPECT_TRUE(interieureTranche || (voisinVu && exterieureTranche)) << ou.toStdString();
    }
    EXPECT_GT(places, 40) << cas;
}
} // namespace

TEST(MarqueAcces, RapportDeContrasteDesCouleursDeReference) {
    struct Cas {
        QRgb a, b;
        double rapport;
    };
    const Cas cas[] = {
        {qRgb(255, 255, 255), qRgb(0, 0, 0), 21.0}, {jauneAcces, noirAcces, 15.49},
        {jauneAcces, qRgb(0, 255, 0), 1.01},        {jauneAcces, qRgb(128, 128, 128), 2.91},
        {qRgb(255, 0, 0), jauneAcces, 2.95},        {qRgb(0, 0, 255), noirAcces, 2.44},
        {qRgb(90, 90, 90), qRgb(90, 90, 90), 1.0},
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(RapportContraste(c.a, c.b), c.rapport, 0.01) << std::hex << c.a << " / " << c.b;
}

TEST(MarqueAcces, LeCadreTrancheSurToutFondEtToutePartieDeLImage) {
    struct Cas {
        const char* nom;
        QImage fond;
    };
    const Cas fonds[] = {
        {"green", Fond(qRgb(0, 255, 0))},     {"grey", Fond(qRgb(128, 128, 128))},
        {"red", Fond(qRgb(255, 0, 0))},       {"blue", Fond(qRgb(0, 0, 255))},
        {"white", Fond(qRgb(255, 255, 255))}, {"black", Fond(qRgb(0, 0, 0))},
        {"1-px stripes", Fond(0, 1)},         {"1-px rows", Fond(0, 1, true)},
        {"8-px stripes", Fond(0, 8)},
    };
    // In the middle, against the top-left corner, and partly off the bottom-right corner.
    const QPoint coins[] = {{90, 60}, {0, 0}, {largeur - 30, hauteur - 20}};
    for (const Cas& f : fonds)
        for (const QPoint coin : coins)
            VerifierCadre(f.fond, coin,
                          std::string(f.nom) + " at " + std::to_string(coin.x()) + "," +
                              std::to_string(coin.y()));
}

TEST(MarqueAcces, LaMarqueEstToutEntiereSurLEcran) {
    // A mid-grey surface painted on a larger canvas: whatever the mark paints off the surface
    // shows on the canvas around it.
    constexpr int bord = 100;
    const QImage composition = Fond(qRgb(128, 128, 128));
    const QRgb toile = qRgb(1, 2, 3);
    const auto peindre = [&](Etape etape, const Rectangle32& image) {
        QImage vue(largeur + 2 * bord, hauteur + 2 * bord, QImage::Format_RGB32);
        vue.fill(toile);
        QPainter peintre(&vue);
        peintre.translate(bord, bord);
        peintre.drawImage(0, 0, composition);
        DessinerMarqueAcces(peintre, composition, MarqueEtape(etape, image, composition.size()));
        return vue;
    };
    struct Compte {
        int peints = 0, dehors = 0, jaunes = 0, noirs = 0;
    };
    const auto compter = [&](const QImage& vue) {
        Compte c;
        const QRect surface(bord + margeMarque, bord + margeMarque, largeur - 2 * margeMarque,
                            hauteur - 2 * margeMarque);
        for (int y = 0; y < vue.height(); ++y)
            for (int x = 0; x < vue.width(); ++x) {
                const QRgb p = vue.pixel(x, y);
                const bool surSurface = QRect(bord, bord, largeur, hauteur).contains(x, y);
                if (p == (surSurface ? qRgb(128, 128, 128) : toile))
                    continue;
                ++c.peints;
                c.dehors += !surface.contains(x, y);
                c.jaunes += p == jauneAcces;
                c.noirs += p == noirAcces;
            }
        return c;
    };
    struct Cas {
        const char* nom;
        Rectangle32 image;
    };
    const Cas places[] = {
        {"left edge", RectangleEn(0, 60, 20, 40)},
        {"right edge", RectangleEn(largeur - 20, 60, 20, 40)},
        {"top edge", RectangleEn(100, 0, 40, 12)},
        {"bottom edge", RectangleEn(100, hauteur - 12, 40, 12)},
        {"top-left corner", RectangleEn(0, 0, 10, 10)},
        {"top-right corner", RectangleEn(largeur - 10, 0, 10, 10)},
        {"bottom-left corner", RectangleEn(0, hauteur - 10, 10, 10)},
        {"bottom-right corner", RectangleEn(largeur - 10, hauteur - 10, 10, 10)},
        {"partly off the right", RectangleEn(largeur - 15, 50, 300, 300)},
        {"partly off the top-left", RectangleEn(-280, -190, 300, 200)},
        {"wholly off the bottom", RectangleEn(80, hauteur + 50, 60, 40)},
    };
    const Etape etapes[] = {Etape::droite,   Etape::bas,     Etape::gauche,       Etape::haut,
                            Etape::agrandir, Etape::reduire, Etape::imageSuivante};
    for (const Etape etape : etapes) {
        const Compte entier = compter(peindre(etape, RectangleEn(90, 60, 60, 40)));
        ASSERT_GT(entier.peints, 100);
        ASSERT_EQ(entier.dehors, 0);
        for (const Cas& c : places) {
            const Compte m = compter(peindre(etape, c.image));
            const std::string ou = std::string(c.nom) + ", stop " + std::to_string(int(etape));
            EXPECT_EQ(m.dehors, 0) << ou;
            // Not cut: as many pixels as the mark drawn in the middle, give or take its edges'
            // smoothing; both bands show.
            EXPECT_NEAR(m.peints, entier.peints, entier.peints / 10) << ou;
            EXPECT_GT(m.jaunes, entier.peints / 10) << ou;
            EXPECT_GT(m.noirs, entier.peints / 10) << ou;
        }
    }
    // The choice of a picture has no mark.
    EXPECT_EQ(compter(peindre(Etape::image2, RectangleEn(90, 60, 60, 40))).peints, 0);
}
