#pragma once

#include "core/dessin/description_dessin.h"

#include <QImage>
#include <QString>

// The print preview of a page: the page of `description` (largeurPage × hauteurPage at
// resolutionImprimante) drawn as PeindrePage draws it on paper, with the footer `piedDePage`
// (empty: none) as PeindrePiedDePage draws it, reduced by largeurPageApercu / largeurPage to a
// raster of largeurPageApercu × hauteurPageApercu (PreparerBitmap, which sets largeurImage and
// hauteurImage and reuses `recyclage`), without smoothing: each edge of the page falls within
// one pixel of the preview of its scaled place. The preview's target (a cross through the
// centre, in couleur2) is drawn over it. The description's sizes and offsets are read as the
// page reads them; its values are not changed, but largeurImage and hauteurImage. A null image
// when the raster cannot be made (MessageRenduImpossible); a page that cannot be drawn (no
// scale) leaves the background alone. Cost: the page's items drawn once, at the preview's size.
[[nodiscard]] QImage DessinerApercuPage(DescriptionDessin& description, int typeDessin,
                                        const QString& piedDePage, QImage recyclage = QImage());
