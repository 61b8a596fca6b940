// The progress lines of a long series, on a clock the test moves by hand.
#include "cli/progression.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(Progression, LigneArrondieSansCentPourCentAvantLaFin) {
    struct Cas {
        int faites, total;
        const char* ligne;
    };
    const Cas cas[] = {
        {37, 110, "Image 37 sur 110 (34 %)"},    {0, 5, "Image 0 sur 5 (0 %)"},
        {219, 220, "Image 219 sur 220 (99 %)"}, // 99.5 % is not yet done
        {220, 220, "Image 220 sur 220 (100 %)"}, {1, 3, "Image 1 sur 3 (33 %)"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LigneProgression(c.faites, c.total), QString::fromUtf8(c.ligne))
            << c.faites << "/" << c.total;
}

TEST(Progression, UneLigneParSecondeAuPlusEtLaDerniere) {
    std::int64_t maintenant = 5000;
    std::vector<QString> lignes;
    AnnonceProgression annonce(
        10, [&] { return maintenant; }, [&](const QString& l) { lignes.push_back(l); });
    // Pictures 1..3 within the first second: nothing yet.
    for (int n = 1; n <= 3; ++n) {
        maintenant += 300;
        annonce.Avancer(n);
    }
    EXPECT_TRUE(lignes.empty());
    maintenant += 100; // one second since the start
    annonce.Avancer(4);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0], QStringLiteral("Image 4 sur 10 (40 %)\n"));
    // The same count again, and a later one within the second, print nothing.
    annonce.Avancer(4);
    maintenant += 999;
    annonce.Avancer(5);
    EXPECT_EQ(lignes.size(), 1u);
    maintenant += 1;
    annonce.Avancer(6);
    ASSERT_EQ(lignes.size(), 2u);
    // The last picture always has its line, however soon it comes.
    annonce.Avancer(10);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[2], QStringLiteral("Image 10 sur 10 (100 %)\n"));
}

TEST(Progression, SerieCourteSeulementLaDerniereLigne) {
    std::int64_t maintenant = 0;
    std::vector<QString> lignes;
    AnnonceProgression annonce(
        3, [&] { return maintenant; }, [&](const QString& l) { lignes.push_back(l); });
    annonce.Avancer(1);
    annonce.Avancer(3); // the counter may skip pictures written by other threads
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0], QStringLiteral("Image 3 sur 3 (100 %)\n"));
}
