// The contrast ladder's "Enregistrer l'échelle…": the file it writes, read back as "Charger
// motifs et couleurs" reads it, gives the current pattern and one colour set per step drawn.
#include "core/fichiers/fichier_motifs.h"
#include "core/memoire/memoire_motifs.h"
#include "dialogues_factices.h"
#include "fenetres_test.h"
#include "fichiers_test.h"
#include "picture/dialogue_contraste.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DialogueContraste, LEchelleEnregistreeSeRelitAvecSonMotif) {
    struct Cas {
        const char* nom;
        char lettre;
        int decalageHorizontal;
        int decalageVertical;
    };
    const Cas cas[] = {
        // The pattern picture making opens with: the memory's default, letter C, offsets 0.
        {"motif par défaut", 'C', 0, 0},
        {"autre motif", 'a', 3, -2},
    };
    for (const Cas& c : cas) {
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        DescriptionDessin motif;
        motif.NomFonte = QStringLiteral("DejaVu Sans");
        motif.lettre = c.lettre;
        motif.tailleFonte = 250;
        motif.nombreDeMotifs = 1;
        motif.decalageHorizontal = c.decalageHorizontal;
        motif.decalageVertical = c.decalageVertical;
        DialoguesFactices dialogues;
        DialogueContraste dialogue(motif, dossier.path(), dialogues, {});
        ChercherControle<QLineEdit>(dialogue, "EditNombre")->setText(QStringLiteral("3"));
        ASSERT_TRUE(dialogue.Calculer()) << c.nom;
        const QString chemin = dossier.filePath(QStringLiteral("echelle.jop"));
        dialogues.reponsesFichier.push_back(chemin);
        dialogue.EnregistrerEchelle();
        ASSERT_EQ(dialogues.prendreMessages().size(), 1) << c.nom; // where it went

        // The pattern line first, as "Sauver motifs et couleurs" writes it.
        const QByteArray octets = LireOctets(chemin);
        EXPECT_TRUE(octets.startsWith(LigneMotif(MotifDe(motif)).toLatin1() + "\n\r")) << c.nom;

        MemoireMotifs memoire;
        memoire.InitialiserMemoire(QStringLiteral("Vistrelle1"), 250, 1);
        QString texte;
        const ResultatDe<LectureMotifs> lecture = ChargerMotifsCouleurs(chemin, memoire, texte);
        ASSERT_TRUE(bool(lecture)) << c.nom << lecture.echec().message.toStdString();
        EXPECT_EQ(lecture->lignesMotifs, 1) << c.nom;
        const std::optional<TMotifCouleur> relu = memoire.RappelerMotif(1);
        ASSERT_TRUE(relu) << c.nom;
        EXPECT_TRUE(MemeMotif(*relu, MotifDe(motif))) << c.nom;
        const QList<MarcheContraste>& marches = dialogue.Marches();
        ASSERT_EQ(lecture->lignesCouleurs, marches.size()) << c.nom;
        for (int k = 1; k <= marches.size(); ++k)
            EXPECT_EQ(memoire.RappelerCouleurs(k),
                      (JeuCouleurs{marches[k - 1].sombre, marches[k - 1].claire, dialogue.Gris()}))
                << c.nom << " " << k;
    }
}
