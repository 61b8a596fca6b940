// One pattern-and-colour file, two callers: the program's memory ("Charger motifs et couleurs"
// into a memory as the program starts it) and the series of vistrelle-images. The same bytes
// give both the same patterns and colour sets, position by position, and the same failures.
#include "cli/serie_images.h"
#include "core/commun/resultat.h"
#include "core/fichiers/fichier_motifs.h"
#include "core/memoire/memoire_motifs.h"
#include "fichiers_test.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr JeuCouleurs blancNoirNoir{0xFFFFFF, 0, 0}; // entries 1 and 2 as the program starts
constexpr JeuCouleurs sansJeu{-1, 0, 0};             // an entry without a colour set

struct Cas {
    const char* nom;
    QByteArray octets;             // written to the file; ignored when `chemin` is given
    const char* chemin;            // a path of the folder to read instead ("" for the file)
    int motifs;                    // P: the patterns both give
    QList<JeuCouleurs> couleurs;   // what both give at colour positions 1..C
    std::optional<QString> erreur; // the failure both give, as FormulerMessage words it
};

// The memory as the program starts it, with the file loaded.
ResultatDe<LectureMotifs> ChargerDansLaMemoire(const QString& chemin, MemoireMotifs& memoire) {
    memoire.InitialiserMemoire(QStringLiteral("DejaVu Sans"), 250, 1);
    QString texte;
    return ChargerMotifsCouleurs(chemin, memoire, texte);
}

// The series with --motifs when the file has patterns: patterns outside, colour sets inside.
ResultatDe<PlanSerie> PlanifierDepuis(const QString& chemin, const QString& sortie, bool motifs) {
    OptionsImages options;
    options.serie = chemin;
    options.motifs = motifs;
    options.sortie = sortie;
    return PlanifierSerie(options);
}

} // namespace

TEST(LectureMotifs, LaMemoireEtLaSerieLisentLeMemeFichier) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fichier = dossier.filePath(QStringLiteral("serie.jop"));
    const Cas cas[] = {
        {"le fichier du programme",
         "Vistrelle1\tC\t250\t1\t0\t0\nArial\ta\t120\t3\t-10\t4\n\r"
         "FFFFFF\t000000\t000000\n0000FF\t00FFFF\tFF0000\n",
         "",
         2,
         {{0xFFFFFF, 0, 0}, {0x0000FF, 0x00FFFF, 0xFF0000}},
         std::nullopt},
        {"CR LF d'un éditeur",
         "Arial\ta\t120\t3\t-10\t4\r\n\r\n0000FF\t00FFFF\tFF0000\r\n",
         "",
         1,
         {{0x0000FF, 0x00FFFF, 0xFF0000}},
         std::nullopt},
        // A first line all zeros stores nothing but counts: position 1 keeps the start's set,
        // and the second line is position 2 for both.
        {"première ligne de couleurs toute à zéro",
         "Arial\ta\t120\t3\t-10\t4\n\r000000\t000000\t000000\n0000FF\t00FF00\tFF0000\n",
         "",
         1,
         {blancNoirNoir, {0x0000FF, 0x00FF00, 0xFF0000}},
         std::nullopt},
        {"ligne à zéro après les deux premières",
         "\r1\t0\t0\n2\t0\t0\n000000\t000000\tFFFFFF\n3\t0\t0\n",
         "",
         0,
         {{1, 0, 0}, {2, 0, 0}, sansJeu, {3, 0, 0}},
         std::nullopt},
        {"ligne vide parmi les couleurs",
         "A\tb\t1\t1\t0\t0\n\r1\t0\t0\n\n2\t0\t0",
         "",
         1,
         {{1, 0, 0}, blancNoirNoir, {2, 0, 0}},
         std::nullopt},
        {"nom de police vide", "\tb\t7\t1\t0\t0\n\r1\t2\t3\n", "", 1, {{1, 2, 3}}, std::nullopt},
        {"0 octet",
         "",
         "",
         0,
         {},
         QStringLiteral("%1 : Fichier vide, action annulée").arg(fichier)},
        {"sans CR",
         "A\tb\t1\t1\t0\t0\n1\t2\t3\n",
         "",
         0,
         {},
         QStringLiteral("%1 : Fichier vide, action annulée").arg(fichier)},
        {"absent",
         "",
         "absent.jop",
         0,
         {},
         QStringLiteral("Impossible de lire le fichier %1").arg(dossier.filePath("absent.jop"))},
        {"un dossier",
         "",
         ".",
         0,
         {},
         QStringLiteral("Impossible de lire le fichier %1").arg(dossier.filePath("."))},
    };
    for (const Cas& c : cas) {
        const QString chemin =
            *c.chemin ? dossier.filePath(QString::fromLatin1(c.chemin)) : fichier;
        if (!*c.chemin)
            EcrireOctets(chemin, c.octets);
        MemoireMotifs memoire;
        const ResultatDe<LectureMotifs> lecture = ChargerDansLaMemoire(chemin, memoire);
        const ResultatDe<PlanSerie> plan = PlanifierDepuis(
            chemin, dossier.filePath(QStringLiteral("sortie/Vif.bmp")), c.motifs > 0);
        if (c.erreur) {
            ASSERT_FALSE(lecture) << c.nom;
            ASSERT_FALSE(plan) << c.nom;
            EXPECT_EQ(FormulerMessage(lecture.echec()), *c.erreur) << c.nom;
            EXPECT_EQ(FormulerMessage(plan.echec()), *c.erreur) << c.nom;
            EXPECT_EQ(plan.echec().message, lecture.echec().message) << c.nom;
            EXPECT_EQ(plan.echec().fichier, chemin) << c.nom;
            EXPECT_EQ(lecture.echec().fichier, chemin) << c.nom;
            continue;
        }
        ASSERT_TRUE(lecture) << c.nom << " " << lecture.echec().message.toStdString();
        ASSERT_TRUE(plan) << c.nom << " " << plan.echec().message.toStdString();
        const int couleurs = int(c.couleurs.size());
        ASSERT_EQ(memoire.nombreMotifsMemorises(), c.motifs) << c.nom;
        ASSERT_EQ(memoire.nombreCouleursMemorisees(), couleurs) << c.nom;
        ASSERT_EQ(plan->images.size(), std::max(c.motifs, 1) * couleurs) << c.nom;
        for (int k = 1; k <= couleurs; ++k)
            EXPECT_EQ(CouleursDe(memoire.entree(k)), c.couleurs[k - 1]) << c.nom << " " << k;
        // Picture p × C + k - 1 is pattern p + 1 of the memory with its colour set k.
        for (int i = 0; i < plan->images.size(); ++i) {
            const DescriptionDessin& d = plan->images[i];
            EXPECT_EQ(CouleursDe(d), CouleursDe(memoire.entree(i % couleurs + 1)))
                << c.nom << " " << i;
            if (c.motifs > 0) {
                EXPECT_TRUE(MemeMotif(MotifDe(d), memoire.entree(i / couleurs + 1)))
                    << c.nom << " " << i;
            }
        }
    }
}
