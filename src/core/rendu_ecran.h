#pragma once

#include "description_dessin.h"

#include <QImage>

// Screen renderer: draws the description at the full picture size (or the reduced printer
// page while the print preview is on) and returns the new raster; largeurImage and
// hauteurImage are updated. `recyclage` may hand back an earlier raster whose memory is reused
// when its size matches. A raster too large for the memory gives a null image.
[[nodiscard]] QImage DessinerImage(DescriptionDessin& description, int typeDessin,
                                   QImage recyclage = QImage());
