#pragma once

#include "core/dessin/description_dessin.h"

#include <QRect>
#include <QString>

#include <optional>

// Where the picture goes in the drawing window's picture area, and what the two labels over
// the area say.
struct CadrageApercu {
    int reduction = 1; // whole factor the picture is divided by (1 in print preview)
    QRect rectApercu;  // in picture-area pixels: left, top, width, height
    QString texteInfo;
    QString texteRayure;
    int largeurInfo = -1; // new width of the info label; -1 keeps the label as it is
};

// Outside print preview, the picture LargeurEcran x HauteurEcran divided by the smallest whole
// factor that makes it fit the area, centred, with the info text naming its size and the factor
// and the advised stripe width. In print preview, the reduced page (largeurPageApercu x
// hauteurPageApercu) centred, with the print-preview notice and no stripe text. Nothing when the
// area has no width or no height: no factor can be computed then.
[[nodiscard]] std::optional<CadrageApercu> CalculerCadrage(const DescriptionDessin& description,
                                                           int largeurZone, int hauteurZone);

// "Taille rayure conseillée : " followed by the width of one stripe when nombreDeTraces stripes
// and as many gaps share the picture width. With no stripe the number is left out.
[[nodiscard]] QString TexteRayureConseillee(int largeurEcran, int nombreDeTraces);

// The three lines shown over the picture area while the print preview is on.
[[nodiscard]] QString NoticeApercuImpression();
