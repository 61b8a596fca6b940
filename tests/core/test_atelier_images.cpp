#include "core/atelier/atelier_images.h"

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
