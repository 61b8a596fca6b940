#pragma once

#include <QImage>
#include <QSize>

// Reduces `source` to `taille` without smoothing: each pixel of the result is the source pixel
// at the centre of the block it stands for, so the result holds only colours of the source and
// thin lines keep their exact colour. Same size gives a copy. `destination` keeps its memory
// when it already has that size; an empty size or a null source gives a null image. The cost
// follows the size of the result, not of the source.
void ReduireSansLissage(const QImage& source, QSize taille, QImage& destination);
