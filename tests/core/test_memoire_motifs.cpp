// The memory of patterns and colours: the start-up defaults, adding without duplicates up to 500,
// one run record per list, and what a recall applies.
#include "core/memoire/memoire_motifs.h"

#include <gtest/gtest.h>

namespace {

DescriptionDessin Dessin(const QString& fonte, char lettre, int taille, Couleur c1, Couleur c2,
                         Couleur c3 = 0) {
    // Fields not set here, such as nombreDeMotifs and the two offsets, keep the defaults of
    // DescriptionDessin; tests that depend on them set them afterwards.
    DescriptionDessin d;
    d.NomFonte = fonte;
    d.lettre = lettre;
    d.tailleFonte = taille;
    d.couleur1 = c1;
    d.couleur2 = c2;
    d.couleur3 = c3;
    return d;
}

// Gives each test its own memory, already holding the start-up defaults. The font and the size 250
// passed here are the values the first test expects back, and a case below saves that same pattern
// again.
MemoireMotifs MemoireDemarree() {
    MemoireMotifs m;
    m.InitialiserMemoire(QStringLiteral("DejaVu Sans"), 250, 1);
    return m;
}

} // namespace

TEST(MemoireMotifs, AuDemarrageLesPositions1Et2DonnentLeMotifParDefaut) {
    const MemoireMotifs m = MemoireDemarree();
    // The defaults can be recalled but don't count as saved: both counts stay at 0 while positions
    // 1 and 2 already answer.
    EXPECT_EQ(m.nombreMotifsMemorises(), 0);
    EXPECT_EQ(m.nombreCouleursMemorisees(), 0);
    for (int p : {1, 2}) {
        const std::optional<TMotifCouleur> motif = m.RappelerMotif(p);
        // Must stop the test when nothing is returned, because the next lines dereference the
        // optional.
        ASSERT_TRUE(motif) << p;
        EXPECT_EQ(motif->NomFonte, QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(motif->lettre, 'C');
        EXPECT_EQ(motif->tailleFonte, 250);
        EXPECT_EQ(motif->nombreDeMotifs, 1);
        EXPECT_EQ(motif->decalageHorizontal, 0);
        EXPECT_EQ(motif->decalageVertical, 0);
        // An empty result would compare unequal, so this also checks that the position answers.
        // The parentheres keep the macro from splitting the braces at their commas.
        EXPECT_EQ(m.RappelerCouleurs(p), (JeuCouleurs{0xFFFFFF, 0, 0}));
    }
    // Position 3: no pattern; the colours of an entry without a colour set, applied as they are.
    EXPECT_FALSE(m.RappelerMotif(3));
    EXPECT_EQ(m.RappelerCouleurs(3), (JeuCouleurs{-1, 0, 0}));
    EXPECT_EQ(m.RappelerCouleurs(500), (JeuCouleurs{-1, 0, 0}));
    // Above 500 the entries are empty; outside 1..1000 nothing applies.
    EXPECT_EQ(m.RappelerCouleurs(501), (JeuCouleurs{0, 0, 0}));
    EXPECT_EQ(m.RappelerCouleurs(1000), (JeuCouleurs{0, 0, 0}));
    // 0 and 1001 sit just outside the two bounds; 2'000'000'000 still fits a 32-bit int, so it
    // reaches the range check unchanged.
    for (int p : {0, -1, 1001, 2'000'000'000}) {
        EXPECT_FALSE(m.RappelerMotif(p)) << p;
        EXPECT_FALSE(m.RappelerCouleurs(p)) << p;
    }
}

TEST(MemoireMotifs, SauvegardesSuccessives) {
    struct Cas {
        const char* nom;
        std::vector<DescriptionDessin> sauvegardes;
        // Expected counts once all the saves are done. They are separate because one save can add
        // to one list and not to the other.
        int motifs;
        int couleurs;
    };
    const QString arial = QStringLiteral("Arial");
    const Cas cas[] = {
        {"deux images qui ne diffèrent que par la couleur",
         {Dessin(arial, 'b', 100, 0xFF, 0), Dessin(arial, 'b', 100, 0xFF00, 0)},
         1,
         2},
        {"la même image deux fois",
         {Dessin(arial, 'b', 100, 1, 2), Dessin(arial, 'b', 100, 1, 2)},
         1,
         1},
        // The search finds the default of entry 1 above the count: no pattern, but the colours.
        {"le motif par défaut n'est pas ajouté, ses couleurs le sont",
         {Dessin(QStringLiteral("DejaVu Sans"), 'C', 250, 0x00FFFF, 0)},
         0,
         1},
        {"les couleurs par défaut ne sont pas ajoutées",
         {Dessin(arial, 'b', 100, 0xFFFFFF, 0, 0)},
         1,
         0},
        {"la casse du nom de police compte",
         {Dessin(arial, 'b', 100, 1, 2), Dessin(QStringLiteral("arial"), 'b', 100, 1, 2)},
         2,
         1},
        {"la lettre compte", {Dessin(arial, 'b', 100, 1, 2), Dessin(arial, 'B', 100, 1, 2)}, 2, 1},
        // Recalled from an entry without a colour set, then colour 2 changed: still none.
        {"une couleur 1 de -1 n'est pas un jeu de couleurs",
         {Dessin(arial, 'b', 100, -1, 0x123456), Dessin(arial, 'b', 100, 0xFF, 0)},
         1,
         1},
        {"la couleur 3 compte",
         {Dessin(arial, 'b', 100, 1, 2, 3), Dessin(arial, 'b', 100, 1, 2, 4)},
         1,
         2},
    };
    for (const Cas& c : cas) {
        // A fresh memory for each case, otherwise the entries of the previous case would turn up
        // as duplicates and shift the counts.
        MemoireMotifs m = MemoireDemarree();
        for (const DescriptionDessin& d : c.sauvegardes) {
            // A save that adds nothing still succeeds: duplicates, the defaults and a first colour
            // of -1 all pass here, and only the counts below tell them apart.
            EXPECT_TRUE(m.MemoriserMotif(d, 1)) << c.nom;
            EXPECT_TRUE(m.MemoriserCouleurs(d)) << c.nom;
        }
        EXPECT_EQ(m.nombreMotifsMemorises(), c.motifs) << c.nom;
        EXPECT_EQ(m.nombreCouleursMemorisees(), c.couleurs) << c.nom;
        // No case expects more than 2, so going to 3 checks at least one position without a
        // record. With one pattern expected, the answers are true, false, false.
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(m.MotifEnregistre(k), k <= c.motifs) << c.nom << " " << k;
            EXPECT_EQ(m.CouleursEnregistrees(k), k <= c.couleurs) << c.nom << " " << k;
        }
    }
}

TEST(MemoireMotifs, LeNombreDeMotifsVientDuChampEtLesRappelsRendentLEntree) {
    MemoireMotifs m = MemoireDemarree();
    DescriptionDessin d = Dessin(QStringLiteral("Arial"), 'x', 120, 0x0000FF, 0x00FFFF, 0xFF0000);
    d.nombreDeMotifs = 9; // the description's own count is not the one memorised
    d.decalageHorizontal = -10;
    d.decalageVertical = 4;
    // Each pass changes the size for the pattern and the third colour for the set, so both lists
    // grow by one. Pass 2 saves size 102 and colours ending in 2.
    for (int k = 1; k <= 3; ++k) {
        d.tailleFonte = 100 + k;
        d.couleur3 = k;
        const Resultat motif = m.MemoriserMotif(d, 3);
        const Resultat couleurs = m.MemoriserCouleurs(d);
        // The index is the position filled, counted from 1, and can be given to a recall as it is.
        EXPECT_EQ(motif.index, k);
        EXPECT_EQ(couleurs.index, k);
    }
    const std::optional<TMotifCouleur> trois = m.RappelerMotif(3);
    ASSERT_TRUE(trois);
    EXPECT_EQ(trois->NomFonte, QStringLiteral("Arial"));
    EXPECT_EQ(trois->lettre, 'x');
    EXPECT_EQ(trois->tailleFonte, 103);
    // The 3 passed to MemoriserMotif comes back, not the 9 held by the description.
    EXPECT_EQ(trois->nombreDeMotifs, 3);
    EXPECT_EQ(trois->decalageHorizontal, -10);
    EXPECT_EQ(trois->decalageVertical, 4);
    EXPECT_EQ(m.RappelerCouleurs(2), (JeuCouleurs{0x0000FF, 0x00FFFF, 2}));
    // Saving again what is there: the index says nothing was added.
    EXPECT_EQ(m.MemoriserMotif(d, 3).index, -1);
    // d still holds the values of the third pass, so both saves find their entry already there.
    EXPECT_EQ(m.MemoriserCouleurs(d).index, -1);
}

TEST(MemoireMotifs, UneListePleineLeDitEtLAutreGrandit) {
    MemoireMotifs m = MemoireDemarree();
    DescriptionDessin d = Dessin(QStringLiteral("Arial"), 'b', 0, 0, 0x123456);
    // The size alone makes each pattern new. Only patterns are saved in this loop, so the colour
    // list is still empty when the pattern list fills up.
    for (int k = 1; k <= entreesMemoire; ++k) {
        d.tailleFonte = k;
        ASSERT_EQ(m.MemoriserMotif(d, 1).index, k);
    }
    // A size the loop never used: a known pattern would be found as a duplicate and would not show
    // the refusal.
    d.tailleFonte = 9999;
    const Resultat plein = m.MemoriserMotif(d, 1);
    // A full list is a failure with a message, unlike a duplicate, which succeeds with index -1.
    EXPECT_FALSE(plein.ok);
    EXPECT_EQ(plein.message, QStringLiteral("Le tableau de motifs est plein"));
    EXPECT_EQ(m.nombreMotifsMemorises(), 500);
    // The colour list still takes a new set.
    EXPECT_EQ(m.MemoriserCouleurs(d).index, 1);

    // Starts at 2 because the set with first colour 0 has just taken entry 1.
    for (int k = 2; k <= entreesMemoire; ++k) {
        d.couleur1 = k;
        ASSERT_EQ(m.MemoriserCouleurs(d).index, k);
    }
    // Far above the first colours 0 and 2 to 500 already saved, so this set is new and needs a
    // free entry.
    d.couleur1 = 0xABCDEF;
    const Resultat pleines = m.MemoriserCouleurs(d);
    EXPECT_FALSE(pleines.ok);
    EXPECT_EQ(pleines.message, QStringLiteral("Le tableau de couleurs est plein"));
    EXPECT_EQ(m.nombreCouleursMemorisees(), 500);
}

TEST(MemoireMotifs, LesLignesLuesSAjoutentAuxComptesSansDepasser500) {
    MemoireMotifs m = MemoireDemarree();
    m.AjouterLignesLues(10, 2);
    EXPECT_EQ(m.nombreMotifsMemorises(), 10);
    EXPECT_EQ(m.nombreCouleursMemorisees(), 2);
    // Both sums pass the limit and are capped: 10 + 501 = 511 and 2 + 499 = 501 each give 500.
    m.AjouterLignesLues(501, 499);
    EXPECT_EQ(m.nombreMotifsMemorises(), 500);
    EXPECT_EQ(m.nombreCouleursMemorisees(), 500);
    // Nothing read is recorded for this run.
    EXPECT_FALSE(m.MotifEnregistre(1));
    // A count above 0 therefore doesn't mean that position 1 has a run record; only saves create
    // one.
    EXPECT_FALSE(m.CouleursEnregistrees(1));
}

// A pattern and a colour set go between a description and an entry whole, each field to its
// own field, and neither carries the other part along.
TEST(MotifEtCouleurs, PassentEntiersSansEmporterLAutrePartie) {
    // Every field gets a value of its own, so two fields swapped in a copy would show.
    DescriptionDessin source =
        Dessin(QStringLiteral("Serif"), 'E', 37, 0x112233, 0x445566, 0x778899);
    source.nombreDeMotifs = 6;
    source.decalageHorizontal = -14;
    source.decalageVertical = 22;

    const TMotifCouleur motif = MotifDe(source);
    // The last three values are the colours, left at 0 although the source has some. The count is
    // the source's own 6 here, whereas MemoriserMotif takes it as an argument.
    EXPECT_EQ(motif, (TMotifCouleur{QStringLiteral("Serif"), 'E', 37, 6, -14, 22, 0, 0, 0}));
    EXPECT_EQ(CouleursDe(source), (JeuCouleurs{0x112233, 0x445566, 0x778899}));

    DescriptionDessin cible = Dessin(QStringLiteral("Mono"), 'A', 5, 1, 2, 3);
    AppliquerMotif(cible, motif);
    EXPECT_EQ(MotifDe(cible), motif);
    EXPECT_EQ(CouleursDe(cible), (JeuCouleurs{1, 2, 3}));
    AppliquerCouleurs(cible, CouleursDe(source));
    // Whole descriptions can be compared because both come from Dessin, so the fields that neither
    // call touches hold the same defaults.
    EXPECT_EQ(cible, source);

    // A first colour of -1 stands for no colour set; applying a pattern must leave it, and the 8
    // and 9 after it, as they are.
    TMotifCouleur entree{QStringLiteral("Mono"), 'A', 5, 1, 2, 3, -1, 8, 9};
    AppliquerMotif(entree, motif);
    EXPECT_EQ(entree, (TMotifCouleur{QStringLiteral("Serif"), 'E', 37, 6, -14, 22, -1, 8, 9}));
    AppliquerCouleurs(entree, JeuCouleurs{4, 5, 6});
    EXPECT_EQ(entree, (TMotifCouleur{QStringLiteral("Serif"), 'E', 37, 6, -14, 22, 4, 5, 6}));
    EXPECT_EQ(CouleursDe(entree), (JeuCouleurs{4, 5, 6}));
}
