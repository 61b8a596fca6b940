// Pages drawn as vectors on a PDF page, checked on the page as poppler rasterises it at 600
// pixels per inch without smoothing, against the same page drawn on a raster.
#include "core/dessin/canevas.h"
#include "core/dessin/lettre_dessin.h"
#include "core/impression/apercu_page.h"
#include "core/impression/mesure_page.h"
#include "core/impression/rendu_page.h"
#include "core/mesures/mesures.h"
#include "fichiers_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr Couleur fond1 = 0x204060;  // couleur1
constexpr Couleur motif2 = 0x10C0F0; // couleur2
constexpr Couleur motif3 = 0x7F0033; // couleur3

DescriptionDessin Description(int type, int nombre, int taille, int plume, bool noire = true) {
    DescriptionDessin d;
    d.typeDessin = type;
    d.couleur1 = fond1;
    d.couleur2 = motif2;
    d.couleur3 = motif3;
    d.NomFonte = QStringLiteral("DejaVu Sans");
    d.nombreDeTraces = nombre;
    d.nombreDeMotifs = nombre;
    d.tailleDessin = taille;
    d.tailleFonte = taille;
    d.largeurDePlume = plume;
    d.plumeNoire = noire;
    d.lettre = 'o';
    EXPECT_TRUE(PreparerPagePdf(d)); // r = 7016 / 501
    return d;
}

// Page `numero` of a PDF file rasterised by poppler at 600 pixels per inch without smoothing.
QImage Rasteriser(const QString& pdf, int numero) {
    const QString outil = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (outil.isEmpty()) {
        ADD_FAILURE() << "pdftoppm is missing (Debian poppler-utils)";
        return {};
    }
    QProcess p;
    p.start(outil, {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-aa"),
                    QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                    QStringLiteral("-f"), QString::number(numero), QStringLiteral("-l"),
                    QString::number(numero), pdf});
    p.waitForFinished(300000);
    QImageReader::setAllocationLimit(0); // a page of 7017 × 4958 pixels is 104 MB
    // The PDF page counts whole points: 7016.7 pixels wide, of which the page uses 7016.
    const QImage page = QImage::fromData(p.readAllStandardOutput(), "PPM");
    return page.copy(0, 0, std::min(page.width(), PagePdf().largeur), page.height())
        .convertToFormat(QImage::Format_RGB32);
}

QImage PageRaster(DescriptionDessin d) {
    QImage raster;
    const Resultat r = RendrePage(d, d.typeDessin, PagePdf(), raster);
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    return raster;
}

std::set<QRgb> Couleurs(const QImage& image) {
    std::set<QRgb> couleurs;
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            couleurs.insert(ligne[x] | 0xFF000000u);
    }
    return couleurs;
}

bool PresenteAutour(const QImage& image, int x, int y, QRgb couleur, int rayon = 1) {
    for (int v = std::max(0, y - rayon); v <= std::min(image.height() - 1, y + rayon); ++v)
        for (int u = std::max(0, x - rayon); u <= std::min(image.width() - 1, x + rayon); ++u)
            if ((image.pixel(u, v) | 0xFF000000u) == (couleur | 0xFF000000u))
                return true;
    return false;
}

// Pixels of the area both pages cover where they differ by more than one pixel of placement:
// the vector page's colour is not found within one pixel on the raster page, or the reverse.
// The outermost pixels of the page have no neighbours beyond it and are left out. At the sharp
// corner of a shape the two rasterisers may round one pixel two pixels apart: a pixel none of
// whose four neighbours has its colour, found within two pixels on the raster page.
struct Ecart {
    qint64 loin = 0;
    QPoint premier{-1, -1};
};
Ecart Comparer(const QImage& vecteurs, const QImage& raster) {
    Ecart e;
    const int largeur = std::min(vecteurs.width(), raster.width()) - 1;
    const int hauteur = std::min(vecteurs.height(), raster.height()) - 1;
    for (int y = 1; y < hauteur; ++y) {
        const auto* v = reinterpret_cast<const QRgb*>(vecteurs.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(raster.constScanLine(y));
        for (int x = 1; x < largeur; ++x) {
            if ((v[x] | 0xFF000000u) == (r[x] | 0xFF000000u))
                continue;
            if (PresenteAutour(raster, x, y, v[x]) && PresenteAutour(vecteurs, x, y, r[x]))
                continue;
            const auto pareil = [&](int u, int w) {
                return (vecteurs.pixel(u, w) | 0xFF000000u) == (v[x] | 0xFF000000u);
            };
            const bool isole =
                !pareil(x - 1, y) && !pareil(x + 1, y) && !pareil(x, y - 1) && !pareil(x, y + 1);
            if (isole && PresenteAutour(raster, x, y, v[x], 2))
                continue;
            if (e.loin++ == 0)
                e.premier = QPoint(x, y);
        }
    }
    return e;
}

// The PDF's own objects: how many are pictures.
qsizetype Images(const QString& pdf) {
    return QString::fromLatin1(LireOctets(pdf))
        .count(QRegularExpression(QStringLiteral("/Subtype\\s*/Image\\b")));
}

QString NomCas(const DescriptionDessin& d) {
    return QStringLiteral("type %1, N %2, taille %3, plume %4")
        .arg(d.typeDessin)
        .arg(d.nombreDeTraces)
        .arg(d.tailleDessin)
        .arg(d.largeurDePlume);
}

// Every kind of page, with thin, wide and background-coloured pens, as vectors: the same page as
// the raster within one pixel on every edge, in exactly its colours, with no image in the file.
TEST(PagePdfVectorielle, LaMemePageQueLeRasterAUnPixelPresEtSansImage) {
    DescriptionDessin glyphes = Description(MotifGlyphe, 3, 60, 1);
    glyphes.choixRemplissage = RemplirMotif3; // enclosed areas stay couleur1 on paper
    glyphes.choixFond = 1;
    DescriptionDessin unGlyphe = Description(MotifGlyphe, 1, 250, 1);
    unGlyphe.lettre = 'H';
    unGlyphe.decalageHorizontal = 10;
    unGlyphe.decalageVertical = 5;
    const QList<DescriptionDessin> pages = {
        Description(RayuresVerticales, 5, 60, 1),
        Description(RayuresHorizontales, 4, 30, 3, false),
        Description(Cercles, 6, 40, 2),
        Description(Carres, 1, 100, 6),
        Description(Triangles, 5, 50, 0),
        Description(Losanges, 3, 70, 1),
        Description(Ellipses, 4, 45, 4, false),
        Description(Rectangles, 1, 20, 1),
        glyphes,
        unGlyphe,
    };
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("pages.pdf"));
    const Resultat ecrit = EcrirePdf(pdf, pages);
    ASSERT_TRUE(ecrit.ok) << ecrit.message.toStdString();
    EXPECT_EQ(Images(pdf), 0) << "a page was stored as a picture";

    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QImage vecteurs = Rasteriser(pdf, int(i + 1));
        ASSERT_FALSE(vecteurs.isNull());
        const QImage raster = PageRaster(pages[i]);
        const Ecart e = Comparer(vecteurs, raster);
        EXPECT_EQ(e.loin, 0) << NomCas(pages[i]).toStdString() << ": first at " << e.premier.x()
                             << ", " << e.premier.y();
        EXPECT_EQ(Couleurs(vecteurs), Couleurs(raster)) << NomCas(pages[i]).toStdString();
    }
}

// The page's own figures, read on the rasterised vector page.
TEST(PagePdfVectorielle, LesCasDeLaPageSurLeRasterDuPdf) {
    DescriptionDessin verticales = Description(RayuresVerticales, 5, 100, 1);
    verticales.largeurPageApercu = 3508; // r = 2
    DescriptionDessin horizontales = verticales;
    horizontales.typeDessin = RayuresHorizontales;
    DescriptionDessin unGlyphe = Description(MotifGlyphe, 1, 250, 1);
    unGlyphe.lettre = 'H';
    DescriptionDessin fondBleu = Description(MotifGlyphe, 2, 80, 1);
    fondBleu.choixFond = 1;
    fondBleu.choixRemplissage = RemplirMotif3;
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("cas.pdf"));
    ASSERT_TRUE(EcrirePdf(pdf, {verticales, horizontales, unGlyphe, fondBleu}).ok);

    // Stripes start every 2 × (7016 / 9) pixels, down the page too.
    const auto debuts = [](const QImage& page, bool enColonne) {
        std::vector<int> d;
        bool dedans = false;
        const int n = enColonne ? page.height() : page.width();
        for (int i = 0; i < n; ++i) {
            const QRgb p = enColonne ? page.pixel(2000, i) : page.pixel(i, 2000);
            const bool autre = (p | 0xFF000000u) != VersQRgb(fond1);
            if (autre && !dedans)
                d.push_back(i);
            dedans = autre;
        }
        return d;
    };
    EXPECT_EQ(debuts(Rasteriser(pdf, 1), false), (std::vector<int>{0, 1558, 3116, 4674, 6232}));
    EXPECT_EQ(debuts(Rasteriser(pdf, 2), true), (std::vector<int>{0, 1558, 3116, 4674}));

    // One glyph of 250 points: its cell at x = 2685, y = 1657, so its ink where a raster
    // canvas puts the ink of that cell.
    const auto encre = [](const QImage& page) {
        QRect boite;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if ((page.pixel(x, y) | 0xFF000000u) == VersQRgb(motif2))
                    boite |= QRect(x, y, 1, 1);
        return boite;
    };
    QImage attendue(7016, 4961, QImage::Format_RGB32);
    attendue.fill(VersQRgb(fond1));
    {
        Canevas canevas(attendue);
        canevas.CouleurPinceau(fond1);
        canevas.NomFonte(unGlyphe.NomFonte);
        canevas.TailleFonte(250, 600);
        canevas.CouleurFonte(motif2);
        canevas.EcrireTexte(2685, 1657, TexteDeLettre('H'));
    }
    const QRect glyphe = encre(Rasteriser(pdf, 3)), modele = encre(attendue);
    ASSERT_FALSE(modele.isEmpty());
    EXPECT_NEAR(glyphe.left(), modele.left(), 1);
    EXPECT_NEAR(glyphe.right(), modele.right(), 1);
    EXPECT_NEAR(glyphe.top(), modele.top(), 1);
    EXPECT_NEAR(glyphe.bottom(), modele.bottom(), 1);

    // Blue background choice and third-colour fill: the paper is couleur1 and couleur2 only.
    const QImage bleu = Rasteriser(pdf, 4);
    EXPECT_EQ(bleu.pixel(0, 0) | 0xFF000000u, VersQRgb(fond1));
    EXPECT_EQ(Couleurs(bleu), (std::set<QRgb>{VersQRgb(fond1), VersQRgb(motif2)}));
}

// Which pages are too full for vectors: every drawn item counts, the background too.
TEST(MesurerPage, UnePageDenseSeDessineEnRasterAuDelaDuPlafond) {
    struct Cas {
        int type, nombre;
        bool dense;
    };
    // Figures of 14 pixels (one preview pixel); only the rows that reach the page count, and
    // a glyph counts its cell and its text.
    const Cas cas[] = {
        {Cercles, 150, false},     // 150 columns × 108 rows, 46 pixels apart
        {Cercles, 250, true},      // 250 × 178, 28 pixels apart
        {MotifGlyphe, 100, false}, // 2 × 100 × 71
        {MotifGlyphe, 200, true},  // 2 × 200 × 142
        {RayuresVerticales, 3000, false},
    };
    for (const Cas& c : cas) {
        const DescriptionDessin d = Description(c.type, c.nombre, 1, 1);
        const MesurePage m = MesurerPage(d, c.type, PagePdf());
        EXPECT_TRUE(m.resultat.ok) << m.resultat.message.toStdString();
        EXPECT_EQ(m.dense, c.dense) << "type " << c.type << ", N " << c.nombre;
    }
    DescriptionDessin sansApercu = Description(Cercles, 3, 40, 1);
    sansApercu.largeurPageApercu = 0;
    EXPECT_FALSE(MesurerPage(sansApercu, Cercles, PagePdf()).resultat.ok);
}

// 44 500 circles of 14 pixels: the page as a raster, its repeated rows stored once.
TEST(PagePdfDense, QuaranteMilleCerclesTiennentEnMoinsDeCinqMegaoctets) {
    const DescriptionDessin d = Description(Cercles, 250, 1, 1);
    ASSERT_TRUE(MesurerPage(d, Cercles, PagePdf()).dense);
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("dense.pdf"));
    const Resultat r = EcrirePdf(pdf, {d});
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_LE(QFileInfo(pdf).size(), 5 * 1000 * 1000);
    EXPECT_GE(Images(pdf), 1) << "the page is a raster";
    // Poppler smooths pictures, so the page is its size and its two colours only roughly.
    const QImage page = Rasteriser(pdf, 1);
    EXPECT_EQ(page.width(), 7016);
    EXPECT_NEAR(page.height(), 4958, 1) << "the A4 page in whole points";
}

// The file is created before anything is drawn: a path that cannot be a file fails at once with
// the message of a file that cannot be created, even with a page that could not be drawn.
TEST(EcrirePdf, UnFichierImpossibleEchoueAvantLaPremierePage) {
    QTemporaryDir dossier;
    EcrireOctets(dossier.filePath(QStringLiteral("fichier")), "x");
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier.pdf")));
    DescriptionDessin impossible = Description(Carres, 3, 40, 1);
    impossible.largeurPageApercu = 0;
    for (const QString& nom : {QStringLiteral("fichier/page.pdf"), QStringLiteral("dossier.pdf")}) {
        const QString chemin = dossier.filePath(nom);
        const Resultat r = EcrirePdf(chemin, {impossible});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QStringLiteral("Impossible de créer le fichier %1").arg(chemin));
    }
    EXPECT_EQ(ListerDossier(dossier.path()),
              (QStringList{QStringLiteral("dossier.pdf"), QStringLiteral("fichier")}));
}

// Runs of the shapes' colour (couleur2) along row `y` of a page: their first and last columns.
std::vector<std::pair<int, int>> Traces(const QImage& page, int y) {
    std::vector<std::pair<int, int>> traces;
    const QRgb motif = VersQRgb(motif2) | 0xFF000000u;
    for (int x = 0; x < page.width(); ++x) {
        if ((page.pixel(x, y) | 0xFF000000u) != motif)
            continue;
        if (traces.empty() || traces.back().second != x - 1)
            traces.push_back({x, x});
        else
            traces.back().second = x;
    }
    return traces;
}

// The smallest rectangle holding every pixel of `couleur` in `image`.
QRect Etendue(const QImage& image, QRgb couleur) {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) == (couleur | 0xFF000000u))
                r |= QRect(x, y, 1, 1);
    return r;
}

// A measure asked on paper, drawn with a background-coloured pen (whose outline the size makes
// up for), on the PDF page as poppler draws it at 600 pixels per inch: each stripe or figure is
// as wide as asked, and a grating's period is the period asked. The page draws whole printer
// pixels within half a pixel of the size asked, and poppler may put an edge one pixel either
// side of where Qt's PDF coordinates (written in points, to a few decimals) place it: 1.5
// printer pixels (0.064 mm) for one width. A period is the mean step over the whole page, where
// poppler's rounding does not add up: 1 pixel.
TEST(MesurePapier, LaLargeurEtLaPeriodeDessineesSontCellesDemandees) {
    struct Cas {
        int type;
        Unite unite;
        double valeur;
        int nombre; // given for figures
    };
    const double pixelsParMm = 600 / 25.4;
    for (const Cas& c : {Cas{RayuresVerticales, Unite::Millimetres, 5, 0},
                         Cas{RayuresVerticales, Unite::Millimetres, 3, 0},
                         Cas{RayuresVerticales, Unite::CyclesParCm, 2, 0},
                         Cas{Carres, Unite::Millimetres, 5, 6}}) {
        SCOPED_TRACE(QStringLiteral("type %1, %2 %3")
                         .arg(c.type)
                         .arg(c.valeur)
                         .arg(SymboleUnite(c.unite))
                         .toStdString());
        DescriptionDessin d = Description(c.type, std::max(1, c.nombre), 15, 0);
        QString erreur;
        const DemandeMesure demande{c.unite, c.valeur, d.nombreDeTraces, c.nombre > 0,
                                    EffetContour(d, true)};
        ASSERT_TRUE(AppliquerMesurePage(d, demande, distanceParDefautCm, erreur))
            << erreur.toStdString();
        const double periode = c.unite == Unite::CyclesParCm ? 10.0 / c.valeur * pixelsParMm : 0;
        const double largeur = c.unite == Unite::Millimetres ? c.valeur * pixelsParMm : periode / 2;
        QTemporaryDir dossier;
        const QString pdf = dossier.filePath(QStringLiteral("mesure.pdf"));
        ASSERT_TRUE(EcrirePdf(pdf, {d}).ok);
        const QImage page = Rasteriser(pdf, 1);
        ASSERT_FALSE(page.isNull());
        const auto traces = Traces(page, Etendue(page, VersQRgb(motif2)).top() + 20);
        ASSERT_GE(traces.size(), 2u);
        int pire = traces.front().second - traces.front().first + 1; // farthest from asked
        for (const auto& [debut, fin] : traces)
            if (std::abs(fin - debut + 1 - largeur) > std::abs(pire - largeur))
                pire = fin - debut + 1;
        EXPECT_NEAR(pire, largeur, 1.5);
        if (periode > 0) {
            EXPECT_NEAR(double(traces.back().first - traces.front().first) /
                            double(traces.size() - 1),
                        periode, 1.0);
        }
    }
}

// The print preview is the page as printed, reduced: the stripes end, and the footer's band
// lies, within one pixel of the preview of their places on the PDF page scaled; the footer is
// a white band of its own, holding black text only, at least 5 mm from the paper's edges.
TEST(ApercuPage, LaPageDuPdfReduiteAvecSonPiedDePage) {
    DescriptionDessin d = Description(RayuresVerticales, 9, 15, 0);
    QString erreur;
    ASSERT_TRUE(AppliquerMesurePage(d, {Unite::Millimetres, 5, 9, false, EffetContour(d, true)},
                                    distanceParDefautCm, erreur));
    const QString pied = PiedDePage(d);
    ASSERT_FALSE(pied.isEmpty());
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("pied.pdf"));
    OptionsPdf options;
    options.piedsDePage = {pied};
    ASSERT_TRUE(EcrirePdf(pdf, {d}, options).ok);
    const QImage page = Rasteriser(pdf, 1);
    ASSERT_FALSE(page.isNull());
    const QImage apercu = DessinerApercuPage(d, d.typeDessin, pied);
    ASSERT_EQ(apercu.size(), QSize(d.largeurPageApercu, d.hauteurPageApercu));
    const double echelle = double(d.largeurPageApercu) / PagePdf().largeur;

    // The white band at the right: where the last stripe ends, on the page and in the preview.
    const auto surPage = Traces(page, page.height() / 3);
    const auto surApercu = Traces(apercu, apercu.height() / 3);
    ASSERT_FALSE(surPage.empty());
    ASSERT_FALSE(surApercu.empty());
    EXPECT_NEAR(surApercu.back().second + 1, (surPage.back().second + 1) * echelle, 1.0);

    // The footer: white, of its own, 5 mm or more from the paper's edges, and in the preview.
    const QRect bande = Etendue(page, 0xFFFFFF);
    const double cinqMm = 5 * 600 / 25.4;
    EXPECT_GE(bande.left(), cinqMm);
    EXPECT_GE(page.height() - 1 - bande.bottom(), cinqMm);
    EXPECT_EQ(bande, RectPiedDePage(PagePdf(), pied));
    std::set<QRgb> dedans = Couleurs(page.copy(bande));
    EXPECT_EQ(dedans, (std::set<QRgb>{0xFF000000u, 0xFFFFFFFFu}));
    const QRect bandeApercu = Etendue(apercu, 0xFFFFFF);
    EXPECT_NEAR(bandeApercu.left(), bande.left() * echelle, 1.0);
    EXPECT_NEAR(bandeApercu.right() + 1, (bande.right() + 1) * echelle, 1.0);
    EXPECT_NEAR(bandeApercu.top(), bande.top() * echelle, 1.0);
    EXPECT_NEAR(bandeApercu.bottom() + 1, (bande.bottom() + 1) * echelle, 1.0);
}

} // namespace
