/*
 * Derives the shades of a colour, converts colours to and from hexadecimal text, and places the
 * swatches. A shade goes from CouleurALaPosition through EclaircirCouleur to Canal, which handles
 * one channel at a time. It is computed from the base and not from the previous shade, so rounding
 * errors do not build up from step to step. The functions keep no state: they work on their
 * arguments alone.
 */
#include "core/couleurs/reglage_couleurs.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Nearest integer, halves to the even neighbour, whatever the floating-point rounding mode.
double ArrondirPair(double x) {
    // floor, unlike a cast, keeps the remainder in 0..1 for negative values too.
    const double bas = std::floor(x);
    const double reste = x - bas;
    if (reste > 0.5)
        return bas + 1;
    if (reste < 0.5)
        return bas;
    // Exactly halfway: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(bas, 2.0) == 0.0 ? bas : bas + 1;
}

int Canal(Couleur couleur, int decalage, double facteur) {
    const double canal = static_cast<double>((couleur >> decalage) & 0xFF) * facteur;
    // Limited while still a double, since converting a value too large for int would be undefined.
    return static_cast<int>(std::clamp(ArrondirPair(canal), 0.0, 255.0));
}
} // namespace

Couleur EclaircirCouleur(Couleur couleur, double facteur) {
    return Canal(couleur, 16, facteur) * 65536 + Canal(couleur, 8, facteur) * 256 +
           Canal(couleur, 0, facteur);
}

Couleur CouleurALaPosition(Couleur base, int position) {
    const int p = std::clamp(position, positionMin, positionMax);
    // Position 137 gives 1.01^10, about 1.105, so a channel of 100 becomes 110.
    return EclaircirCouleur(base, std::pow(pasEclaircissement, p - positionNeutre));
}

Couleur LireCodeHexa(const QString& texte) {
    if (texte.isEmpty())
        return 0;
    Couleur valeur = 0;
    for (const QChar c : texte) {
        int chiffre;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            chiffre = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            chiffre = c.unicode() - 'A' + 10;
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            chiffre = c.unicode() - 'a' + 10;
        else
            return 0;
        valeur = valeur * 16 + chiffre;
        // Tested after each digit, so a long text cannot overflow the value, while leading zeros
        // remain accepted.
        if (valeur > 0xFFFFFF)
            return 0;
    }
    return valeur;
}

QString CodeHexa(Couleur couleur) {
    return QStringLiteral("%1").arg(couleur & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

Couleur& CouleurNumero(DescriptionDessin& description, int k) {
    // Any k other than 1 or 2 selects colour 3.
    return k == 1 ? description.couleur1 : k == 2 ? description.couleur2 : description.couleur3;
}

Couleur CouleurNumero(const DescriptionDessin& description, int k) {
    return k == 1 ? description.couleur1 : k == 2 ? description.couleur2 : description.couleur3;
}

void PermuterCouleurs(DescriptionDessin& description, ReglageCouleurs& reglage, int k) {
    std::swap(CouleurNumero(description, k), CouleurNumero(description, k + 1));
    // Colour k sits at index k - 1; with k = 3 the second index would pass the end of the arrays.
    std::swap(reglage.bases[k - 1], reglage.bases[k]);
    std::swap(reglage.positions[k - 1], reglage.positions[k]);
}

std::array<int, 8> CouleursDesPanneaux(bool deuxCouleurs) {
    if (deuxCouleurs)
        return {1, 2, 1, 2, 1, 2, 1, 2};
    return {1, 2, 1, 2, 3, 1, 2, 3};
}

QString TitreChoixCouleurs(bool deuxCouleurs) {
    return deuxCouleurs
               ? QStringLiteral(" Travail de la vue, création d'une image. Choix de deux couleurs ")
               : QStringLiteral(
                     " Travail de la vue, création d'une image. Choix de trois couleurs ");
}

DispositionPanneaux DisposerPanneaux(int largeur, int hauteur, int hauteurBandeau) {
    const int w = std::max(0, largeur);
    const int h = std::max(0, hauteur);
    // h is already at least 0 here, as clamp needs a lower bound no greater than the upper one.
    const int bandeau = std::clamp(hauteurBandeau, 0, h);
    const int reste = h - bandeau;
    // With 450 pixels above the strip, the pair takes 180 and the row 270.
    const int hauteurPaire = static_cast<int>(reste / 2.5);
    const int hauteurRangee = reste - hauteurPaire;
    DispositionPanneaux d;
    d.bandeau = QRect(0, reste, w, bandeau);
    const int moitie = w / 2;
    d.panneaux[0] = QRect(0, hauteurRangee, moitie, hauteurPaire);
    d.panneaux[1] = QRect(moitie, hauteurRangee, w - moitie, hauteurPaire);
    const int sixieme = w / 6;
    for (int i = 0; i < 6; ++i) {
        const int gauche = i * sixieme;
        // The last swatch absorbs the remainder of the division: for a width of 801, five are 133
        // wide and the sixth 136.
        const int largeurPanneau = i < 5 ? sixieme : w - gauche;
        d.panneaux[2 + i] = QRect(gauche, 0, largeurPanneau, hauteurRangee);
    }
    return d;
}
