#pragma once

#include "core/dessin/description_dessin.h"

#include <QImage>
#include <QString>

// Screen renderer: draws the description at the full picture size (or the reduced printer
// page while the print preview is on) and returns the new raster (Format_RGB32, holding only
// the colours of the description); largeurImage and hauteurImage are updated. `recyclage` may
// hand back an earlier raster whose memory is reused when its size matches. A picture too
// large for the memory (or of no pixels) gives a null image, and largeurImage and
// hauteurImage then keep their values. An overflow of the checked 32-bit arithmetic ends the
// drawing quietly: the raster keeps what was drawn before it.
[[nodiscard]] QImage DessinerImage(DescriptionDessin& description, int typeDessin,
                                   QImage recyclage = QImage());

// Creates the raster of a render (PreparerBitmap): largeurPageApercu × hauteurPageApercu in
// print preview, else LargeurEcran × HauteurEcran, and sets largeurImage and hauteurImage.
// Reuses `recyclage` when it has that size. Null when the size is not positive or the memory
// cannot hold it (then largeurImage and hauteurImage keep their values).
[[nodiscard]] QImage PreparerBitmap(DescriptionDessin& description, QImage recyclage = QImage());

// Largest raster the renderer creates, in bytes.
inline constexpr qsizetype octetsRasterMax = qsizetype(1) << 31;

// Font size in points that makes the glyph on the reduced page of the print preview as large,
// relative to the page, as on paper: taillePoints × largeurPageApercu × resolutionImprimante
// / (largeurPage × resolutionEcran), or taillePoints itself when that overflows 32 bits or
// divides by zero.
int TailleFonteApercu(const DescriptionDessin& description, int taillePoints);
