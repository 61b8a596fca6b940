// The folders the user had files written into, kept with the settings for the start-up sweep.
#include "core/reglages/dossiers_ecrits.h"

#include "core/dessin/description_dessin.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The folders the user wrote files into: the most recent first, each once, at most 16; the
// store is written before the write only when the list changes, and the settings written at
// the end of a run leave it alone.
TEST(DossiersEcrits, RetenusAvantEcritureEtBornes) {
    MagasinReglagesMemoire memoire;
    DossiersEcrits dossiers(memoire);
    dossiers.RetenirAvantEcriture(QStringLiteral("/d/a/séances Ana.csv"));
    dossiers.RetenirAvantEcriture(QStringLiteral("/d/b/fond.jop"));
    dossiers.RetenirAvantEcriture(QStringLiteral("/d/b/../a//page.pdf"));
    EXPECT_EQ(dossiers.Dossiers(), (QStringList{QStringLiteral("/d/a"), QStringLiteral("/d/b")}));
    EXPECT_EQ(memoire.fermetures, 3);
    dossiers.RetenirAvantEcriture(QStringLiteral("/d/a/autre.csv"));
    EXPECT_EQ(memoire.fermetures, 3) << "déjà en tête : rien d'écrit";

    QStringList attendus;
    for (int i = 1; i <= nombreDossiersEcrits + 1; ++i) {
        const QString dossier = QStringLiteral("/e/%1").arg(i);
        dossiers.RetenirAvantEcriture(dossier + QStringLiteral("/f.csv"));
        attendus.prepend(dossier);
    }
    attendus.removeLast();
    EXPECT_EQ(dossiers.Dossiers(), attendus);

    // What a store may hold that is not a folder of the list.
    MagasinReglagesMemoire lu;
    lu.valeurs = {{QStringLiteral("DossierEcrit1"), QStringLiteral("/d/a/")},
                  {QStringLiteral("DossierEcrit2"), QString()},
                  {QStringLiteral("DossierEcrit3"), 12},
                  {QStringLiteral("DossierEcrit4"), QStringLiteral("/d/a")},
                  {QStringLiteral("DossierEcrit5"), QStringLiteral("/d/c")},
                  {QStringLiteral("DossierEcrit17"), QStringLiteral("/d/dix-sept")}};
    EXPECT_EQ(DossiersEcrits(lu).Dossiers(),
              (QStringList{QStringLiteral("/d/a"), QStringLiteral("/d/c")}));

    MagasinReglagesMemoire ferme;
    ferme.inscriptible = false;
    DossiersEcrits(ferme).RetenirAvantEcriture(QStringLiteral("/d/a/f.csv"));
    EXPECT_TRUE(ferme.valeurs.empty());

    QTemporaryDir temporaire;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temporaire.path());
    {
        MagasinReglagesQt magasin;
        DossiersEcrits(magasin).RetenirAvantEcriture(QStringLiteral("/d/a/f.csv"));
        EnregistrerReglages(magasin, Reglages(), DescriptionDessin());
    }
    MagasinReglagesQt relu;
    EXPECT_EQ(DossiersEcrits(relu).Dossiers(), QStringList{QStringLiteral("/d/a")});
}
