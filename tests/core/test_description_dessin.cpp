/*
 * Fixes the starting values of DescriptionDessin and the small rules around it. The colour
 * functions read the choices and colours held in a description, while the drawing type and the
 * font styles are worked out from plain numbers.
 */
#include "core/dessin/description_dessin.h"

#include <gtest/gtest.h>

TEST(DescriptionDessin, ValeursInitiales) {
    const DescriptionDessin d;
    EXPECT_EQ(d.typeDessin, 0);
    EXPECT_EQ(d.tailleDessin, 15);
    EXPECT_EQ(d.nombreDeTraces, 9);
    EXPECT_EQ(d.largeurDePlume, 2);
    EXPECT_TRUE(d.plumeNoire);
    EXPECT_EQ(d.nombreDeMotifs, 1);
    EXPECT_EQ(d.tailleFonte, 250);
    EXPECT_EQ(d.NomFonte, QStringLiteral("Vistrelle1"));
    EXPECT_EQ(d.styleFonte, 0);
    EXPECT_EQ(d.lettre, 'a');
    EXPECT_EQ(d.choixFond, 0);
    EXPECT_EQ(d.choixRemplissage, 1);
    EXPECT_FALSE(d.apercuImpression);
    EXPECT_EQ(d.resolutionImprimante, 600);
    EXPECT_EQ(d.resolutionEcran, 96);
}

TEST(DescriptionDessin, RegleDuTypeDessin) {
    EXPECT_EQ(TypeDessinPour(1, 0), 20) << "Motifs, quel que soit le type de figure";
    EXPECT_EQ(TypeDessinPour(1, 7), 20);
    EXPECT_EQ(TypeDessinPour(0, 7), 8) << "Tracés + Triangles";
    // With 0 first, the type is the second argument plus one.
    EXPECT_EQ(TypeDessinPour(0, 0), 1) << "Tracés + Rayures verticales";
}

TEST(DescriptionDessin, CouleursDeFondEtDeRemplissage) {
    DescriptionDessin d;
    d.couleur1 = 0x123456;
    d.couleur3 = 0x654321;
    // Fill choice 0 is couleur1, 1 repeats the background colour and 2 is couleur3. Fill 1 is
    // therefore 0xFF0000 with background 1 but 0x00FF00 with background 2.
    const struct {
        int fond, remplissage;
        Couleur attenduFond, attenduRemplissage;
    } cas[] = {
        {0, 0, 0x123456, 0x123456}, {1, 1, 0xFF0000, 0xFF0000}, {2, 1, 0x00FF00, 0x00FF00},
        {3, 2, 0x0000FF, 0x654321}, {1, 0, 0xFF0000, 0x123456},
    };
    for (const auto& c : cas) {
        d.choixFond = c.fond;
        d.choixRemplissage = c.remplissage;
        EXPECT_EQ(CouleurDeFond(d), c.attenduFond) << c.fond;
        EXPECT_EQ(CouleurDeRemplissage(d), c.attenduRemplissage) << c.remplissage;
    }
}

TEST(DescriptionDessin, StylesDesSixItems) {
    EXPECT_EQ(StylePourItem(3), StyleGras | StyleItalique);
    EXPECT_EQ(ItemPourStyle(StyleGras | StyleItalique), 3);
    // A valid pair of styles that none of the items offers gives -1.
    EXPECT_EQ(ItemPourStyle(StyleGras | StyleSouligne), -1);
    // The round trip also shows that the six styles differ: two items sharing one could not both
    // come back.
    for (int item = 0; item < 6; ++item)
        EXPECT_EQ(ItemPourStyle(StylePourItem(item)), item);
}
