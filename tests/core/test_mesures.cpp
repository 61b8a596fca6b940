// What pixels measure: requests in mm, c/cm and c/° turned into whole pixels and measured
// back, the refusal of gratings finer than the pixel grid, and contrast ladders in log steps.
#include "core/dessin/canevas.h"
#include "core/dessin/rendu_ecran.h"
#include "core/dessin/rendu_figures.h"
#include "core/mesures/contraste.h"
#include "core/mesures/mesures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

const Calibration ecran378{3.78, 57.0};

Surface Ecran(int largeur = 720) {
    return {.largeur = largeur, .echelle = 1.0, .calibration = ecran378, .papier = false};
}

// The step of the stripes the screen renderer really draws: the distance between the left
// edges of the first two stripes of couleur2 on row 0.
int PasDesRayuresDessinees(int taille, int nombre, int largeur) {
    QImage image(largeur, 4, QImage::Format_RGB32);
    image.fill(Qt::black);
    Canevas canevas(image);
    canevas.CouleurPinceau(0xFFFFFF);
    canevas.CouleurPlume(0xFFFFFF);
    DessinerFigures(canevas, RayuresVerticales, MesurerFigures(largeur, 4, taille, nombre));
    std::vector<int> bords; // columns where a white stripe starts
    for (int x = 0; x < largeur; ++x)
        if (qRed(image.pixel(x, 1)) == 255 && (x == 0 || qRed(image.pixel(x - 1, 1)) == 0))
            bords.push_back(x);
    return bords.size() >= 2 ? bords[1] - bords[0] : 0;
}

} // namespace

TEST(Mesures, ReseauxALEcran) {
    struct Cas {
        Unite unite;
        double valeur;
        bool accepte;
        int periodePx;      // drawn
        const char* montre; // in the measures line
    };
    const Cas cas[] = {
        {Unite::CyclesParDegre, 1.0, true, 38, "0,99 c/° à 57 cm"},
        // 2.09 px asked: one pixel of stripe, one of gap, the finest the grid draws.
        {Unite::CyclesParDegre, 18.0, true, 2, "18,80 c/° à 57 cm"},
        {Unite::CyclesParDegre, 30.0, false, 0, "18,80 c/°"},
        {Unite::CyclesParCm, 2.0, true, 18, "2,10 c/cm"},
        {Unite::CyclesParCm, 30.0, false, 0, "18,90 c/cm"},
        {Unite::Millimetres, 2.5, true, 18, "largeur 2,38 mm"},
        {Unite::Millimetres, 0.2, false, 0, "0,27 mm"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << SymboleUnite(c.unite).toStdString() << " " << c.valeur);
        QString erreur;
        const auto r =
            ConvertirDemande(RayuresVerticales, {c.unite, c.valeur, 9, false}, Ecran(), erreur);
        ASSERT_EQ(r.has_value(), c.accepte) << erreur.toStdString();
        if (!r) {
            // The refusal names the finest value this screen can draw, in the unit asked.
            EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.montre))) << erreur.toStdString();
            EXPECT_TRUE(erreur.contains(QStringLiteral("2 pixels"))) << erreur.toStdString();
            continue;
        }
        EXPECT_EQ(r->geometrie.periodePx, c.periodePx);
        // Stripes as wide as the gaps, and the renderer draws the step computed here.
        EXPECT_EQ(r->geometrie.largeurPx * 2, r->geometrie.periodePx);
        EXPECT_EQ(r->tailleDessin, r->geometrie.largeurPx);
        if (c.periodePx >= 4) { // finer stripes are covered by their outline on a raster
            EXPECT_EQ(PasDesRayuresDessinees(r->tailleDessin, r->nombreDeTraces, 720), c.periodePx);
        }
        const QString ligne =
            TexteMesures(RayuresVerticales, r->geometrie, ecran378, /*surPapier=*/false);
        EXPECT_TRUE(ligne.contains(QString::fromUtf8(c.montre))) << ligne.toStdString();
    }
}

TEST(Mesures, NombreDonneGardeEtFiguresMesurees) {
    QString erreur;
    // A given count is kept: the step is the width's share, the stripe the size asked.
    const auto r =
        ConvertirDemande(RayuresVerticales, {Unite::Millimetres, 2.0, 5, true}, Ecran(), erreur);
    ASSERT_TRUE(r) << erreur.toStdString();
    EXPECT_EQ(r->nombreDeTraces, 5);
    EXPECT_EQ(r->tailleDessin, 8);          // 7.56 px
    EXPECT_EQ(r->geometrie.periodePx, 160); // 2 × 720 / 9
    // Figures in mm keep their count; in a frequency they take the count of that step.
    const auto carres =
        ConvertirDemande(Carres, {Unite::Millimetres, 10.0, 4, false}, Ecran(), erreur);
    ASSERT_TRUE(carres);
    EXPECT_EQ(carres->nombreDeTraces, 4);
    EXPECT_EQ(carres->tailleDessin, 38);
    EXPECT_EQ(carres->geometrie.periodePx, 38 + (720 - 4 * 38) / 3);
    const auto cercles =
        ConvertirDemande(Cercles, {Unite::CyclesParCm, 1.0, 4, false}, Ecran(), erreur);
    ASSERT_TRUE(cercles);
    EXPECT_EQ(cercles->tailleDessin, 19);
    EXPECT_NEAR(cercles->geometrie.periodePx, 37.8, 1.0);
    // A glyph pattern and a value that is not positive are refused.
    EXPECT_FALSE(
        ConvertirDemande(MotifGlyphe, {Unite::Millimetres, 5.0, 4, false}, Ecran(), erreur));
    EXPECT_FALSE(ConvertirDemande(Carres, {Unite::Millimetres, 0.0, 4, false}, Ecran(), erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("positive")));
}

TEST(Mesures, SurPapierLaPeriodeSuitLaPageEtLaTailleSonEchelle) {
    // The PDF page: 7016 printer pixels at 600 per inch, 14.004 of them per preview pixel.
    const Surface page{.largeur = 7016,
                       .echelle = 7016.0 / 501.0,
                       .calibration = {600.0 / 25.4, 57.0},
                       .papier = true};
    QString erreur;
    const auto r =
        ConvertirDemande(RayuresVerticales, {Unite::CyclesParCm, 2.0, 9, false}, page, erreur);
    ASSERT_TRUE(r) << erreur.toStdString();
    EXPECT_EQ(r->nombreDeTraces, 59);
    EXPECT_EQ(r->geometrie.periodePx, 118);
    EXPECT_NEAR(MesurerGeometrie(r->geometrie, page.calibration).periodeMm, 5.0, 0.02);
    EXPECT_EQ(r->tailleDessin, 4); // 56 printer pixels, the nearest to 59
    EXPECT_EQ(TextePiedDePage(RayuresVerticales, r->geometrie, page.calibration),
              QStringLiteral("Rayures : 5,00 mm (2,00 c/cm), largeur 2,37 mm"));
    // The refusal speaks of the page.
    EXPECT_FALSE(
        ConvertirDemande(RayuresVerticales, {Unite::CyclesParCm, 200.0, 9, false}, page, erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("sur cette page"))) << erreur.toStdString();
}

TEST(Mesures, ReelsSaisisEtAngles) {
    struct Cas {
        const char* texte;
        std::optional<double> valeur;
    };
    const Cas cas[] = {{"2.5", 2.5},          {"2,5", 2.5},
                       {" 57 ", 57.0},        {"3.", 3.0},
                       {"", std::nullopt},    {"-1", std::nullopt},
                       {"1e3", std::nullopt}, {"1.2.3", std::nullopt},
                       {"inf", std::nullopt}, {"0x10", std::nullopt}};
    for (const Cas& c : cas)
        EXPECT_EQ(ReelSaisi(QString::fromUtf8(c.texte)), c.valeur) << c.texte;
    // At 57 cm one degree is very nearly 1 cm; the two conversions undo each other.
    EXPECT_NEAR(MmParDegre(57.0), 9.9487, 1e-4);
    EXPECT_NEAR(DegresDeMm(MmParDegre(120.0), 120.0), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(PixelsParMmDeTaille(1920, 527.0), 1920 / 527.0);
    EXPECT_DOUBLE_EQ(PixelsParMmDeTaille(1920, 0.0), pixelsParMmParDefaut); // unknown size
    EXPECT_DOUBLE_EQ(PixelsParMmDeTaille(1920, 1.0), pixelsParMmParDefaut); // absurd
}

TEST(Contraste, EchelleEnLogAutourDuGris) {
    QString erreur;
    const auto echelle = LireEchelleContraste(QStringLiteral("808080:100:0,15:8"), erreur);
    ASSERT_TRUE(echelle) << erreur.toStdString();
    const QList<MarcheContraste> marches = MarchesDeLEchelle(*echelle);
    ASSERT_EQ(marches.size(), 8);
    const double gris = Luminance(0x808080);
    for (int k = 0; k < 8; ++k) {
        const MarcheContraste& m = marches[k];
        SCOPED_TRACE(TexteMarche(m).toStdString());
        ASSERT_TRUE(m.refus.isEmpty());
        const double attendu = 100.0 * std::pow(10.0, -0.15 * k);
        EXPECT_NEAR(m.demande, attendu, 1e-9);
        EXPECT_NEAR(100.0 * ContrasteMichelson(m.claire, m.sombre), attendu, 0.6);
        EXPECT_NEAR((Luminance(m.claire) + Luminance(m.sombre)) / 2, gris, 0.01 * gris);
        EXPECT_GT(Luminance(m.claire), Luminance(m.sombre));
    }
    EXPECT_EQ(marches[0].sombre, 0);
}

TEST(Contraste, RefusPlutotQueZeroEnSilence) {
    struct Cas {
        Couleur gris;
        double pourcent;
        const char* refus; // empty: drawn
    };
    const Cas cas[] = {
        {0x808080, 0.3, "moins d'un code"}, // 0.3 % of mid grey is under one code
        {0x808080, 1.0, nullptr},           // 7F7F7F / 808080, the nearest pair
        {0xF0F0F0, 50.0, "dépasserait le blanc"},
        {0x000000, 10.0, "noir"},
        {0x101010, 10.0, ""}, // dark codes are too coarse: any reason, but refused
        {0x808080, 12.6, nullptr},
    };
    for (const Cas& c : cas) {
        const MarcheContraste m = MarcheDeContraste(c.gris, c.pourcent);
        SCOPED_TRACE(TexteMarche(m).toStdString());
        if (c.refus == nullptr) {
            EXPECT_TRUE(m.refus.isEmpty());
            EXPECT_NE(m.claire, m.sombre);
            EXPECT_NEAR(m.obtenu, c.pourcent, ecartContrasteMaxPoints);
        } else {
            EXPECT_FALSE(m.refus.isEmpty());
            EXPECT_TRUE(m.refus.contains(QString::fromUtf8(c.refus)));
        }
    }
    // Sanity of the transfer function: its ends and its inverse on every code.
    EXPECT_DOUBLE_EQ(LineaireDeCode(0), 0.0);
    EXPECT_DOUBLE_EQ(LineaireDeCode(255), 1.0);
    for (int code = 0; code < 256; ++code)
        ASSERT_EQ(CodeDeLineaire(LineaireDeCode(code)), code);
}

TEST(Contraste, EchellesIncorrectesNommees) {
    struct Cas {
        const char* texte;
        const char* nomme;
    };
    const Cas cas[] = {{"808080:100:0.15", "GRIS:DEPART:PAS:NOMBRE"},
                       {"80808:100:0.15:8", "gris"},
                       {"80808G:100:0.15:8", "gris"},
                       {"808080:0:0.15:8", "départ"},
                       {"808080:120:0.15:8", "départ"},
                       {"808080:100:-1:8", "pas"},
                       {"808080:100:0.15:0", "nombre"},
                       {"808080:100:0.15:x", "nombre"}};
    for (const Cas& c : cas) {
        QString erreur;
        EXPECT_FALSE(LireEchelleContraste(QString::fromUtf8(c.texte), erreur)) << c.texte;
        EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.nomme))) << erreur.toStdString();
    }
}

// The outline is centred on each edge, as wide as the pen (one pixel for pens 0 and 1): in the
// background's colour it takes its width off the width shown, in any other colour it adds it.
// Requests make up for it, and a grating the outline would fill is refused.
TEST(Mesures, ContourCompense) {
    struct Cas {
        int plume;
        bool noire;
        Couleur fond, motif;
        int effet;
    };
    const Cas cas[] = {
        {0, true, 0x000000, 0xFFFFFF, -1}, // largeurDePlume 0: the background's colour
        {1, true, 0x000000, 0xFFFFFF, -1}, // black on black
        {1, false, 0x000000, 0xFFFFFF, 1}, // white on white stripes
        {1, true, 0x808080, 0xFFFFFF, 1},  // a third colour counts with the shape
        {2, true, 0x000000, 0xFFFFFF, -2}, // wider pens: their whole width
        {4, false, 0x000000, 0xFFFFFF, 4}, {4, true, 0x808080, 0xFFFFFF, 4},
    };
    for (const Cas& c : cas) {
        DescriptionDessin d;
        d.largeurDePlume = c.plume;
        d.plumeNoire = c.noire;
        d.couleur1 = c.fond;
        d.couleur2 = c.motif;
        EXPECT_EQ(EffetContour(d, false), c.effet) << c.plume << " " << c.noire;
    }
    QString erreur;
    const auto fond = ConvertirDemande(
        RayuresVerticales, {Unite::CyclesParDegre, 18.0, 9, false, -1}, Ecran(), erreur);
    ASSERT_TRUE(fond) << erreur.toStdString();
    EXPECT_EQ(fond->tailleDessin, 2);
    EXPECT_EQ(fond->geometrie, (GeometrieTraces{1, 2}));
    const auto motif = ConvertirDemande(RayuresVerticales,
                                        {Unite::CyclesParDegre, 1.0, 9, false, 1}, Ecran(), erreur);
    ASSERT_TRUE(motif) << erreur.toStdString();
    EXPECT_EQ(motif->tailleDessin, 18);
    EXPECT_EQ(motif->geometrie, (GeometrieTraces{19, 38}));
    EXPECT_FALSE(ConvertirDemande(RayuresVerticales, {Unite::CyclesParDegre, 18.0, 9, false, 1},
                                  Ecran(), erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("contour"))) << erreur.toStdString();
}

// Stripes or figures at least as wide as their step lose the pattern: the measures line says
// so, and a request whose kept count would make them overlap is refused with the largest width
// (or the lowest frequency) that does not.
TEST(Mesures, ChevauchementDitEtRefuse) {
    // L 39, x 90 across 720 pixels: a step of 8 pixels under stripes of 40.
    const auto g = GeometrieDessinee(RayuresVerticales, 39, 90, Ecran(), 1);
    ASSERT_TRUE(g);
    EXPECT_TRUE(TracesSeChevauchent(*g));
    EXPECT_TRUE(TexteMesures(RayuresVerticales, *g, ecran378, false)
                    .endsWith(QStringLiteral(
                        " ; les rayures se chevauchent : l'image est d'une seule couleur")));
    const auto separees = GeometrieDessinee(RayuresVerticales, 3, 90, Ecran(), 1);
    ASSERT_TRUE(separees);
    EXPECT_FALSE(TexteMesures(RayuresVerticales, *separees, ecran378, false)
                     .contains(QStringLiteral("chevauchent")));
    EXPECT_TRUE(TexteMesures(Carres, {50, 40}, ecran378, false)
                    .contains(QStringLiteral("les figures se chevauchent")));

    struct Cas {
        int type;
        Unite unite;
        double valeur;
        int nombre;
        int contour;
        const char* borne; // the largest width or the lowest frequency that does not overlap
    };
    const Cas cas[] = {
        // A step of 8 pixels: stripes of 7 with the outline, 1,85 mm at 3,78 px/mm.
        {RayuresVerticales, Unite::Millimetres, 10.0, 90, 1,
         "la plus grande largeur sans chevauchement est 1,85 mm"},
        // Stripes of 7 pixels are half a period of 14 (2,70 c/cm).
        {RayuresVerticales, Unite::CyclesParCm, 1.0, 90, -1,
         "la plus basse fréquence sans chevauchement est 2,70 c/cm"},
        // 4 squares across 720 pixels: 178 pixels and 1 of outline leave a gap of 1 (47,35 mm).
        {Carres, Unite::Millimetres, 60.0, 4, 1,
         "les figures se chevaucheraient avec 4 tracés ; la plus grande largeur sans "
         "chevauchement est 47,35 mm"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.borne);
        QString erreur;
        EXPECT_FALSE(ConvertirDemande(c.type, {c.unite, c.valeur, c.nombre, true, c.contour},
                                      Ecran(), erreur));
        EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.borne))) << erreur.toStdString();
    }
    // The value named is drawn, and it does not overlap.
    QString erreur;
    const auto borne = ConvertirDemande(RayuresVerticales, {Unite::Millimetres, 1.85, 90, true, 1},
                                        Ecran(), erreur);
    ASSERT_TRUE(borne) << erreur.toStdString();
    EXPECT_FALSE(TracesSeChevauchent(borne->geometrie));
}

// The picture of a ladder step, as the colour chooser and the command line apply it, holds the
// step's two colours whatever pen and background the description had: the default black pen
// of 2 pixels, or a background choice of its own, would add a third.
TEST(Contraste, LaMarcheAppliqueeNaQueSesDeuxCouleurs) {
    const MarcheContraste m = MarchesDeLEchelle(*[] {
        QString erreur;
        return LireEchelleContraste(QStringLiteral("808080:100:0.15:8"), erreur);
    }())[2];
    ASSERT_TRUE(m.refus.isEmpty());
    for (const int type : {int(RayuresVerticales), int(Carres), int(Cercles), int(Triangles)}) {
        for (const int choixFond : {0, 2}) {
            SCOPED_TRACE(testing::Message() << type << " " << choixFond);
            DescriptionDessin d;
            d.typeDessin = type;
            d.choixFond = choixFond;
            d.LargeurEcran = 200;
            d.HauteurEcran = 100;
            d.nombreDeTraces = 5;
            AppliquerMarche(d, m, 0x808080);
            const QImage image = DessinerImage(d, d.typeDessin);
            std::set<QRgb> couleurs;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    couleurs.insert(image.pixel(x, y) & 0xFFFFFF);
            EXPECT_EQ(couleurs.size(), 2u);
            EXPECT_EQ(d.couleur1, m.sombre);
            EXPECT_EQ(d.couleur2, m.claire);
        }
    }
}
