#include "core/dessin/canevas.h"
#include "core/dessin/lettre_dessin.h"
#include "core/impression/rendu_page.h"
#include "fichiers_test.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The three colours differ from one another and from black, so a pixel read back tells which part
// of the drawing put it there.
constexpr Couleur fond1 = 0x204060;  // couleur1
constexpr Couleur motif2 = 0x10C0F0; // couleur2
constexpr Couleur motif3 = 0x7F0033; // couleur3

// The A4 landscape page at 600 pixels per inch.
constexpr PageImprimante pageA4{7016, 4961, 600};

// A preview width of 0 leaves the drawing without a scale: such a description has to go through
// PreparerPagePdf before it can be drawn, or serves to provoke a failure.
DescriptionDessin Description(int type, int largeurPageApercu) {
    DescriptionDessin d;
    d.typeDessin = type;
    d.couleur1 = fond1;
    d.couleur2 = motif2;
    d.couleur3 = motif3;
    d.NomFonte = QStringLiteral("DejaVu Sans");
    d.largeurPageApercu = largeurPageApercu;
    return d;
}

// Uses EXPECT and not ASSERT because ASSERT needs a function that returns void. After a failed
// rendering the caller therefore still goes on, with whatever image came out.
QImage Page(DescriptionDessin d) {
    QImage raster;
    const Resultat r = RendrePage(d, d.typeDessin, pageA4, raster);
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    return raster;
}

Couleur Px(const QImage& image, int x, int y) {
    return DepuisQRgb(image.pixel(x, y));
}

// Reads whole scan lines, since a page has about 35 million pixels, and touches the set only where
// a pixel differs from its left neighbour. The cast needs an image of 32 bits per pixel.
std::set<Couleur> Couleurs(const QImage& image) {
    std::set<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Needs at least one column. A null image has no rows, so the loop never gets here and the
        // result is an empty set.
        QRgb precedent = ligne[0];
        pixels.insert(precedent);
        for (int x = 1; x < image.width(); ++x)
            if (ligne[x] != precedent)
                pixels.insert(precedent = ligne[x]);
    }
    // Converting after the scan calls DepuisQRgb once per distinct value instead of once per
    // pixel.
    std::set<Couleur> couleurs;
    for (const QRgb p : pixels)
        couleurs.insert(DepuisQRgb(p));
    return couleurs;
}

// Where a run of pixels other than `fond` starts, along row `rang` (or down column `rang`).
std::vector<int> DebutsDeBandes(const QImage& image, int rang, Couleur fond, bool enColonne) {
    std::vector<int> debuts;
    // Starting outside a band makes one that touches the edge count as starting at 0, as the first
    // stripe does.
    bool dedans = false;
    const int n = enColonne ? image.height() : image.width();
    for (int i = 0; i < n; ++i) {
        const bool autre = (enColonne ? Px(image, rang, i) : Px(image, i, rang)) != fond;
        if (autre && !dedans)
            debuts.push_back(i);
        dedans = autre;
    }
    return debuts;
}

// A4 is 297 by 210 mm: 297 / 25.4 × 600 = 7015.7 and 210 / 25.4 × 600 = 4960.6, rounded to 7016
// and 4961.
TEST(PagePdf, EstUnA4PaysageA600PixelsParPouce) {
    EXPECT_EQ(PagePdf(), pageA4);
}

TEST(CalculerApercuPage, ReduitLaPageDUnFacteurEntierQuiTientDansLaZone) {
    struct Cas {
        int largeurPage, hauteurPage, largeurZone, hauteurZone;
        bool calcule;
        int largeurApercu, hauteurApercu;
    };
    // k is the larger of the two ratios rounded up, and divides both sides so the page keeps its
    // shape: 7016 / 534 = 13.1 gives 14, then 7016 / 14 = 501 and 4961 / 14 = 354, fractions
    // dropped. The exact fit must give 1, which tells rounding up from adding one.
    const Cas cas[] = {
        {7016, 4961, 534, 623, true, 501, 354}, // k = max(14, 8)
        {4961, 7016, 534, 623, true, 413, 584}, // portrait: k = max(10, 12)
        {400, 300, 534, 623, true, 400, 300},   // a page smaller than the area: k = 1
        {534, 623, 534, 623, true, 534, 623},   // exactly the area
        {0, 4961, 534, 623, false, -1, -1},     // no page
        {7016, 0, 534, 623, false, -1, -1},     {7016, 4961, 0, 623, false, -1, -1}, // no area
        {7016, 4961, 534, -3, false, -1, -1},
    };
    for (const Cas& c : cas) {
        DescriptionDessin d;
        d.largeurPage = c.largeurPage;
        d.hauteurPage = c.hauteurPage;
        d.largeurZoneApercu = c.largeurZone;
        d.hauteurZoneApercu = c.hauteurZone;
        // With -1 in both results beforehand, the refused rows also check that a failed
        // calculation leaves them untouched.
        d.largeurPageApercu = d.hauteurPageApercu = -1;
        EXPECT_EQ(CalculerApercuPage(d), c.calcule) << c.largeurPage << " x " << c.hauteurPage;
        EXPECT_EQ(d.largeurPageApercu, c.largeurApercu) << c.largeurPage;
        EXPECT_EQ(d.hauteurPageApercu, c.hauteurApercu) << c.largeurPage;
    }
}

// One description goes through both calls, and their order matters: the first checks need the
// values of a fresh description, which a successful reading would already have replaced.
TEST(LireImprimante, GardeLaPageQuandLImprimanteNeSeLitPasEtLitToujoursLEcran) {
    DescriptionDessin d;
    LireImprimante(d, std::nullopt, 120);
    EXPECT_EQ(d.largeurPage, 0);
    EXPECT_EQ(d.hauteurPage, 0);
    EXPECT_EQ(d.resolutionImprimante, 600);
    EXPECT_EQ(d.resolutionEcran, 120);
    LireImprimante(d, PageImprimante{4800, 3300, 300}, 96);
    EXPECT_EQ(d.largeurPage, 4800);
    EXPECT_EQ(d.hauteurPage, 3300);
    EXPECT_EQ(d.resolutionImprimante, 300);
    EXPECT_EQ(d.resolutionEcran, 96);
}

// A square of 100 preview pixels, alone in the middle of the page, with a black outline: the
// black run across its left side is the page pen.
TEST(DessinerPage, LaPlumeDuPapierEstLaPlumeDeLApercuFoisRSurTrois) {
    struct Cas {
        int largeurDePlume, largeurPageApercu, largeurAttendue;
    };
    // Here r is 7016 divided by the preview width, 7016 / 584 = 12.01 in the first row, and the
    // pen width loses its fraction.
    const Cas cas[] = {
        {2, 584, 8},  // r = 12.01: 2 × 12.01 / 3 = 8.01
        {1, 3508, 1}, // r = 2: 1 × 2 / 3 = 0, a one-pixel line
        {6, 501, 28}, // r = 14.004: 28.01
    };
    for (const Cas& c : cas) {
        DescriptionDessin d = Description(Carres, c.largeurPageApercu);
        d.nombreDeTraces = 1;
        d.tailleDessin = 100;
        d.largeurDePlume = c.largeurDePlume;
        d.plumeNoire = true;
        const QImage page = Page(d);
        const int y = pageA4.hauteur / 2;
        int noirs = 0;
        // Stops at the middle of the page because the row also crosses the right side of the
        // square, which would double the count.
        for (int x = 0; x < pageA4.largeur / 2; ++x)
            noirs += Px(page, x, y) == 0x000000;
        EXPECT_EQ(noirs, c.largeurAttendue) << "largeurDePlume " << c.largeurDePlume;
    }
}

TEST(DessinerPage, LesRayuresSEspacentDeLaLargeurDeLaPageSur2NMoins1) {
    for (const int type : {RayuresVerticales, RayuresHorizontales}) {
        DescriptionDessin d = Description(type, 3508); // r = 2, a one-pixel black outline
        // Five stripes and the four gaps between them make nine bands of 7016 / 9 = 779 whole
        // pixels, so stripes start 2 × 779 = 1558 apart. Down the page the fifth would start at
        // 6232, past the last row, which leaves four.
        d.nombreDeTraces = 5;
        d.tailleDessin = 100;
        d.largeurDePlume = 1;
        const QImage page = Page(d);
        if (type == RayuresVerticales)
            EXPECT_EQ(DebutsDeBandes(page, 2000, fond1, false),
                      (std::vector<int>{0, 1558, 3116, 4674, 6232}));
        else // the spacing comes from the width for horizontal stripes too
            EXPECT_EQ(DebutsDeBandes(page, 2000, fond1, true),
                      (std::vector<int>{0, 1558, 3116, 4674}));
    }
}

// One glyph of 250 points at 600 pixels per inch: G = 2083, 0.79 × G = 1645.57, so its cell
// starts at x = 2685, y = 1657 with no offset; the offsets are taken in preview pixels × r.
TEST(DessinerPage, UnGlypheSeulEstCentreParLesSeptDixiemesDeSaHauteur) {
    struct Cas {
        int decalageHorizontal, decalageVertical, x, y;
    };
    // The cell is centred by taking half of 1645.57 from the middle of the page: 3508 - 822.8 =
    // 2685. With r = 14.004, offsets of 10 and 5 become 140 and 70 pixels. A positive vertical
    // offset moves the glyph up, hence the subtraction from y.
    const Cas cas[] = {{0, 0, 2685, 1657}, {10, 5, 2685 + 140, 1657 - 70}};
    for (const Cas& c : cas) {
        DescriptionDessin d = Description(MotifGlyphe, 501); // r = 14.004
        d.nombreDeMotifs = 1;
        d.tailleFonte = 250;
        d.lettre = 'H';
        d.decalageHorizontal = c.decalageHorizontal;
        d.decalageVertical = c.decalageVertical;
        const QImage page = Page(d);

        QImage attendue(page.size(), QImage::Format_RGB32);
        attendue.fill(VersQRgb(fond1));
        {
            // The inner block ends the Canevas before its image is compared.
            Canevas canevas(attendue);
            canevas.CouleurPinceau(fond1);
            canevas.NomFonte(d.NomFonte);
            canevas.TailleFonte(250, 600);
            canevas.CouleurFonte(motif2);
            canevas.EcrireTexte(c.x, c.y, TexteDeLettre('H'));
        }
        EXPECT_TRUE(page == attendue)
            << "offsets " << c.decalageHorizontal << ", " << c.decalageVertical;
        // Two pages without any ink would also be equal, so the glyph's colour has to be present.
        EXPECT_TRUE(Couleurs(page).contains(motif2));
    }
}

// On paper only couleur1 and couleur2 appear: the blue background choice, the third-colour
// fill of enclosed glyph areas and the centring target play no part.
TEST(DessinerPage, LePapierNePorteQueLesCouleurs1Et2) {
    struct Cas {
        int type, nombre, choixFond, choixRemplissage;
    };
    const Cas cas[] = {
        {MotifGlyphe, 3, 1, RemplirMotif3},
        {MotifGlyphe, 1, 0, RemplirMotif3},
        {Cercles, 4, 1, RemplirMotif3},
        {RayuresVerticales, 5, 2, RemplirFond1},
    };
    for (const Cas& c : cas) {
        DescriptionDessin d = Description(c.type, 501);
        // The count goes into both fields because the list mixes glyphs with figures and stripes.
        d.nombreDeMotifs = c.nombre;
        d.nombreDeTraces = c.nombre;
        d.lettre = 'o';
        d.tailleFonte = 60;
        d.tailleDessin = 60;
        d.largeurDePlume = 0; // the pen takes couleur1
        d.choixFond = c.choixFond;
        d.choixRemplissage = c.choixRemplissage;
        const QImage page = Page(d);
        // This holds for the stripes too: the first one starts at column 0, but its outline has
        // the background colour.
        EXPECT_EQ(Px(page, 0, 0), fond1) << "type " << c.type;
        // Comparing the exact set also catches a single blended pixel along an edge, which would
        // add a third colour.
        EXPECT_EQ(Couleurs(page), (std::set<Couleur>{fond1, motif2})) << "type " << c.type;
    }
}

TEST(DessinerPage, UnApercuSansLargeurEchoueAvantDeDessiner) {
    QImage raster(pageA4.largeur, pageA4.hauteur, QImage::Format_RGB32);
    // Magenta is none of the drawing's colours, so finding it afterwards shows that not even the
    // background was painted.
    raster.fill(Qt::magenta);
    DescriptionDessin d = Description(Carres, 0);
    const Resultat r = RendrePage(d, Carres, pageA4, raster);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("aperçu"))) << r.message.toStdString();
    EXPECT_EQ(raster.pixel(3000, 2000), QColor(Qt::magenta).rgb());
}

// A figure size past 32 bits once scaled ends the drawing after the background; a kind with no
// figure gives the bare page: no centring target either way.
TEST(DessinerPage, UnDepassementApresLeFondArreteLeDessinSansErreur) {
    for (const int type : {int(Carres), 0}) {
        DescriptionDessin d = Description(type, 501);
        // 400000000 fits in 32 bits by itself; only the scaled size, about 5.6 thousand million,
        // does not. Page expects success, so running past the range must not be reported as an
        // error.
        d.tailleDessin = type == 0 ? 15 : 400000000; // × 14 passes 32 bits
        const QImage page = Page(d);
        EXPECT_EQ(Couleurs(page), std::set<Couleur>{fond1}) << "type " << type;
    }
}

TEST(RendrePage, UnePageInutilisableNeDessineRien) {
    // A zero width, a zero resolution and a negative width are each enough to refuse the page, and
    // the image must stay null.
    for (const PageImprimante page : {PageImprimante{0, 4961, 600}, PageImprimante{7016, 4961, 0},
                                      PageImprimante{-5, 10, 600}}) {
        DescriptionDessin d = Description(Carres, 501);
        QImage raster;
        EXPECT_FALSE(RendrePage(d, Carres, page, raster).ok);
        EXPECT_TRUE(raster.isNull());
    }
}

TEST(EcrirePdf, UnePageA4PaysageParDescriptionDansLOrdre) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("serie.pdf"));
    QList<DescriptionDessin> pages;
    for (const int type : {Carres, Cercles, MotifGlyphe}) {
        // The preview width of 0 is replaced by PreparerPagePdf with 501 by 354, the A4 page
        // reduced by k = 14.
        DescriptionDessin d = Description(type, 0);
        d.nombreDeTraces = 3;
        ASSERT_TRUE(PreparerPagePdf(d));
        EXPECT_EQ(d.largeurPageApercu, 501);
        EXPECT_EQ(d.hauteurPageApercu, 354);
        pages.append(d);
    }
    const Resultat r = EcrirePdf(chemin, pages);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    const QByteArray pdf = LireOctets(chemin);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    // Latin-1 maps each byte to one character, so the expressions can search the file even where
    // it holds binary data.
    const QString texte = QString::fromLatin1(pdf);
    // The last character class keeps out /Pages, the node that groups the pages, which would
    // otherwise be counted as well.
    EXPECT_EQ(texte.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 3);
    const QRegularExpression boite(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    const QRegularExpressionMatch m = boite.match(texte);
    ASSERT_TRUE(m.hasMatch());
    // The box is in points of 1/72 inch: 297 / 25.4 × 72 = 841.9. The margin of one point allows a
    // size in whole points.
    EXPECT_NEAR(m.captured(1).toDouble(), 841.9, 1.0); // 297 mm
    EXPECT_NEAR(m.captured(2).toDouble(), 595.3, 1.0); // 210 mm
}

TEST(EcrirePdf, UnePageImpossibleNEcritRienEtNommeLeFichier) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("echec.pdf"));
    DescriptionDessin bonne = Description(Carres, 0);
    ASSERT_TRUE(PreparerPagePdf(bonne));
    DescriptionDessin mauvaise = Description(Carres, 0); // no preview: no scale
    // The valid page comes first, so the failure happens on the second one. Pages are numbered
    // from 1 in the message, and no file may remain even though page 1 could be drawn.
    const Resultat r = EcrirePdf(chemin, {bonne, mauvaise});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(chemin)) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QStringLiteral("page 2"))) << r.message.toStdString();
    EXPECT_FALSE(QFile::exists(chemin));
}

// A size a measure asked on paper is drawn in the page's pixels while the size field keeps the
// value that measure gave it; a size typed afterwards is drawn as the preview's pixels scaled,
// as before any measure.
TEST(DessinerPage, UneTailleMesureeSurLaPageTientTantQueLeChampLaGarde) {
    struct Cas {
        int tailleDessin;
        int attendue; // width of the single stripe in printer pixels, its outline off
    };
    for (const Cas& c : {Cas{8, 117}, Cas{9, 125}}) {
        SCOPED_TRACE(c.tailleDessin);
        DescriptionDessin d = Description(RayuresVerticales, 501);
        d.nombreDeTraces = 1;
        d.largeurDePlume = 0; // an outline of one pixel in couleur1, on the stripe's first column
        d.tailleDessinPage = 118;
        d.tailleDessinSource = 8;
        d.tailleDessin = c.tailleDessin;
        const QImage page = Page(d);
        int largeur = 0;
        for (int x = 0; x < page.width(); ++x)
            largeur += page.pixel(x, page.height() / 2) == VersQRgb(motif2);
        EXPECT_EQ(largeur, c.attendue);
    }
}

} // namespace
