// The store held in memory, which tests hand to the program in place of its key, keeps what
// the program's key keeps: the same writes read back the same, under the same names.
#include "core/dessin/description_dessin.h"
#include "core/reglages/dossiers_ecrits.h"
#include "core/reglages/ecran_eleve.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace {
// Everything the program writes to its store in a run, with values that are none of the
// defaults.
struct Ecrits {
    Reglages reglages;
    DescriptionDessin description;
    QStringList recents{QStringLiteral("/d/é/b.jop"), QStringLiteral("/d/a.jop")};

    Ecrits() {
        reglages.CheminDesFichiers = QStringLiteral("/tmp/mes images/");
        reglages.NomVif = QStringLiteral("Couleurs vives");
        reglages.numeroNetB = 12;
        reglages.numeroPastel = -4;
        reglages.ImageBitmap = true;
        reglages.qualiteJpeg = 55;
        reglages.mesures.pixelsParMm = 3.75;
        reglages.mesures.distanceCm = 80;
        reglages.mesures.distancesEleves = {{QStringLiteral("Zoé"), 40.5}};
        reglages.mesures.piedDePage = true;
        description.LargeurEcran = 1280;
        description.HauteurEcran = 720;
        description.tailleDessin = 40;
        description.NomFonte = QStringLiteral("DejaVu Sans");
    }

    void Ecrire(MagasinReglages& magasin) const {
        EnregistrerReglages(magasin, reglages, description);
        ASSERT_TRUE(EcrireFichiersRecents(magasin, recents));
        ASSERT_TRUE(EcrireEcranEleve(magasin, QStringLiteral("HDMI-1")));
        DossiersEcrits(magasin).RetenirAvantEcriture(QStringLiteral("/d/exports/séances.csv"));
    }
};

// What a start reads back from a store, in one comparable value.
auto Relire(MagasinReglages& magasin) {
    Reglages r;
    DescriptionDessin d;
    ChargerReglages(magasin, r, d);
    return std::make_tuple(r.CheminDesFichiers, r.NomNoirEtBlanc, r.NomVif, r.NomPastel,
                           r.numeroNetB, r.numeroVif, r.numeroPastel, r.ImageBitmap, r.qualiteJpeg,
                           r.SessionPrecedente, r.mesures, d, LireFichiersRecents(magasin),
                           LireEcranEleve(magasin), DossiersEcrits(magasin).Dossiers());
}
} // namespace

TEST(MagasinReglagesMemoire, AllerRetourCommeLaCleDuProgramme) {
    const Ecrits ecrits;
    MagasinReglagesMemoire memoire;
    ecrits.Ecrire(memoire);

    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    {
        MagasinReglagesQt cle;
        ecrits.Ecrire(cle);
    }
    MagasinReglagesQt relue;

    // What was written comes back, from memory as from the key.
    const auto lu = Relire(memoire);
    EXPECT_TRUE(lu == Relire(relue));
    EXPECT_EQ(std::get<2>(lu), QStringLiteral("Couleurs vives"));
    EXPECT_EQ(std::get<6>(lu), -4);
    ReglagesMesures mesures = ecrits.reglages.mesures;
    mesures.distancesStockees = mesures.piedDePageStocke = true;
    EXPECT_EQ(std::get<10>(lu), mesures);
    EXPECT_EQ(std::get<11>(lu).LargeurEcran, 1280);
    EXPECT_EQ(std::get<11>(lu).NomFonte, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(std::get<12>(lu), ecrits.recents);
    EXPECT_EQ(std::get<13>(lu), QStringLiteral("HDMI-1"));
    EXPECT_EQ(std::get<14>(lu), QStringList{QStringLiteral("/d/exports")});

    // Under the same names, and nothing else.
    QStringList noms;
    for (const auto& [nom, valeur] : memoire.valeurs)
        noms << nom;
    QStringList nomsCle =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vistrelle2"))
            .allKeys();
    noms.sort();
    nomsCle.sort();
    EXPECT_EQ(noms, nomsCle);

    // Each write is handed over, as the key is flushed to its file after each.
    EXPECT_EQ(memoire.fermetures, 4);
}
