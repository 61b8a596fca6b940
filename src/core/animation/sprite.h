#pragma once

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdint>

// A rectangle in pixels of the drawing area; right and bottom lie just outside it.
struct Rectangle32 {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    [[nodiscard]] bool Contient(qint64 x, qint64 y) const {
        return left <= x && x < right && top <= y && y < bottom;
    }
    friend bool operator==(const Rectangle32&, const Rectangle32&) = default;
};

// One picture slot. Slot 0 is the background, 1-3 the back-plane, middle-plane and
// front-plane moving pictures; 4-6 hold in largeur and hauteur the unscaled size of 1-3.
struct TSprite {
    QString fichier;         // picture file, empty for none (slots 0-3)
    Rectangle32 rectCible;   // where the picture goes at the next redraw
    Rectangle32 rectAffiche; // where it was last drawn, erased at the next redraw
    qint32 largeur = 0;
    qint32 hauteur = 0;
    qint32 origineX = 0; // top-left corner kept when the picture is re-measured
    qint32 origineY = 0;
    qint32 priseX = 0; // from the picture's top-left corner to the point it is held by
    qint32 priseY = 0;
    double echelle = 1.0;
};

using TableSprites = std::array<TSprite, 7>;

// A value brought into the 32-bit range (coordinates computed from mouse positions and sizes).
[[nodiscard]] inline qint32 Borne32(qint64 v) {
    return static_cast<qint32>(std::clamp<qint64>(v, INT32_MIN, INT32_MAX));
}

// The rectangle of size largeur x hauteur whose top-left corner is (x, y).
[[nodiscard]] inline Rectangle32 RectangleEn(qint64 x, qint64 y, qint64 largeur, qint64 hauteur) {
    return {Borne32(x), Borne32(y), Borne32(x + largeur), Borne32(y + hauteur)};
}
