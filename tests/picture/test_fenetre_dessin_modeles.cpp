// The drawing window's pattern-and-colour file commands: what "Sauver motifs et couleurs" asks
// and writes, and what "Charger motifs et couleurs" tells about a file it could not read whole.
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/fichiers/fichier_motifs.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"
#include "fenetres_test.h"
#include "fichiers_test.h"
#include "picture/fenetre_dessin.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
struct Banc {
    QTemporaryDir dossier;
    Chemins chemins = CalculerChemins(dossier.filePath(QStringLiteral("vistrelle")));
    MagasinReglagesMemoire magasin;
    AtelierImages atelier{magasin};
    DialoguesFactices dialogues;
    TForm2 fenetre{atelier, dialogues, chemins};

    Banc() { QDir().mkpath(chemins.dossierParametres); }
    void cliquer(const char* nom) { ChercherControle<QPushButton>(fenetre, nom)->click(); }
    QString parametres(const QString& nom) const {
        return QDir(chemins.dossierParametres).filePath(nom);
    }
};

} // namespace

TEST(SauverMotifs, LeFichierSystemeEstRefuseAvantTouteQuestion) {
    Banc banc;
    const QString systeme = banc.parametres(QStringLiteral("motifs178919681917.jop"));
    EcrireOctets(systeme, "Vistrelle1\tC\t250\t1\t0\t0\n\r");
    // Chosen with or without its extension: one refusal, no question about replacing it.
    for (const QString& choisi : {systeme, banc.parametres(QStringLiteral("motifs178919681917"))}) {
        banc.dialogues.reponsesFichier.push_back(choisi);
        banc.cliquer("Button8");
        ASSERT_EQ(banc.dialogues.fichiersDemandes.size(), 1u);
        EXPECT_FALSE(banc.dialogues.fichiersDemandes.back().confirmerEcrasement)
            << "the save dialog must not ask about replacing the file before the refusal";
        banc.dialogues.fichiersDemandes.clear();
        EXPECT_TRUE(banc.dialogues.questionsPosees.isEmpty());
        EXPECT_EQ(banc.dialogues.prendreMessages(),
                  QStringList{QStringLiteral("Ce fichier est un fichier système")});
        EXPECT_EQ(LireOctets(systeme), QByteArray("Vistrelle1\tC\t250\t1\t0\t0\n\r"));
    }
}

TEST(SauverMotifs, UnFichierExistantEstRemplaceSeulementApresLaQuestion) {
    struct Cas {
        const char* choisi; // the name chosen in the dialog
        const char* ecrit;  // the file written
        bool remplacer;     // the answer to the question
    };
    const Cas cas[] = {
        {"serie.jop", "serie.jop", false},
        {"serie.jop", "serie.jop", true},
        // The dialog could not know that ".jop" is appended: the question names the real file.
        {"serie", "serie.jop", true},
    };
    for (const Cas& c : cas) {
        Banc banc;
        const QString ecrit = banc.parametres(QString::fromLatin1(c.ecrit));
        EcrireOctets(ecrit, "ancien");
        banc.dialogues.reponsesFichier.push_back(banc.parametres(QString::fromLatin1(c.choisi)));
        banc.dialogues.reponsesQuestion.push_back(c.remplacer);
        banc.cliquer("Button8");
        EXPECT_EQ(banc.dialogues.questionsPosees,
                  QStringList{QStringLiteral("serie.jop existe déjà.\nVoulez-vous l'écraser ?")})
            << c.choisi;
        EXPECT_EQ(LireOctets(ecrit), c.remplacer ? QByteArray("\r") : QByteArray("ancien"))
            << c.choisi;
        EXPECT_TRUE(banc.dialogues.messages.empty());
    }
    // A new name: no question.
    Banc banc;
    banc.dialogues.reponsesFichier.push_back(banc.parametres(QStringLiteral("neuf")));
    banc.cliquer("Button8");
    EXPECT_TRUE(banc.dialogues.questionsPosees.isEmpty());
    EXPECT_EQ(LireOctets(banc.parametres(QStringLiteral("neuf.jop"))), QByteArray("\r"));
    EXPECT_TRUE(banc.dialogues.messages.empty());
}

TEST(ChargerMotifs, LesLignesLaisseesDeCoteSontDites) {
    Banc banc;
    const QString chemin = banc.parametres(QStringLiteral("grand.jop"));
    EcrireOctets(chemin, QByteArray("Arial\ta\t12\t1\t0\t0\n").repeated(600) + "\r" +
                             QByteArray("FFFFFF\t0000FF\t000000\n").repeated(3));
    banc.dialogues.reponsesFichier.push_back(chemin);
    banc.cliquer("Button9");
    const QStringList messages = banc.dialogues.prendreMessages();
    ASSERT_EQ(messages.size(), 2); // the warning before the dialog, then what was read
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("Fichier %1 : ").arg(chemin)))
        << messages[1].toStdString();
    EXPECT_TRUE(messages[1].contains(QStringLiteral("500 lignes de motifs sur 600")));
    EXPECT_TRUE(messages[1].contains(QStringLiteral("les 100 dernières lignes de motifs")));
    EXPECT_EQ(banc.atelier.memoire().nombreMotifsMemorises(), 500);
    EXPECT_EQ(banc.atelier.memoire().nombreCouleursMemorisees(), 3);
}
