#pragma once

#include "core/dessin/description_dessin.h"

#include <QList>
#include <QString>

#include <optional>

class MemoireMotifs;

// Contrast in steps around a mean colour. Contrast is Michelson's, (Lmax - Lmin) /
// (Lmax + Lmin), on relative luminance (Rec. 709 weights of the linear channels) through the
// sRGB transfer function, which is how a screen of the usual kind turns 8-bit codes into
// light. Colours are the program's values (blue in the high byte, red in the low byte).

// Linear light of an 8-bit sRGB code, 0 to 1.
[[nodiscard]] double LineaireDeCode(int code);
// The 8-bit sRGB code nearest a linear light (clamped to 0..1).
[[nodiscard]] int CodeDeLineaire(double lineaire);
// Relative luminance of a colour, 0 to 1.
[[nodiscard]] double Luminance(Couleur couleur);
// Michelson contrast of two colours, 0 to 1 (0 for two blacks).
[[nodiscard]] double ContrasteMichelson(Couleur a, Couleur b);

// A step drawn to this many contrast points from the one asked, at most, or refused.
inline constexpr double ecartContrasteMaxPoints = 0.5;
// The mean luminance of a step's two colours within this share of the grey's, or refused.
inline constexpr double ecartLuminanceMax = 0.01;

// One step of a ladder: the contrast asked and drawn (in %), the light and dark colours, and
// the reason it is refused (empty when it is drawn).
struct MarcheContraste {
    int rang = 0; // 1 for the first step
    double demande = 0;
    double obtenu = 0;
    Couleur claire = 0;
    Couleur sombre = 0;
    QString refus;
};

// The two colours of `contrastePourcent` around `gris`: each linear channel times (1 + c) and
// (1 - c), then the pair of 8-bit codes, among the nearest ones, that draws the contrast nearest
// the one asked with the mean luminance kept. Refused (never rounded to 0 % in silence) when the
// two colours would not differ by one 8-bit code, when the light colour would pass white, or
// when the nearest pair misses by more than ecartContrasteMaxPoints or ecartLuminanceMax.
[[nodiscard]] MarcheContraste MarcheDeContraste(Couleur gris, double contrastePourcent);

// A ladder: `nombre` steps from `departPourcent` down by `pasLog` log units each
// (departPourcent × 10^(-pasLog × k), k = 0 .. nombre - 1).
struct EchelleContraste {
    Couleur gris = 0x808080;
    double departPourcent = 100;
    double pasLog = 0.15;
    int nombre = 8;
};
[[nodiscard]] QList<MarcheContraste> MarchesDeLEchelle(const EchelleContraste& echelle);

// Reads "GRIS:DEPART:PAS:NOMBRE" ("808080:100:0.15:8"; reals with "." or ","): a colour
// BBVVRR, a start above 0 and at most 100 %, a step of 0 or more log units, 1 to 1000 steps.
// On error the result is empty and `erreur` names the part that is wrong.
[[nodiscard]] std::optional<EchelleContraste> LireEchelleContraste(const QString& texte,
                                                                   QString& erreur);

// A step's line: "Marche 3 : 50,1 % demandé, 50,0 % obtenu, 4D4D4D / A9A9A9" or
// "Marche 8 : 8,9 % demandé, refusée : …".
[[nodiscard]] QString TexteMarche(const MarcheContraste& marche);

// The description of a ladder step's picture: couleur1 the dark colour (the background, Fond 1),
// couleur2 the light one, couleur3 the grey, and the outline in the background's colour
// (largeurDePlume 0), so that stripes and figures hold the step's two colours only and its
// contrast is the one stated. The colour chooser and the command line apply a step through it.
void AppliquerMarche(DescriptionDessin& description, const MarcheContraste& marche, Couleur gris);

// The memory a ladder is saved from as a pattern-and-colour file: the pattern of `motif` (its
// font, letter, glyph size and count, offsets) and one colour set per step drawn (couleur1 the
// dark colour, couleur2 the light one, couleur3 the grey), in order; refused steps are left out,
// and so is a step whose colour set an earlier one already gave. Both are recorded, whatever the
// pattern: the file has its pattern line (unless the pattern has no font name or is not
// MotifEcrivable) and a colour line per colour set.
[[nodiscard]] MemoireMotifs MemoireDeLEchelle(const DescriptionDessin& motif, Couleur gris,
                                              const QList<MarcheContraste>& marches);
