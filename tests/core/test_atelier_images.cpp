#include "core/atelier/atelier_images.h"
#include "core/reglages/magasin_reglages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Going back to the previous session brings back the picture size, file type, prefixes and
// folder, says so once, and leaves the counters, the quality and the prefix in use alone.
TEST(AtelierImages, RetourALaSessionPrecedente) {
    MagasinReglagesMemoire magasin;
    AtelierImages atelier{magasin};
    SessionReglages& s = atelier.reglages().SessionPrecedente;
    s.LargeurEcran = 1920;
    s.HauteurEcran = 1080;
    s.ImageBitmap = true;
    s.NomNoirEtBlanc = QStringLiteral("A");
    s.NomVif = QStringLiteral("B");
    s.NomPastel = QStringLiteral("C");
    s.CheminDesFichiers = QStringLiteral("/mes images/");
    s.qualiteJpeg = 10;
    Reglages& r = atelier.reglages();
    r.numeroVif = 12;
    r.qualiteJpeg = 80;
    r.choixPrefixe = 3;
    int signaux = 0;
    QObject::connect(&atelier, &AtelierImages::reglagesModifies, [&signaux] { ++signaux; });

    atelier.AppliquerSessionPrecedente();
    EXPECT_EQ(signaux, 1);
    EXPECT_EQ(atelier.description().LargeurEcran, 1920);
    EXPECT_EQ(atelier.description().HauteurEcran, 1080);
    EXPECT_TRUE(r.ImageBitmap);
    EXPECT_EQ(r.NomNoirEtBlanc, QStringLiteral("A"));
    EXPECT_EQ(r.NomVif, QStringLiteral("B"));
    EXPECT_EQ(r.NomPastel, QStringLiteral("C"));
    EXPECT_EQ(r.CheminDesFichiers, QStringLiteral("/mes images/"));
    EXPECT_EQ(r.numeroVif, 12);
    EXPECT_EQ(r.qualiteJpeg, 80);
    EXPECT_EQ(r.choixPrefixe, 3);
}

// Each save that takes a number writes the three counters to the store at once, so a run cut
// short loses none of them; a save refused before any number is taken writes nothing.
TEST(AtelierImages, LesCompteursSontEnregistresAChaqueImage) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    MagasinReglagesMemoire magasin;
    AtelierImages atelier{magasin};
    Reglages& r = atelier.reglages();
    r.CheminDesFichiers = dossier.path() + QLatin1Char('/');
    r.numeroVif = 7;
    r.numeroPastel = -2;
    atelier.description().LargeurEcran = 16;
    atelier.description().HauteurEcran = 16;

    DemandeEnregistrement refusee{QStringLiteral("NetB"), QStringLiteral("1"),
                                  QStringLiteral("abc")};
    const ResultatEnregistrement r1 = atelier.EnregistrerImage(refusee);
    EXPECT_FALSE(r1.ok);
    EXPECT_TRUE(magasin.valeurs.empty());
    EXPECT_EQ(magasin.fermetures, 0);

    const ResultatEnregistrement r2 = atelier.EnregistrerImage(
        {QStringLiteral("NetB"), QStringLiteral("1"), QStringLiteral("90")});
    ASSERT_TRUE(r2.ok) << r2.message.toStdString();
    EXPECT_EQ(magasin.valeurs, (std::map<QString, QVariant>{{QStringLiteral("numeroNetB"), 1},
                                                            {QStringLiteral("numeroVif"), 7},
                                                            {QStringLiteral("numeroPastel"), -2}}));
    EXPECT_EQ(magasin.fermetures, 1);

    // A store that cannot be written: the save still goes on.
    magasin.inscriptible = false;
    const ResultatEnregistrement r3 = atelier.EnregistrerImage(
        {QStringLiteral("NetB"), QStringLiteral("1"), QStringLiteral("90")});
    EXPECT_TRUE(r3.ok);
    EXPECT_EQ(r.numeroNetB, 2);
    EXPECT_EQ(magasin.valeurs[QStringLiteral("numeroNetB")], 1);
}

// A colour is announced when it changes, once, and not when it is written again as it was; a
// swap is announced when the two colours differ, and takes their bases and arrow positions
// along.
TEST(AtelierImages, LesChangementsDeCouleurSontAnnonces) {
    MagasinReglagesMemoire magasin;
    AtelierImages atelier{magasin};
    DescriptionDessin& d = atelier.description();
    d.couleur1 = 0x111111;
    d.couleur2 = 0x222222;
    d.couleur3 = 0x222222;
    int annonces = 0;
    QObject::connect(&atelier, &AtelierImages::couleursModifiees, [&annonces] { ++annonces; });

    const struct {
        const char* nom;
        int k;
        Couleur couleur;
        int annonces; // after this row, from the start
    } cas[] = {
        {"couleur 1 changée", 1, 0xFF0000, 1},
        {"couleur 1 écrite telle quelle", 1, 0xFF0000, 1},
        {"couleur 3 changée", 3, 0x00FF00, 2},
        {"couleur 2 changée", 2, 0x0000FF, 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        atelier.DefinirCouleur(c.k, c.couleur);
        EXPECT_EQ(CouleurNumero(d, c.k), c.couleur);
        EXPECT_EQ(annonces, c.annonces);
    }

    ReglageCouleurs reglage;
    reglage.bases = {1, 2, 3};
    reglage.positions = {10, 20, 30};
    atelier.PermuterCouleurs(2, reglage);
    EXPECT_EQ(d.couleur2, 0x00FF00);
    EXPECT_EQ(d.couleur3, 0x0000FF);
    EXPECT_EQ(reglage.bases, (std::array<Couleur, 3>{1, 3, 2}));
    EXPECT_EQ(reglage.positions, (std::array<int, 3>{10, 30, 20}));
    EXPECT_EQ(annonces, 4);
    // Two equal colours swapped: the bases move, the colours do not, nothing is announced.
    atelier.DefinirCouleur(1, 0x00FF00);
    EXPECT_EQ(annonces, 5);
    atelier.PermuterCouleurs(1, reglage);
    EXPECT_EQ(reglage.bases, (std::array<Couleur, 3>{3, 1, 2}));
    EXPECT_EQ(annonces, 5);

    // A recalled colour set: one announcement for three colours, none when it is the same set.
    const JeuCouleurs rappel{0x010203, 0x040506, 0x070809};
    atelier.DefinirCouleurs(rappel);
    EXPECT_EQ(CouleursDe(d), rappel);
    EXPECT_EQ(annonces, 6);
    atelier.DefinirCouleurs(rappel);
    EXPECT_EQ(annonces, 6);
}
