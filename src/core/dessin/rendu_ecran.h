#pragma once

#include "core/dessin/description_dessin.h"

#include <QImage>
#include <QSize>
#include <QString>

// The renderer of the drawing window's target: the picture at its full size (LargeurEcran ×
// HauteurEcran) or, while the print preview is on, the printer page reduced to
// largeurPageApercu × hauteurPageApercu with the preview's target (a cross through its centre).
// The saved file and the command-line tool use it too. Returns the new raster (Format_RGB32,
// holding only the colours of the description); largeurImage and hauteurImage are updated.
// `recyclage` may hand back an earlier raster whose memory is reused when its size matches. A
// picture too large for the memory (or of no pixels) gives a null image (MessageRenduImpossible
// says why), and largeurImage and hauteurImage then keep their values. An overflow of the checked
// 32-bit arithmetic ends the drawing quietly: the raster keeps what was drawn before it.
[[nodiscard]] QImage DessinerImage(DescriptionDessin& description, int typeDessin,
                                   QImage recyclage = QImage());

// The size of the raster a render of `description` creates: largeurPageApercu ×
// hauteurPageApercu in print preview, else LargeurEcran × HauteurEcran.
[[nodiscard]] QSize TailleRendu(const DescriptionDessin& description);

// Creates the raster of a render, of TailleRendu, and sets largeurImage and hauteurImage.
// Reuses `recyclage` when it has that size. Null when the size is not positive or the memory
// cannot hold it (then largeurImage and hauteurImage keep their values).
[[nodiscard]] QImage PreparerBitmap(DescriptionDessin& description, QImage recyclage = QImage());

// Why a render of `description` gave a null image, in French, naming its TailleRendu:
// "L'image de 0 × 600 pixels est vide" when a side is not positive, else "L'image de
// 200000 × 200000 pixels est trop grande pour la mémoire".
[[nodiscard]] QString MessageRenduImpossible(const DescriptionDessin& description);

// Largest raster the renderer creates, in bytes.
inline constexpr qsizetype octetsRasterMax = qsizetype(1) << 31;

// Font size in points that makes the glyph on the reduced page of the print preview as large,
// relative to the page, as on paper: taillePoints × largeurPageApercu × resolutionImprimante
// / (largeurPage × resolutionEcran), or taillePoints itself when that overflows 32 bits or
// divides by zero.
int TailleFonteApercu(const DescriptionDessin& description, int taillePoints);
