/*
 * Stateless lookups turn stored choices and radio items into colours, drawing kinds and style
 * bits.
 */
#include "core/dessin/description_dessin.h"

#include <array>

Couleur CouleurDeFond(const DescriptionDessin& d) {
    switch (d.choixFond) {
    case 1:
        return couleurBleuPur;
    case 2:
        return couleurVertPur;
    case 3:
        return couleurRougePur;
    default:
        return d.couleur1;
    }
}

Couleur CouleurDeRemplissage(const DescriptionDessin& d) {
    switch (d.choixRemplissage) {
    case RemplirCommeFond:
        // Resolved through choixFond: with choixFond 2 the fill is couleurVertPur too.
        return CouleurDeFond(d);
    case RemplirMotif3:
        return d.couleur3;
    default:
        return d.couleur1;
    }
}

int TypeDessinPour(int itemTypeDessin, int itemFigure) {
    // itemFigure is not range-checked: 7 gives Triangles (8), -1 gives 0, the background alone.
    return itemTypeDessin == 1 ? MotifGlyphe : itemFigure + 1;
}

namespace {
// Indexed by item and searched in reverse by ItemPourStyle, so entries must stay distinct.
constexpr std::array<std::uint8_t, 6> stylesDesItems = {
    0, StyleItalique, StyleGras, StyleGras | StyleItalique, StyleSouligne, StyleBarre,
};
}

std::uint8_t StylePourItem(int item) {
    if (item < 0 || item >= int(stylesDesItems.size()))
        return 0;
    return stylesDesItems[std::size_t(item)];
}

int ItemPourStyle(std::uint8_t style) {
    for (std::size_t i = 0; i < stylesDesItems.size(); ++i) {
        // The whole byte must match: StyleGras | StyleSouligne (5) finds no item.
        if (stylesDesItems[i] == style)
            return int(i);
    }
    return -1;
}
