#pragma once

#include <QImage>

// Flood fill bounded by a colour, on a 32-bit raster (RGB32 or ARGB32): paints `nouvelle`
// over every pixel connected by an edge to (x, y) through pixels whose 24-bit colour is not
// that of `bordure`. Nothing happens when (x, y) lies outside the raster or has the border
// colour. Works span by span with an explicit stack (no recursion) and a bit per pixel for
// the pixels already painted, so its cost follows the painted area; memory: width × height / 8
// bytes.
void RemplirZone(QImage& image, int x, int y, QRgb bordure, QRgb nouvelle);
