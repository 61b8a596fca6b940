#include "core/atelier/atelier_images.h"
#include "core/reglages/magasin_reglages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Going back to the previous session brings back the picture size, file type, prefixes and
// folder, says so once, and leaves the counters, the quality and the prefix in use alone.
TEST(AtelierImages, RetourALaSessionPrecedente) {
    AtelierImages atelier;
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
    AtelierImages atelier;
    MagasinReglagesMemoire magasin;
    atelier.UtiliserMagasin(magasin);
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
