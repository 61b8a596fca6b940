#pragma once

#include "core/acces/acces_contacteurs.h"
#include "core/animation/sprite.h"

#include <QImage>
#include <QPainterPath>
#include <QRgb>
#include <QSize>

class QPainter;

// The highlight of the animation screen: the frame around the lit picture (or the one held by
// gaze, or chosen with Tab) and the mark of the lit stop. Both are painted in device pixels of
// the composed frame, on top of it, and are made of two bands, yellow and black, so that they
// show on any picture and any background.
//
// Why two bands hold 3:1 everywhere (relative luminance and contrast ratio of WCAG 2.x,
// (L1 + 0.05) / (L2 + 0.05)): the yellow (255, 220, 0) has L = 0.72, the black L = 0, so the
// two bands are 15.5:1 to each other. A colour of luminance L is at least 3:1 from the yellow
// when L <= 0.208 and from the black when L >= 0.1: every colour is at least 3:1 from one of
// the two. At each place of the frame the outer band faces the background just outside and
// the inner band the picture just inside; the order of the bands (yellow outside or black
// outside) is chosen for the whole frame so that the outer band stands out from as much of the
// background as it can, and is swapped at the places where neither band would stand out from
// its neighbour. There, the inner band of the kept order is less than 3:1 from the picture, so
// the other colour, inner in the swapped order, is at least 3:1 from it: no place is left
// without a band at 3:1 from the pixel next to it.

inline constexpr QRgb jauneAcces = qRgb(255, 220, 0);
inline constexpr QRgb noirAcces = qRgb(0, 0, 0);
// The contrast ratio a band holds at least against its neighbour.
inline constexpr double rapportContrasteMin = 3.0;
// Each band of the frame, in device pixels: the frame is twice as wide, all outside the picture.
inline constexpr int largeurBandeCadre = 4;
// The mark's half size, its two bands' widths (the black or yellow rim shows 3 px on each side
// of the core) and its distance at least from the surface's edges, in device pixels.
inline constexpr double demiTailleMarque = 18;
inline constexpr double largeurCoeurMarque = 5;
inline constexpr double largeurBordMarque = 11;
inline constexpr int margeMarque = 4;

// Contrast ratio of two colours, 1 (the same luminance) to 21 (black and white); the order of
// the colours does not matter. Luminance through the sRGB transfer function (contraste.h).
[[nodiscard]] double RapportContraste(QRgb a, QRgb b);

// The two colours of a frame at one place.
struct OrdreBandes {
    QRgb exterieure = jauneAcces;
    QRgb interieure = noirAcces;
    friend bool operator==(const OrdreBandes&, const OrdreBandes&) = default;
};

// Paints the frame around `image` (a picture's rectangle in pixels of `composition`, right and
// bottom just outside): two bands of largeurBandeCadre each, just outside the picture, their
// order chosen at each place from the composition's pixels as the header says. Parts off the
// composition are not drawn. Costs a few luminance computations per pixel of the perimeter.
void DessinerCadreAcces(QPainter& peintre, const QImage& composition, const Rectangle32& image);

// The mark of stop `etape` for `image`: an arrow for a move, + or -, >> for the next picture,
// empty for the choice of a picture (the frame alone). It stands at the centre of the picture's
// visible part, moved as little as needed so that it lies, with its rim, margeMarque pixels
// inside a surface of size `surface` at least (centred when the surface is smaller than it).
[[nodiscard]] QPainterPath MarqueEtape(Etape etape, const Rectangle32& image, QSize surface);

// Paints `marque` (MarqueEtape) in two bands: a rim of largeurBordMarque and a core of
// largeurCoeurMarque in the other colour; the rim is black where the composition under the
// mark is mostly light, yellow where it is mostly dark, and the core always stands 15.5:1 from
// it.
void DessinerMarqueAcces(QPainter& peintre, const QImage& composition, const QPainterPath& marque);
