#include "core/dessin/canevas.h"
#include "core/dessin/remplissage.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace {

QImage Raster(int largeur, int hauteur, Couleur fond) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(VersQRgb(fond));
    return image;
}

Couleur Px(const QImage& image, int x, int y) {
    return DepuisQRgb(image.pixel(x, y));
}

int Compter(const QImage& image, Couleur couleur) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += DepuisQRgb(ligne[x]) == couleur;
    }
    return n;
}

} // namespace

TEST(Canevas, CouleursDansLOrdreDuProgramme) {
    // Blue in the high byte, red in the low byte.
    EXPECT_EQ(VersQRgb(0xFF0000), qRgb(0, 0, 255));
    EXPECT_EQ(VersQRgb(0x0000FF), qRgb(255, 0, 0));
    EXPECT_EQ(VersQRgb(-1), qRgb(255, 255, 255)) << "les 24 bits de poids faible";
    EXPECT_EQ(DepuisQRgb(qRgb(0x12, 0x34, 0x56)), 0x563412);
}

TEST(Canevas, RectangleExclutDroiteEtBas) {
    QImage image = Raster(20, 10, 0);
    {
        Canevas c(image);
        c.CouleurPinceau(0x00FF00);
        c.RemplirRectangle(2, 3, 7, 5);
        c.RemplirRectangle(INT_MIN, INT_MIN, INT_MIN + 5, 3); // wholly outside
        c.RemplirRectangle(18, 8, INT_MAX, INT_MAX);          // clipped
    }
    EXPECT_EQ(Compter(image, 0x00FF00), 5 * 2 + 2 * 2);
    EXPECT_EQ(Px(image, 2, 3), 0x00FF00);
    EXPECT_EQ(Px(image, 6, 4), 0x00FF00);
    EXPECT_EQ(Px(image, 7, 4), 0);
    EXPECT_EQ(Px(image, 6, 5), 0);
}

TEST(Canevas, FondDUnGrandRaster) {
    // Rows of an odd width start on every alignment; 64 MB and more go through the
    // cache-bypassing fill.
    QImage image = Raster(4097, 4097, 0x123456);
    {
        Canevas c(image);
        c.CouleurPinceau(0xFF0000);
        c.RemplirRectangle(0, 0, 4097, 4097);
    }
    EXPECT_EQ(Compter(image, 0xFF0000), 4097 * 4097);
}

TEST(Canevas, LigneSArreteAvantLePointDArrivee) {
    QImage image = Raster(10, 10, 0);
    {
        Canevas c(image);
        c.CouleurPlume(0xFFFFFF);
        c.LargeurPlume(1);
        c.DeplacerVers(2, 5);
        c.LigneVers(8, 5);
    }
    EXPECT_EQ(Compter(image, 0xFFFFFF), 6);
    EXPECT_EQ(Px(image, 2, 5), 0xFFFFFF);
    EXPECT_EQ(Px(image, 8, 5), 0);
}

TEST(Canevas, PlumeZeroOuUnTraceUnPixel) {
    for (int largeur : {0, 1}) {
        QImage image = Raster(20, 20, 0);
        {
            Canevas c(image);
            c.CouleurPinceau(0x0000FF);
            c.CouleurPlume(0xFFFFFF);
            c.LargeurPlume(largeur);
            EXPECT_EQ(c.LargeurPlume(), largeur);
            const QPoint carre[] = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
            c.Polygone(carre);
        }
        // Outline on columns and rows 5 and 15, fill strictly inside.
        EXPECT_EQ(Compter(image, 0xFFFFFF), 40) << largeur;
        EXPECT_EQ(Compter(image, 0x0000FF), 81) << largeur;
    }
}

TEST(Canevas, FormesImmensesSansBlocage) {
    // Coordinates at the 32-bit limits: a polygon and an ellipse covering the raster.
    QImage image = Raster(64, 48, 0);
    {
        Canevas c(image);
        c.CouleurPinceau(0x00FF00);
        c.CouleurPlume(0xFFFFFF);
        c.LargeurPlume(INT_MAX);
        const QPoint grand[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}};
        c.Polygone(grand);
        c.LargeurPlume(2);
        c.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
    }
    EXPECT_EQ(Compter(image, 0x00FF00), 64 * 48);
}

TEST(Canevas, TexteSurCelluleOpaque) {
    QImage image = Raster(200, 100, 0);
    QRect etendue;
    {
        Canevas c(image);
        c.NomFonte(QStringLiteral("DejaVu Sans"));
        c.TailleFonte(30, 96); // 40 pixels
        c.CouleurFonte(0xFFFFFF);
        c.CouleurPinceau(0x0000FF);
        etendue = c.EtendueTexte(QStringLiteral("H"));
        c.EcrireTexte(10, 20, QStringLiteral("H"));
    }
    // The cell starts at (10, 20); the glyph is drawn in the font colour over it.
    EXPECT_EQ(Px(image, 10, 20), 0x0000FF);
    EXPECT_EQ(Px(image, 9, 20), 0);
    EXPECT_EQ(Px(image, 10, 19), 0);
    EXPECT_GT(Compter(image, 0xFFFFFF), 100);
    EXPECT_EQ(Compter(image, 0) + Compter(image, 0x0000FF) + Compter(image, 0xFFFFFF), 200 * 100);
    EXPECT_GE(etendue.height(), 40);
}

TEST(RemplirZone, BorneeParLaCouleurEtLesBords) {
    //  . . . . . . . .
    //  . # # # # # . .      # border colour, o other colour inside
    //  . # o o . # . .
    //  . # . # . # . .
    //  . # # # # # . .
    //  . . . . . . . .
    const char* motif[] = {"........", ".#####..", ".#oo.#..", ".#.#.#..", ".#####..", "........"};
    QImage image(8, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y,
                           motif[y][x] == '#'   ? 0xFF000000
                           : motif[y][x] == 'o' ? 0xFF00FF00
                                                : 0xFFFFFFFF);
    QImage dedans = image;
    RemplirZone(dedans, 2, 2, qRgb(0, 0, 0), qRgb(255, 0, 0));
    // Inside: the five pixels, whatever their colour; the outside is untouched.
    EXPECT_EQ(Compter(dedans, 0x0000FF), 5);
    EXPECT_EQ(Px(dedans, 0, 0), 0xFFFFFF);
    QImage dehors = image;
    RemplirZone(dehors, 0, 0, qRgb(0, 0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(Compter(dehors, 0x0000FF), 48 - 15 - 5);
    QImage surBordure = image;
    RemplirZone(surBordure, 1, 1, qRgb(0, 0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(surBordure, image);
    RemplirZone(surBordure, -1, 3, qRgb(0, 0, 0), qRgb(255, 0, 0));
    RemplirZone(surBordure, 3, 6, qRgb(0, 0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(surBordure, image);
}

TEST(RemplirZone, UnCoinNeLaissePasPasser) {
    // A diagonal of border pixels closes the corner: the fill goes by edges only.
    QImage image = Raster(6, 6, 0xFFFFFF);
    for (int i = 0; i < 6; ++i)
        image.setPixel(i, 5 - i, VersQRgb(0));
    RemplirZone(image, 0, 0, VersQRgb(0), VersQRgb(0x00FF00));
    EXPECT_EQ(Compter(image, 0x00FF00), 15);
    EXPECT_EQ(Px(image, 5, 5), 0xFFFFFF);
}

TEST(RemplirZone, SerpentinSurUnGrandRaster) {
    // 8000 × 6000 with a wall every other column, open alternately at the top and the bottom:
    // the fill must wind through 4000 turns (deep for any recursive fill).
    const int largeur = 8000, hauteur = 6000;
    QImage image = Raster(largeur, hauteur, 0xFFFFFF);
    for (int x = 1; x < largeur; x += 2) {
        const int ouverture = (x / 2) % 2 == 0 ? hauteur - 1 : 0;
        for (int y = 0; y < hauteur; ++y)
            if (y != ouverture)
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] = VersQRgb(0);
    }
    RemplirZone(image, 0, 0, VersQRgb(0), VersQRgb(0x0000FF));
    const int murs = (largeur / 2) * (hauteur - 1);
    EXPECT_EQ(Compter(image, 0x0000FF), largeur * hauteur - murs);
}

// The fill as a plain breadth-first walk, pixel by pixel: the rule the span fill must keep.
void RemplirPixelParPixel(QImage& image, int x, int y, QRgb bordure, QRgb nouvelle) {
    const auto estBordure = [&](int px, int py) {
        return (image.pixel(px, py) & 0xFFFFFF) == (bordure & 0xFFFFFF);
    };
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height() || estBordure(x, y))
        return;
    std::vector<bool> vus(std::size_t(image.width() * image.height()));
    std::vector<QPoint> file{{x, y}};
    vus[std::size_t(y * image.width() + x)] = true;
    for (std::size_t i = 0; i < file.size(); ++i) {
        const QPoint p = file[i];
        image.setPixel(p, nouvelle);
        for (const QPoint v :
             {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
            if (v.x() < 0 || v.y() < 0 || v.x() >= image.width() || v.y() >= image.height())
                continue;
            const std::size_t k = std::size_t(v.y() * image.width() + v.x());
            if (!vus[k] && !estBordure(v.x(), v.y())) {
                vus[k] = true;
                file.push_back(v);
            }
        }
    }
}

TEST(RemplirZone, CommeLeParcoursPixelParPixelSurDesImagesAuHasard) {
    // Widths around the 4- and 16-pixel blocks of the scans; border pixels whose alpha byte
    // differs from the colour asked (only the 24-bit colour counts); the new colour already
    // present here and there.
    std::mt19937 hasard(12345);
    const QRgb bordure = 0xFF000000, nouvelle = 0xFF0000FF;
    const QRgb couleurs[] = {bordure, 0x00000000, 0x7F000000, 0xFFFFFFFF, nouvelle, 0xFF0000FE};
    for (int essai = 0; essai < 400; ++essai) {
        const int largeur = 1 + int(hasard() % 70), hauteur = 1 + int(hasard() % 40);
        const int densite = 5 + int(hasard() % 50); // % of border pixels
        QImage image(largeur, hauteur, QImage::Format_ARGB32);
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x) {
                const bool mur = int(hasard() % 100) < densite;
                image.setPixel(x, y, mur ? couleurs[hasard() % 3] : couleurs[3 + hasard() % 3]);
            }
        const int x = int(hasard() % unsigned(largeur)), y = int(hasard() % unsigned(hauteur));
        QImage attendu = image;
        RemplirPixelParPixel(attendu, x, y, bordure, nouvelle);
        RemplirZone(image, x, y, bordure, nouvelle);
        ASSERT_EQ(image, attendu) << "essai " << essai << ", " << largeur << " × " << hauteur
                                  << " depuis " << x << ", " << y;
    }
}

TEST(Canevas, RemplissageSansLireLesTuilesIntactesPeintCommeSurToutLeRaster) {
    // Shapes across tile borders; the canvas's fill skips the tiles left untouched since the
    // background, the plain fill reads everything: same picture.
    QImage image = Raster(300, 200, 0);
    QImage reference;
    {
        Canevas c(image);
        c.CouleurPinceau(0xFFFFFF);
        c.RemplirRectangle(0, 0, 300, 200);
        c.CouleurPinceau(0x00FF00);
        c.CouleurPlume(0x000000);
        c.LargeurPlume(3);
        c.Ellipse(50, 40, 140, 150);
        const QPoint triangle[] = {{150, 190}, {200, 60}, {260, 190}};
        c.Polygone(triangle);
        c.NomFonte(QStringLiteral("DejaVu Sans"));
        c.TailleFonte(40, 96);
        c.CouleurFonte(0x000000);
        c.EcrireTexte(230, 5, QStringLiteral("o"));
        c.TravaillerSurPixels([&](QImage& pixels) { reference = pixels.copy(); }, QRect());
        c.CouleurPinceau(0xFFFFFF);
        c.RemplirJusquA(0, 0, 0x000000);
    }
    RemplirZone(reference, 0, 0, VersQRgb(0x000000), VersQRgb(0xFFFFFF));
    EXPECT_EQ(image, reference);
    EXPECT_GT(Compter(image, 0x00FF00), 5000) << "l'intérieur des formes reste";
}

// Items are counted where they may land on the canvas, the same with or without a device; past
// the ceiling the next item throws before it is drawn.
TEST(Canevas, CompteSesElementsEtSArreteAuPlafond) {
    QImage image = Raster(100, 80, 0xFFFFFF);
    Canevas dessin(image);
    Canevas compteur(100, 80);
    for (Canevas* c : {&dessin, &compteur}) {
        c->PlafonnerElements(3);
        c->CouleurPinceau(0x0000FF);
        c->RemplirRectangle(0, 0, 10, 10);
        c->Ellipse(500, 500, 600, 600); // off the canvas: not an item
        const QPoint triangle[] = {{20, 20}, {40, 20}, {30, 40}};
        c->Polygone(triangle);
        c->Ellipse(50, 10, 70, 30);
        EXPECT_EQ(c->Elements(), 3);
        EXPECT_THROW(c->RemplirRectangle(80, 60, 90, 70), CanevasTropCharge);
        EXPECT_EQ(c->Elements(), 3);
    }
    EXPECT_EQ(Px(image, 5, 5), 0x0000FF);
    EXPECT_EQ(Px(image, 85, 65), 0xFFFFFF) << "the item past the ceiling is not drawn";
}
