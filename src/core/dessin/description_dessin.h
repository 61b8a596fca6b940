#pragma once

#include <QString>

#include <cstdint>

// Colour values keep the program's own byte order: blue in the high byte, red in the low byte
// (0xFF0000 is blue). They are converted to QColor only where something is drawn.
using Couleur = std::int32_t;

inline constexpr Couleur couleurBleuPur = 0xFF0000;
inline constexpr Couleur couleurVertPur = 0x00FF00;
inline constexpr Couleur couleurRougePur = 0x0000FF;

// Drawing kinds: 1..8 are the geometric figures, 20 the glyph pattern. Any other value draws
// the background alone.
enum TypeDessin : int {
    RayuresVerticales = 1,
    RayuresHorizontales = 2,
    Carres = 3,
    Rectangles = 4,
    Cercles = 5,
    Ellipses = 6,
    Losanges = 7,
    Triangles = 8,
    MotifGlyphe = 20,
};

// Font style bits, as stored in styleFonte.
enum StyleFonte : std::uint8_t {
    StyleGras = 1,
    StyleItalique = 2,
    StyleSouligne = 4,
    StyleBarre = 8,
};

// Background choice: 0 "Fond 1" (couleur1), 1 "Bleu", 2 "Vert", 3 "Rouge".
// Fill choice: 0 "Fond 1" (couleur1), 1 the background colour, 2 "Motif 3" (couleur3).
enum ChoixRemplissage : int { RemplirFond1 = 0, RemplirCommeFond = 1, RemplirMotif3 = 2 };

// Which picture to draw. A plain value: the drawing window edits the one instance that the
// application owns, the settings load and store part of it, the renderers only read it
// (except largeurImage/hauteurImage, which every screen render rewrites).
struct DescriptionDessin {
    // Picture content
    int typeDessin = 0;
    int tailleDessin = 15;
    int nombreDeTraces = 9;
    int largeurDePlume = 2;
    bool plumeNoire = true;
    int nombreDeMotifs = 1;
    int tailleFonte = 250;
    QString NomFonte = QStringLiteral("Vistrelle1");
    std::uint8_t styleFonte = 0;
    char lettre = 'a'; // one byte of the 8-bit code page (Windows-1252)
    int decalageHorizontal = 0;
    int decalageVertical = 0;
    Couleur couleur1 = 0;
    Couleur couleur2 = 0;
    Couleur couleur3 = 0;
    int choixFond = 0;
    int choixRemplissage = RemplirCommeFond;

    // Picture size
    int LargeurEcran = 720;
    int HauteurEcran = 576;
    int largeurImage = 0; // derived: rewritten by every screen render
    int hauteurImage = 0;

    // Printing path
    bool apercuImpression = false;
    int largeurPage = 0;
    int hauteurPage = 0;
    int resolutionImprimante = 600;
    int resolutionEcran = 96;
    int largeurPageApercu = 0;
    int hauteurPageApercu = 0;
    int largeurZoneApercu = 0;
    int hauteurZoneApercu = 0;
    // A size a measure asked on paper, in the page's own pixels: the page draws
    // tailleDessinPage while tailleDessin is still tailleDessinSource, the value the measure
    // gave the field; otherwise (and at 0) tailleDessin × the page's scale.
    int tailleDessinPage = 0;
    int tailleDessinSource = 0;

    bool operator==(const DescriptionDessin&) const = default;
};

// Background colour of a background choice; any value outside 1..3 means couleur1.
Couleur CouleurDeFond(const DescriptionDessin& d);

// Fill colour of the glyph pattern for the fill choice; any value outside 1..2 means couleur1.
Couleur CouleurDeRemplissage(const DescriptionDessin& d);

// The drawing kind shown by the two radio groups of the drawing window: item 0 "Tracés" of
// " Type de dessin " gives the figure item + 1, item 1 "Motifs ..." gives the glyph pattern.
int TypeDessinPour(int itemTypeDessin, int itemFigure);

// Style bits of the six items of " Style du motif ", and the item of a style (-1 when the
// combination is none of the six).
std::uint8_t StylePourItem(int item);
int ItemPourStyle(std::uint8_t style);
