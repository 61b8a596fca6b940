#pragma once

#include <QImage>
#include <QSize>

// A new raster of `taille` in `format`, its rows packed as Qt packs them and its pixels not yet
// set, or a null image when the size is empty or the memory cannot hold it.
//
// The first write to each 4 KiB page of fresh memory costs about as much as drawing on it many
// times over, so a large raster is placed on memory that the system may back with 2 MiB pages:
// a screen-sized raster then takes a handful of first touches instead of some two thousand.
// Where the system has no such pages the raster is an ordinary one; its pixels are the same.
[[nodiscard]] QImage CreerRaster(QSize taille, QImage::Format format = QImage::Format_RGB32);

// A copy of `source` on a raster from CreerRaster (a plain copy when it is not a 32-bit raster),
// or a null image when the memory cannot hold it.
[[nodiscard]] QImage CopierRaster(const QImage& source);
