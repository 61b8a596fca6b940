/*
 * Checks the folders, files and title derived from the path of the program. CalculerChemins starts
 * from the program file and CalculerCheminsDepuisDossier from a folder, and both give a Chemins,
 * whose Resoudre then completes relative paths. The program folder ends with a separator, while
 * the picture and parameter folders do not.
 */
#include "core/commun/chemins.h"

#include <gtest/gtest.h>

TEST(CalculerChemins, DossiersEtFichiersDepuisLeProgramme) {
    const Chemins c = CalculerChemins(QStringLiteral("D:/Outils/Prog.exe"));
    EXPECT_EQ(c.dossierProgramme, QStringLiteral("D:/Outils/"));
    EXPECT_EQ(c.dossierImages, QStringLiteral("D:/Outils/Pictures"));
    EXPECT_EQ(c.dossierParametres, QStringLiteral("D:/Outils/Parameters"));
    EXPECT_EQ(c.fichierEleves, QStringLiteral("D:/Outils/Parameters/listeEleves.lel"));
    EXPECT_EQ(c.fichierSpriteGris, QStringLiteral("D:/Outils/Pictures/spriteGris.bmp"));
    EXPECT_EQ(c.fichierMotifsDefaut, QStringLiteral("D:/Outils/Parameters/motifs178919681917.jop"));
}

TEST(CalculerChemins, AccepteLaBarreInverse) {
    const Chemins c = CalculerChemins(QStringLiteral("D:\\Outils\\Prog.exe"));
    // The separators are kept as written, not turned into slashes.
    EXPECT_EQ(c.dossierProgramme, QStringLiteral("D:\\Outils\\"));
}

TEST(CalculerChemins, CheminRelatifResoluDepuisLeDossierDuProgramme) {
    const Chemins c = CalculerChemins(QStringLiteral("/opt/vistrelle/vistrelle"));
    // A relative path gets slashes and goes under the program folder. An absolute one comes back
    // unchanged, and an empty one stays empty instead of becoming the folder itself.
    EXPECT_EQ(c.Resoudre(QStringLiteral("Pictures\\Fond2.jpg")),
              QStringLiteral("/opt/vistrelle/Pictures/Fond2.jpg"));
    EXPECT_EQ(c.Resoudre(QStringLiteral("/home/a/b.bmp")), QStringLiteral("/home/a/b.bmp"));
    EXPECT_EQ(c.Resoudre(QString()), QString());
}

TEST(TitreApplication, PremiereLettreEnMajusculeLeResteEnMinuscules) {
    struct Cas {
        const char* programme;
        const char* titre;
    };
    // Only the last suffix is cut, so prog.tar.gz keeps its .tar, and the dot in the folder x.y
    // plays no part.
    const Cas cas[] = {
        {"C:/Outils/AbcDef2.exe", "Abcdef2"},
        {"/usr/bin/vistrelle", "Vistrelle"},
        {"/opt/VISTRELLE", "Vistrelle"},
        {"/opt/x.y/prog.tar.gz", "Prog.tar"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TitreApplication(QString::fromUtf8(c.programme)), QString::fromUtf8(c.titre))
            << c.programme;
}

TEST(CalculerChemins, DepuisUnDossierAvecOuSansSeparateurFinal) {
    // A missing final separator is added and an existing one is not doubled.
    for (const char* dossier :
         {"/home/anne/.local/share/Vistrelle", "/home/anne/.local/share/Vistrelle/"}) {
        const Chemins c = CalculerCheminsDepuisDossier(QString::fromUtf8(dossier));
        EXPECT_EQ(c.dossierProgramme, QStringLiteral("/home/anne/.local/share/Vistrelle/"));
        EXPECT_EQ(c.fichierEleves,
                  QStringLiteral("/home/anne/.local/share/Vistrelle/Parameters/listeEleves.lel"));
    }
}
