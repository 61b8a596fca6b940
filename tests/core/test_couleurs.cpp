#include "core/couleurs/hasard_couleurs.h"
#include "core/couleurs/reglage_couleurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<Couleur> Tirer(HasardCouleurs& hasard, int nombre) {
    std::vector<Couleur> couleurs;
    for (int i = 0; i < nombre; ++i)
        couleurs.push_back(hasard.TirerCouleur());
    return couleurs;
}
} // namespace

// The sequence, worked out by hand from state × 134775813 + 1 and the high 32 bits of
// state × N, from state 12345.
TEST(GenerateurHasard, SuiteExacteDepuisUnEtat) {
    GenerateurHasard g;
    g.setEtat(12345);
    const std::uint32_t etats[] = {1655067934u, 1242767767u, 342459380u};
    const std::uint32_t tirages[] = {98, 73, 20};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.Tirer(255), tirages[i]) << i;
        EXPECT_EQ(g.etat(), etats[i]) << i;
    }
    // Every draw moves one step, whatever its bound.
    g.setEtat(12345);
    EXPECT_EQ(g.Tirer(30000000), 11560515u);
    EXPECT_EQ(g.Tirer(1), 0u);
    EXPECT_EQ(g.etat(), 1242767767u);
}

TEST(HasardCouleurs, GraineEtPremieresCouleurs) {
    HasardCouleurs hasard;
    hasard.InitialiserHasard(43200000); // noon
    EXPECT_EQ(hasard.graineHasard(), 11319533u);
    EXPECT_EQ(Tirer(hasard, 4), (std::vector<Couleur>{0x414E3D, 0x9256AC, 0x116F3E, 0x83D040}));
    EXPECT_EQ(hasard.nombreTirages(), 12);
    // A new run starts from a new seed and counts from zero.
    hasard.InitialiserHasard(43200001);
    EXPECT_NE(hasard.graineHasard(), 11319533u);
    EXPECT_EQ(hasard.nombreTirages(), 0);
}

// The rewind replays from the seed: the first colour after it is the one drawn ten colours
// earlier, or the first of the run when ten or fewer were drawn.
TEST(HasardCouleurs, RetourArriereDeDixCouleurs) {
    const struct {
        int avant;    // colours drawn before the rewind
        int premiere; // index of the colour that comes again first
    } cas[] = {{0, 0}, {3, 0}, {10, 0}, {11, 1}, {12, 2}, {25, 15}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avant);
        HasardCouleurs hasard;
        hasard.InitialiserHasard(1234567);
        HasardCouleurs reference = hasard;
        const std::vector<Couleur> suite = Tirer(reference, 40);
        (void)Tirer(hasard, c.avant);
        hasard.ReculerDixCouleurs();
        EXPECT_EQ(hasard.nombreTirages(), 3 * c.premiere);
        EXPECT_EQ(Tirer(hasard, 2),
                  (std::vector<Couleur>{suite[c.premiere], suite[c.premiere + 1]}));
    }
}

// Hundreds of rewinds in a row keep going back to the seed without drifting.
TEST(HasardCouleurs, RetoursRepetes) {
    HasardCouleurs hasard;
    hasard.InitialiserHasard(5);
    const Couleur premiere = HasardCouleurs(hasard).TirerCouleur();
    for (int i = 0; i < 300; ++i) {
        (void)Tirer(hasard, i % 7);
        hasard.ReculerDixCouleurs();
    }
    EXPECT_EQ(hasard.TirerCouleur(), premiere);
}

TEST(HasardCouleurs, AucunCanalTireNAtteint255) {
    HasardCouleurs hasard;
    hasard.InitialiserHasard(86399999);
    int maximum = 0;
    for (int i = 0; i < 20000; ++i) {
        const Couleur c = hasard.TirerCouleur();
        ASSERT_GE(c, 0);
        for (int decalage : {0, 8, 16}) {
            const int canal = (c >> decalage) & 0xFF;
            ASSERT_LT(canal, 255) << std::hex << c;
            maximum = std::max(maximum, canal);
        }
    }
    EXPECT_EQ(maximum, 254);
}

TEST(Eclaircir, PositionsAutourDeLaBase) {
    const Couleur base = 128 * 65536 + 64 * 256 + 32;
    const struct {
        int position;
        Couleur attendue;
    } cas[] = {
        {128, 129 * 65536 + 65 * 256 + 32},
        {126, 127 * 65536 + 63 * 256 + 32},
        {127, base},
        // Limited to 255 per channel, never carried into the next one.
        {255, 255 * 65536 + 229 * 256 + 114},
        {0, 36 * 65536 + 18 * 256 + 9},
        // Out of range: brought to the ends.
        {400, 255 * 65536 + 229 * 256 + 114},
        {-5, 36 * 65536 + 18 * 256 + 9},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CouleurALaPosition(base, c.position), c.attendue) << c.position;
    EXPECT_EQ(CouleurALaPosition(0xFFFFFF, 255), 0xFFFFFF);
}

TEST(Eclaircir, ArrondiAuPairEtLimite) {
    const struct {
        Couleur couleur;
        double facteur;
        Couleur attendue;
    } cas[] = {
        {0x020202, 1.25, 0x020202}, // 2.5 → 2
        {0x060606, 1.25, 0x080808}, // 7.5 → 8
        {0x150000, 0.5, 0x0A0000},  // 10.5 → 10
        {0x170000, 0.5, 0x0C0000},  // 11.5 → 12
        {0x0000B, 1.5, 0x000010},   // 16.5 → 16
        {0xFF8001, 2.0, 0xFFFF02},  // blue and green limited, red doubled
        {-1, 1.0, 0xFFFFFF},        // the bits above 23 do not count
    };
    for (const auto& c : cas)
        EXPECT_EQ(EclaircirCouleur(c.couleur, c.facteur), c.attendue)
            << std::hex << c.couleur << " x " << c.facteur;
}

TEST(CodeHexa, LectureDesChamps) {
    const struct {
        const char* texte;
        Couleur attendue;
    } cas[] = {
        {"FF8000", 0xFF8000},
        {"ff8000", 0xFF8000},
        {"0", 0},
        {"7F", 0x7F},
        {"FFFFFF", 0xFFFFFF},
        {"0FFFFFF", 0xFFFFFF},
        {"1000000", 0},
        {"123456789", 0},
        {"xyz", 0},
        {"", 0},
        {" FF", 0},
        {"FF ", 0},
        {"$FF", 0},
        {"-1", 0},
        {"é1", 0},
        {"１２", 0}, // full-width digits are not hexadecimal digits here
    };
    for (const auto& c : cas)
        EXPECT_EQ(LireCodeHexa(QString::fromUtf8(c.texte)), c.attendue) << c.texte;
}

TEST(CodeHexa, Ecriture) {
    EXPECT_EQ(CodeHexa(0), QStringLiteral("000000"));
    EXPECT_EQ(CodeHexa(0xFF8000), QStringLiteral("FF8000"));
    EXPECT_EQ(CodeHexa(0x00ab01), QStringLiteral("00AB01"));
    EXPECT_EQ(CodeHexa(-1), QStringLiteral("FFFFFF"));
    for (Couleur c : {0, 0x123456, 0xFFFFFF, 0xFEFEFE})
        EXPECT_EQ(LireCodeHexa(CodeHexa(c)), c);
}

TEST(Permutation, DeuxFoisRendLEtatDeDepart) {
    DescriptionDessin description;
    description.couleur1 = 0x111111;
    description.couleur2 = 0x222222;
    description.couleur3 = 0x333333;
    ReglageCouleurs reglage{{0xA, 0xB, 0xC}, {100, 127, 200}};
    const DescriptionDessin avant = description;
    const ReglageCouleurs reglageAvant = reglage;

    PermuterCouleurs(description, reglage, 1);
    EXPECT_EQ(description.couleur1, 0x222222);
    EXPECT_EQ(description.couleur2, 0x111111);
    EXPECT_EQ(description.couleur3, 0x333333);
    EXPECT_EQ(reglage, (ReglageCouleurs{{0xB, 0xA, 0xC}, {127, 100, 200}}));
    PermuterCouleurs(description, reglage, 1);
    EXPECT_EQ(description, avant);
    EXPECT_EQ(reglage, reglageAvant);

    PermuterCouleurs(description, reglage, 2);
    EXPECT_EQ(description.couleur1, 0x111111);
    EXPECT_EQ(description.couleur2, 0x333333);
    EXPECT_EQ(description.couleur3, 0x222222);
    EXPECT_EQ(reglage, (ReglageCouleurs{{0xA, 0xC, 0xB}, {100, 200, 127}}));
}

TEST(Panneaux, CouleursEtTitres) {
    EXPECT_EQ(CouleursDesPanneaux(true), (std::array<int, 8>{1, 2, 1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(CouleursDesPanneaux(false), (std::array<int, 8>{1, 2, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(TitreChoixCouleurs(true),
              QStringLiteral(" Travail de la vue, création d'une image. Choix de deux couleurs "));
    EXPECT_EQ(TitreChoixCouleurs(false),
              QStringLiteral(" Travail de la vue, création d'une image. Choix de trois couleurs "));
}

TEST(Panneaux, Disposition) {
    const DispositionPanneaux d = DisposerPanneaux(1000, 700, 200);
    EXPECT_EQ(d.bandeau, QRect(0, 500, 1000, 200));
    EXPECT_EQ(d.panneaux[0], QRect(0, 300, 500, 200)); // Trunc(500 / 2.5)
    EXPECT_EQ(d.panneaux[1], QRect(500, 300, 500, 200));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.panneaux[2 + i], QRect(166 * i, 0, 166, 300)) << i;
    EXPECT_EQ(d.panneaux[7], QRect(830, 0, 170, 300));

    // A few pixels, or less than the strip: nothing negative, nothing outside the window.
    for (const QSize taille : {QSize(3, 2), QSize(0, 0), QSize(7, 150), QSize(-4, -9)}) {
        const DispositionPanneaux p = DisposerPanneaux(taille.width(), taille.height(), 200);
        for (const QRect& r : p.panneaux) {
            EXPECT_GE(r.width(), 0);
            EXPECT_GE(r.height(), 0);
            EXPECT_GE(r.top(), 0);
        }
        EXPECT_GE(p.bandeau.height(), 0);
    }
}
