#include "core/dessin/canevas.h"
#include "core/dessin/couleur_contraste.h"
#include "core/dessin/creation_raster.h"
#include "core/dessin/lettre_dessin.h"
#include "core/dessin/rendu_ecran.h"
#include "core/dessin/rendu_grille.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

constexpr Couleur fond1 = 0x204060;  // couleur1
constexpr Couleur motif2 = 0x10C0F0; // couleur2
constexpr Couleur motif3 = 0x7F0033; // couleur3

DescriptionDessin Description(int type, int taille, int nombre) {
    DescriptionDessin d;
    d.typeDessin = type;
    d.tailleDessin = taille;
    d.nombreDeTraces = nombre;
    d.couleur1 = fond1;
    d.couleur2 = motif2;
    d.couleur3 = motif3;
    d.choixFond = 0;
    d.NomFonte = QStringLiteral("DejaVu Sans");
    return d;
}

QImage Rendre(DescriptionDessin d) {
    return DessinerImage(d, d.typeDessin);
}

Couleur Px(const QImage& image, int x, int y) {
    return DepuisQRgb(image.pixel(x, y));
}

std::set<Couleur> Couleurs(const QImage& image) {
    std::set<Couleur> couleurs;
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            couleurs.insert(DepuisQRgb(ligne[x]));
    }
    return couleurs;
}

// Smallest rectangle holding every pixel that is not `fond`.
QRect Cadre(const QImage& image, Couleur fond) {
    QRect cadre;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Px(image, x, y) != fond)
                cadre |= QRect(x, y, 1, 1);
    return cadre;
}

int Compter(const QImage& image, Couleur couleur) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += Px(image, x, y) == couleur;
    return n;
}

} // namespace

TEST(DessinerImage, RayuresDuCalculExemple) {
    // W 720, H 576, d 55, N 5: s = 80, stripes start at 0, 160, 320, 480, 640.
    const QImage verticales = Rendre(Description(RayuresVerticales, 55, 5));
    const QImage horizontales = Rendre(Description(RayuresHorizontales, 55, 5));
    for (int debut : {0, 160, 320, 480, 640}) {
        EXPECT_EQ(Px(verticales, debut + 27, 300), motif2) << debut;
        if (debut < 640) {
            EXPECT_EQ(Px(verticales, debut + 27 + 80, 300), fond1) << debut;
        }
        if (debut < 576) {
            EXPECT_EQ(Px(horizontales, 300, debut + 27), motif2) << debut;
        }
        if (debut < 480) {
            EXPECT_EQ(Px(horizontales, 300, debut + 27 + 80), fond1) << debut;
        }
    }
    // The fifth horizontal stripe starts below the picture: nothing of it shows.
    EXPECT_EQ(Px(horizontales, 300, 575), fond1);
}

TEST(DessinerImage, GrilleDeCarresDuCalculExemple) {
    // gap 111, pitch 166: columns at 0..664, four rows visible.
    const QImage image = Rendre(Description(Carres, 55, 5));
    for (int x : {0, 166, 332, 498, 664}) {
        for (int y : {0, 166, 332, 498}) {
            EXPECT_EQ(Px(image, x + 27, y + 27), motif2) << x << "," << y;
            if (x + 27 + 83 < 720) {
                EXPECT_EQ(Px(image, x + 27 + 83, y + 27), fond1) << x << "," << y;
            }
        }
    }
}

TEST(DessinerImage, FigureCentreeOccupeLeCadreCalcule) {
    // One square of 55 from (332, 260) to (387, 315), outlined with a one-pixel black pen.
    DescriptionDessin d = Description(Carres, 55, 1);
    d.largeurDePlume = 1;
    const QImage image = Rendre(d);
    EXPECT_EQ(Cadre(image, fond1), QRect(QPoint(332, 260), QPoint(387, 315)));
    EXPECT_EQ(Px(image, 332, 280), 0x000000);
    EXPECT_EQ(Px(image, 360, 290), motif2);
}

TEST(DessinerImage, LesFiguresCentreesRestentDansLeurCadre) {
    // d 100, h 135: x = 310, y = 238, yh = 220, triangle base yb = 313.
    struct Cas {
        int type;
        QRect cadreMax;
    };
    const Cas cas[] = {
        {Rectangles, QRect(QPoint(310, 220), QPoint(410, 355))},
        {Cercles, QRect(QPoint(310, 238), QPoint(410, 338))},
        {Ellipses, QRect(QPoint(310, 220), QPoint(410, 355))},
        {Losanges, QRect(QPoint(310, 220), QPoint(410, 355))},
        {Triangles, QRect(QPoint(310, 238), QPoint(410, 313))},
    };
    for (const Cas& c : cas) {
        DescriptionDessin d = Description(c.type, 100, 1);
        d.largeurDePlume = 1;
        const QRect cadre = Cadre(Rendre(d), fond1);
        EXPECT_TRUE(c.cadreMax.contains(cadre)) << c.type;
        EXPECT_GE(cadre.width(), 99) << c.type;
        EXPECT_NEAR(cadre.center().x(), 360, 1) << c.type;
    }
}

TEST(DessinerImage, NombreZeroDonneLeFondSeul) {
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 20}) {
        DescriptionDessin d = Description(type, 55, 0);
        d.nombreDeMotifs = 0;
        d.couleur2 = 0x00FF00;
        d.choixFond = 3;
        EXPECT_EQ(Couleurs(Rendre(d)), std::set<Couleur>{0x0000FF}) << type;
    }
}

TEST(DessinerImage, CouleursExactesSansLissage) {
    // Every pixel is one of the colours given: background, figure, pen (and fill for glyphs).
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8}) {
        for (int nombre : {1, 4, 9}) {
            DescriptionDessin d = Description(type, 61, nombre);
            d.largeurDePlume = 3;
            d.plumeNoire = false;
            d.choixFond = 1;
            const std::set<Couleur> attendues{0xFF0000, motif2, 0xFFFFFF};
            EXPECT_EQ(Couleurs(Rendre(d)), attendues) << type << " x" << nombre;
        }
    }
    DescriptionDessin d = Description(MotifGlyphe, 0, 0);
    d.lettre = 'o';
    d.nombreDeMotifs = 5;
    d.tailleFonte = 60;
    d.choixRemplissage = RemplirMotif3;
    d.styleFonte = StyleGras | StyleItalique;
    const std::set<Couleur> attendues{fond1, motif2, motif3};
    EXPECT_EQ(Couleurs(Rendre(d)), attendues);
}

TEST(DessinerImage, PlumeDeLargeurZeroPrendLaCouleurDuFond) {
    DescriptionDessin d = Description(Carres, 55, 3);
    d.largeurDePlume = 0;
    d.choixFond = 2;
    d.couleur1 = 0x123456;
    EXPECT_EQ(Couleurs(Rendre(d)), (std::set<Couleur>{0x00FF00, motif2}));
    // A one-pixel border in the background colour: the square's fill starts one pixel in.
    d.nombreDeTraces = 1;
    const QImage image = Rendre(d);
    EXPECT_EQ(Cadre(image, 0x00FF00), QRect(QPoint(333, 261), QPoint(386, 314)));
}

TEST(DessinerImage, FondEtRemplissageDuMotif) {
    // The inside of the "o" takes the fill colour; everything else outside the strokes is the
    // background.
    struct Cas {
        int fond, remplissage;
        Couleur attenduFond, attenduInterieur;
    };
    const Cas cas[] = {
        {0, RemplirMotif3, fond1, motif3},
        {1, RemplirFond1, 0xFF0000, fond1},
        {2, RemplirCommeFond, 0x00FF00, 0x00FF00},
    };
    for (const Cas& c : cas) {
        DescriptionDessin d = Description(MotifGlyphe, 0, 0);
        d.lettre = 'o';
        d.choixFond = c.fond;
        d.choixRemplissage = c.remplissage;
        const QImage image = Rendre(d);
        EXPECT_EQ(Px(image, 0, 0), c.attenduFond);
        EXPECT_EQ(Px(image, 719, 575), c.attenduFond);
        // The glyph's middle, under the cell centred on (360, 288) by the font size.
        const QRect encre = Cadre(image, c.attenduFond);
        ASSERT_TRUE(encre.isValid());
        EXPECT_EQ(Px(image, encre.center().x(), encre.center().y()), c.attenduInterieur);
        if (c.attenduInterieur != c.attenduFond) {
            EXPECT_GT(Compter(image, c.attenduInterieur), 2000);
        }
        EXPECT_GT(Compter(image, motif2), 2000);
    }
}

TEST(DessinerImage, CelluleDuGlypheCentreEn235x163) {
    // The cell keeps the fill colour when the stroke colour is the background: the flood fill
    // starts on the border colour and paints nothing.
    DescriptionDessin d = Description(MotifGlyphe, 0, 0);
    d.couleur2 = fond1;
    d.choixRemplissage = RemplirMotif3;
    const QImage image = Rendre(d);
    EXPECT_EQ(Cadre(image, fond1).topLeft(), QPoint(235, 163));
    EXPECT_EQ(Px(image, 235, 163), motif3);
}

TEST(DessinerImage, GrilleDeGlyphesEtDecalages) {
    // W 720, N 7: s = 55, glyphs at 0, 110, ..., 660; the last row (770) is outside. The
    // offsets keep (0, 0) outside every cell, so the flood fill starts on the stroke colour
    // (here the background) and every cell keeps the fill colour.
    for (const auto& [dh, dv] : {std::pair{1, -1}, std::pair{5, 100}}) {
        DescriptionDessin d = Description(MotifGlyphe, 0, 0);
        d.couleur2 = fond1;
        d.choixRemplissage = RemplirMotif3;
        d.nombreDeMotifs = 7;
        d.tailleFonte = 20;
        d.decalageHorizontal = dh;
        d.decalageVertical = dv;
        const QImage image = Rendre(d);
        for (int c = 0; c < 7; ++c) {
            for (int r = 0; r < 7; ++r) {
                const int x = 110 * c + dh, y = 110 * r - dv;
                if (y < 0 || y >= 576)
                    continue;
                EXPECT_EQ(Px(image, x, y), motif3) << c << "," << r;
                if (x > 0) {
                    EXPECT_EQ(Px(image, x - 1, y), fond1) << c << "," << r;
                }
                if (y > 0) {
                    EXPECT_EQ(Px(image, x, y - 1), fond1) << c << "," << r;
                }
            }
        }
    }
}

TEST(TailleFonteApercu, RapportDeLaPageReduite) {
    DescriptionDessin d;
    d.largeurPageApercu = 500;
    d.resolutionImprimante = 600;
    d.largeurPage = 6000;
    d.resolutionEcran = 96;
    EXPECT_EQ(TailleFonteApercu(d, 250), 130);
    d.largeurPage = 0; // printer not read yet: division by zero
    EXPECT_EQ(TailleFonteApercu(d, 250), 250);
    d.largeurPage = 6000;
    d.largeurPageApercu = 5000000; // 32-bit overflow of the product
    EXPECT_EQ(TailleFonteApercu(d, 250), 250);
}

TEST(DessinerImage, ApercuImpressionTailleEtCible) {
    DescriptionDessin d = Description(0, 55, 5);
    d.apercuImpression = true;
    d.largeurPageApercu = 501;
    d.hauteurPageApercu = 354;
    const QImage image = Rendre(d);
    ASSERT_EQ(image.size(), QSize(501, 354));
    DescriptionDessin lu = d;
    (void)DessinerImage(lu, 0);
    EXPECT_EQ(lu.largeurImage, 501);
    EXPECT_EQ(lu.hauteurImage, 354);
    for (int y = 0; y < 354; ++y)
        EXPECT_EQ(Px(image, 250, y), motif2) << y;
    for (int x = 0; x < 501; ++x)
        EXPECT_EQ(Px(image, x, 177), motif2) << x;
    EXPECT_EQ(Compter(image, motif2), 354 + 501 - 1);

    // Over the figures, and with the glyph size reduced to the page.
    d.typeDessin = Carres;
    d.largeurDePlume = 6;
    const QImage figures = Rendre(d);
    for (int y = 0; y < 354; ++y)
        EXPECT_EQ(Px(figures, 250, y), motif2) << y;
}

TEST(DessinerImage, DepassementArreteLeDessinSansRien) {
    // Each description overflows 32 bits before drawing anything: the background stays
    // alone, and in print preview the target is not drawn either.
    struct Cas {
        int type, taille, nombre;
    };
    const Cas cas[] = {
        {Carres, INT_MAX, 3},             // h = 1.35 × d
        {RayuresVerticales, 10, INT_MAX}, // 2 × N − 1
        {Carres, 100000, 100000},         // N × d
        {Cercles, -1073741800, 2},        // W − N × d
        {MotifGlyphe, 1800000000, 1},     // h again, before the glyph
    };
    for (const Cas& c : cas) {
        DescriptionDessin d = Description(c.type, c.taille, c.nombre);
        d.apercuImpression = true;
        d.largeurPageApercu = 300;
        d.hauteurPageApercu = 200;
        EXPECT_EQ(Couleurs(Rendre(d)), std::set<Couleur>{fond1}) << c.type << " " << c.taille;
    }
}

TEST(DessinerImage, ValeursExtremesSeTerminent) {
    // Counts up to 2e9, sizes and offsets at the 32-bit limits: every render completes and
    // holds only the colours given.
    const std::set<Couleur> permises{fond1, motif2, 0x000000};
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8}) {
        for (int taille : {1, 7, 1000000, INT_MAX / 2}) {
            for (int nombre : {2, 1000, 2000000000, INT_MIN}) {
                DescriptionDessin d = Description(type, taille, nombre);
                d.largeurDePlume = nombre == 1000 ? INT_MAX : 2;
                const std::set<Couleur> vues = Couleurs(Rendre(d));
                EXPECT_TRUE(
                    std::includes(permises.begin(), permises.end(), vues.begin(), vues.end()))
                    << type << " " << taille << " " << nombre;
            }
        }
    }
    for (int nombre : {2, 300, 2000000000}) {
        for (int decalage : {INT_MIN, -1000, INT_MAX}) {
            DescriptionDessin d = Description(MotifGlyphe, 15, 0);
            d.nombreDeMotifs = nombre;
            d.tailleFonte = nombre == 300 ? INT_MAX : 12;
            d.decalageHorizontal = decalage;
            d.decalageVertical = -(decalage / 2); // INT_MIN / 2 negates without overflow
            const std::set<Couleur> vues = Couleurs(Rendre(d));
            EXPECT_TRUE(vues.size() <= 2 && vues.count(fond1)) << nombre << " " << decalage;
        }
    }
}

TEST(DessinerImage, UnPasNulDessineLaFigureUneFois) {
    // N 1e9 stripes: s = 0, every stripe lands on x = 0.
    DescriptionDessin d = Description(RayuresVerticales, 40, 1000000000);
    d.largeurDePlume = 1;
    EXPECT_EQ(Cadre(Rendre(d), fond1), QRect(QPoint(0, 0), QPoint(40, 575)));
}

namespace {

// The figures of a grid drawn one by one in the stated order, as a reference.
QImage GrilleDeReference(const DescriptionDessin& d, int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    Canevas c(image);
    c.CouleurPinceau(d.couleur1);
    c.RemplirRectangle(0, 0, largeur, hauteur);
    c.CouleurPinceau(d.couleur2);
    c.LargeurPlume(d.largeurDePlume);
    c.CouleurPlume(d.largeurDePlume == 0 ? d.couleur1 : 0);
    const int n = d.nombreDeTraces, t = d.tailleDessin, t2 = t / 2;
    const int h = int(1.35 * t), h2 = int(1.35 * t / 2);
    const int ecart = (largeur - n * t) / (n - 1);
    for (int col = 0; col < n; ++col) {
        for (int r = 0; r < n; ++r) {
            const int x = (t + ecart) * col;
            const int y = (d.typeDessin >= Losanges ? h + ecart : t + ecart) * r;
            switch (d.typeDessin) {
            case Carres: {
                const QPoint p[] = {{x, y}, {x + t, y}, {x + t, y + t}, {x, y + t}};
                c.Polygone(p);
                break;
            }
            case Rectangles: {
                const QPoint p[] = {{x, y}, {x + t, y}, {x + t, y + h}, {x, y + h}};
                c.Polygone(p);
                break;
            }
            case Cercles:
                c.Ellipse(x, y, x + t, y + t);
                break;
            case Ellipses:
                c.Ellipse(x, y, x + t, y + h);
                break;
            case Losanges: {
                const QPoint p[] = {{x, y + h2}, {x + t2, y}, {x + t, y + h2}, {x + t2, y + h}};
                c.Polygone(p);
                break;
            }
            default: {
                const QPoint p[] = {{x, y + h2}, {x + t2, y}, {x + t, y + h2}};
                c.Polygone(p);
                break;
            }
            }
        }
    }
    return image;
}

} // namespace

TEST(DessinerImage, GrillesDensesIdentiquesAuDessinFigureParFigure) {
    // Thousands of overlapping figures: the picture equals drawing each one in turn.
    struct Cas {
        int type, taille, nombre, plume;
    };
    const Cas cas[] = {
        {Carres, 9, 70, 2},
        {Rectangles, 12, 80, 3},
        {Cercles, 11, 90, 0},
        {Ellipses, 13, 60, 2},
        {Losanges, 10, 75, 1},
        {Triangles, 14, 66, 4},
        {Carres, 40, 150, 2}, // pitch below 0: columns run leftwards
        // Pitch 1: the grid repeats every pixel away from its edges.
        {Triangles, 3, 300, 2},
        {Losanges, 3, 300, 30},   // a pen far wider than the figures
        {Ellipses, 120, 200, 30}, // figures as large as the picture
        {Cercles, 300, 150, 2},   // larger than the picture: pitch -1
        {Carres, 131, 100, 3},    // pitch 0: every figure in the same column
    };
    for (const Cas& c : cas) {
        DescriptionDessin d = Description(c.type, c.taille, c.nombre);
        d.LargeurEcran = 131;
        d.HauteurEcran = 97;
        d.largeurDePlume = c.plume;
        d.plumeNoire = true;
        const QImage attendue = GrilleDeReference(d, 131, 97);
        const QImage obtenue = Rendre(d);
        EXPECT_EQ(obtenue, attendue) << c.type << " " << c.taille << " x" << c.nombre;
    }
}

// Each way of drawing a grid gives the picture of its items drawn one by one in order: on an
// untouched background, and over a drawing already there (where resolving by rows gives way to
// the pixel-by-pixel search).
TEST(DessinerGrille, ChaqueMethodeCommeMotifParMotif) {
    struct Cas {
        const char* nom;
        int origineX, origineY, pasX, pasY, colonnes, lignes;
        bool convexe;     // the item's row and column bounds are given
        bool dejaDessine; // a rectangle stands under the grid
    };
    const Cas cas[] = {
        {"pas positifs", 3, 2, 5, 4, 30, 30, false, false},
        {"pas positifs, convexe", 3, 2, 5, 4, 30, 30, true, false},
        {"pas négatifs", 100, 80, -3, -2, 40, 50, true, false},
        {"pas de 1", -20, -10, 1, 1, 150, 110, false, false},
        {"pas nul en largeur", 40, -5, 0, 3, 10, 40, true, false},
        {"pas nul en hauteur", -5, 30, 4, 0, 40, 10, false, false},
        {"sur un dessin", 3, 2, 5, 4, 30, 30, true, true},
        {"sur un dessin, pas négatifs", 100, 80, -3, -2, 40, 50, false, true},
    };
    // A filled triangle 14 wide and 10 high with a pen 2 wide, drawn from its origin.
    const DessinMotif triangle = [](Canevas& canevas, int x, int y) {
        const QPoint p[] = {{x, y + 10}, {x + 7, y}, {x + 14, y + 10}};
        canevas.Polygone(p);
    };
    for (const Cas& c : cas) {
        GrilleMotifs g;
        g.origineX = c.origineX;
        g.origineY = c.origineY;
        g.pasX = c.pasX;
        g.pasY = c.pasY;
        g.colonnes = c.colonnes;
        g.lignes = c.lignes;
        g.gauche = -3;
        g.haut = -3;
        g.droite = 18;
        g.bas = 14;
        if (c.convexe) {
            g.lignesDeColonne = [](std::int64_t) {
                return std::pair<std::int64_t, std::int64_t>{-3, 13};
            };
            g.colonnesDeLigne = [](std::int64_t) {
                return std::pair<std::int64_t, std::int64_t>{-3, 17};
            };
        }
        const auto dessiner = [&](MethodeGrille methode) {
            QImage image(120, 90, QImage::Format_RGB32);
            {
                Canevas canevas(image);
                canevas.CouleurPinceau(fond1);
                canevas.RemplirRectangle(0, 0, 120, 90);
                if (c.dejaDessine) {
                    canevas.CouleurPinceau(0x00FF00);
                    canevas.RemplirRectangle(20, 15, 70, 60);
                }
                canevas.CouleurPinceau(motif3);
                canevas.CouleurPlume(motif2);
                canevas.LargeurPlume(2);
                DessinerGrille(canevas, g, triangle, methode);
            }
            return image;
        };
        const QImage attendue = dessiner(MethodeGrille::MotifParMotif);
        for (MethodeGrille methode :
             {MethodeGrille::PixelParPixel, MethodeGrille::ParLignes, MethodeGrille::Automatique})
            EXPECT_EQ(dessiner(methode), attendue) << c.nom << ", méthode " << int(methode);
    }
}

TEST(DessinerImage, GrilleDenseDeGlyphesIdentiqueAuDessinGlypheParGlyphe) {
    struct Cas {
        char lettre;
        int taille, nombre, decalageHorizontal, decalageVertical;
    };
    const Cas cas[] = {
        {'e', 9, 60, -3, 4},  // s = 1: glyphs every 2 pixels
        {'o', 70, 60, 5, -7}, // glyphs with holes, far larger than their pitch
        {'W', 30, 200, 0, 0}, // s = 0: every glyph at the same place
    };
    for (const Cas& k : cas) {
        DescriptionDessin d = Description(MotifGlyphe, 15, 0);
        d.LargeurEcran = 160;
        d.HauteurEcran = 120;
        d.nombreDeMotifs = k.nombre;
        d.tailleFonte = k.taille;
        d.lettre = k.lettre;
        d.decalageHorizontal = k.decalageHorizontal;
        d.decalageVertical = k.decalageVertical;
        d.choixRemplissage = RemplirMotif3;
        const QImage obtenue = Rendre(d);

        const int pas = 2 * (160 / (2 * k.nombre - 1));
        QImage attendue(160, 120, QImage::Format_RGB32);
        {
            Canevas c(attendue);
            c.CouleurPinceau(fond1);
            c.RemplirRectangle(0, 0, 160, 120);
            c.CouleurPinceau(motif3);
            c.NomFonte(d.NomFonte);
            c.TailleFonte(k.taille, 96);
            c.CouleurFonte(motif2);
            for (int col = 0; col < k.nombre; ++col)
                for (int r = 0; r < k.nombre; ++r)
                    c.EcrireTexte(pas * col + k.decalageHorizontal, pas * r - k.decalageVertical,
                                  QString(QChar(k.lettre)));
            c.CouleurPinceau(fond1);
            c.RemplirJusquA(0, 0, motif2);
        }
        EXPECT_EQ(obtenue, attendue) << k.lettre << " " << k.taille << " x" << k.nombre;
    }
}

TEST(DessinerImage, RasterRecycleEtTropGrand) {
    DescriptionDessin d = Description(Carres, 55, 5);
    QImage premier = DessinerImage(d, Carres);
    const uchar* memoire = premier.constBits();
    const QImage second = DessinerImage(d, Carres, std::move(premier));
    EXPECT_EQ(second.constBits(), memoire);

    d.LargeurEcran = 200000;
    d.HauteurEcran = 200000;
    EXPECT_TRUE(DessinerImage(d, Carres).isNull());
    EXPECT_EQ(d.largeurImage, 720) << "la taille précédente reste";
    d.LargeurEcran = -5;
    EXPECT_TRUE(DessinerImage(d, Carres).isNull());
}

// A render that gives no raster says why, naming the size of the raster it would have made:
// the picture's, or the reduced page's in print preview.
TEST(MessageRenduImpossible, NommeLaTailleDuRendu) {
    struct Cas {
        const char* nom;
        bool apercu;
        int largeur, hauteur; // the picture's, or the reduced page's in print preview
        QString message;
    };
    const Cas cas[] = {
        {"trop grande", false, 200000, 200000,
         "L'image de 200000 × 200000 pixels est trop grande pour la mémoire"},
        {"page trop grande", true, 100000, 60000,
         "L'image de 100000 × 60000 pixels est trop grande pour la mémoire"},
        {"sans largeur", false, 0, 480, "L'image de 0 × 480 pixels est vide"},
        {"hauteur négative", false, 640, -5, "L'image de 640 × -5 pixels est vide"},
        {"page sans hauteur", true, 501, 0, "L'image de 501 × 0 pixels est vide"},
    };
    for (const Cas& c : cas) {
        DescriptionDessin d = Description(Carres, 55, 5);
        d.apercuImpression = c.apercu;
        (c.apercu ? d.largeurPageApercu : d.LargeurEcran) = c.largeur;
        (c.apercu ? d.hauteurPageApercu : d.HauteurEcran) = c.hauteur;
        EXPECT_EQ(TailleRendu(d), QSize(c.largeur, c.hauteur)) << c.nom;
        EXPECT_TRUE(DessinerImage(d, Carres).isNull()) << c.nom;
        EXPECT_EQ(MessageRenduImpossible(d), c.message) << c.nom;
    }
}

// Large rasters live on memory of their own (2 MiB aligned, freed by the image); small ones are
// ordinary. Either way the rows are packed as Qt packs them and a copy is independent.
TEST(CreerRaster, GrandOuPetitUnRasterOrdinaire) {
    const struct {
        QSize taille;
        QImage::Format format;
    } cas[] = {{{1920, 1080}, QImage::Format_RGB32},
               {{2048, 1024}, QImage::Format_RGB32}, // exactly four large pages
               {{1024, 1024}, QImage::Format_ARGB32},
               {{1366, 1024}, QImage::Format_RGB888}, // rows of 4098 bytes
               {{3, 2}, QImage::Format_RGB32}};
    for (const auto& c : cas) {
        QImage raster = CreerRaster(c.taille, c.format);
        ASSERT_FALSE(raster.isNull()) << c.taille.width();
        EXPECT_EQ(raster.size(), c.taille);
        EXPECT_EQ(raster.format(), c.format);
        EXPECT_EQ(raster.bytesPerLine(), QImage(c.taille, c.format).bytesPerLine());
        raster.fill(0xFF123456);
        QImage copie = raster;
        copie.setPixel(c.taille.width() - 1, c.taille.height() - 1, 0xFF000000);
        EXPECT_EQ(raster.pixel(c.taille.width() - 1, c.taille.height() - 1), 0xFF123456u)
            << "une copie modifiée ne touche pas l'original";
        EXPECT_EQ(copie.pixel(0, 0), 0xFF123456u);
        raster.setPixel(0, 0, 0xFF00FF00);
        const QImage seconde = CopierRaster(raster);
        EXPECT_EQ(seconde, raster);
        EXPECT_NE(seconde.constBits(), raster.constBits());
    }
    EXPECT_TRUE(CreerRaster(QSize(0, 10)).isNull());
    EXPECT_TRUE(CreerRaster(QSize(-4, 10)).isNull());
}

TEST(DessinerImage, GrandRasterRecycleEtIdentiqueAUnRasterOrdinaire) {
    DescriptionDessin d = Description(Cercles, 80, 9);
    d.LargeurEcran = 1920;
    d.HauteurEcran = 1080;
    QImage premier = DessinerImage(d, Cercles);
    ASSERT_EQ(premier.size(), QSize(1920, 1080));
    const uchar* memoire = premier.constBits();
    const QImage second = DessinerImage(d, Cercles, std::move(premier));
    EXPECT_EQ(second.constBits(), memoire);
    // The same drawing on an ordinary raster of the same size, through the recycling path.
    QImage ordinaire(1920, 1080, QImage::Format_RGB32);
    const QImage troisieme = DessinerImage(d, Cercles, std::move(ordinaire));
    EXPECT_EQ(troisieme, second);
}

TEST(TexteDeLettre, PageDeCodeWindows1252) {
    EXPECT_EQ(TexteDeLettre('o'), QStringLiteral("o"));
    EXPECT_EQ(TexteDeLettre(char(0x80)), QString(QChar(0x20AC)));
    EXPECT_EQ(TexteDeLettre(char(0xE9)), QString(QChar(0xE9)));
}

// Text colour on a swatch: the complement near black and near white, else white or black.
TEST(CouleurContraste, ComplementOuNoirOuBlanc) {
    struct Cas {
        Couleur couleur, texte;
    };
    const Cas cas[] = {
        {0xFF0000, 0x00FFFF}, {0x0000FF, 0xFFFF00}, {0x7F7F7F, 0xFFFFFF}, {0x808080, 0x000000},
        {0xA5A5A4, 0x000000}, {0xA5A5A5, 0x5A5A5A}, {0x5A5A5B, 0xFFFFFF}, {0x5A5A5A, 0xA5A5A5},
        {0x000000, 0xFFFFFF}, {0xFFFFFF, 0x000000}, {0x00FF00, 0xFF00FF},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CouleurContraste(c.couleur), c.texte) << std::hex << c.couleur;
}
