#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// How a camera says which way up its picture is: the Exif "Orientation" tag (0x0112) of a
// JPEG's APP1 segment, 1 to 8. A phone held upright stores its picture on its side with 6 (or 8)
// and counts on the reader to turn it.
//   1 upright                    2 mirrored left to right
//   3 turned half a turn         4 mirrored top to bottom
//   5 flipped over the diagonal  6 to be turned a quarter turn clockwise
//   7 flipped over the other one 8 to be turned a quarter turn counter-clockwise
enum class OrientationExif {
    Normale = 1,
    MiroirH,
    Demi,
    MiroirV,
    Transposee,
    Quart,
    Transverse,
    TroisQuarts
};

// The orientation held by the content of one APP1 segment (what follows its length bytes:
// "Exif\0\0" and a TIFF header, either byte order), read from its first directory. Anything
// else (another APP1, a short or malformed segment, no tag, a value out of 1..8) is Normale.
// Reads at most the segment's bytes; never fails.
[[nodiscard]] OrientationExif LireOrientationExif(const QByteArray& app1);

// True for the orientations that swap the picture's width and height (5 to 8).
[[nodiscard]] bool EchangeLesCotes(OrientationExif orientation);

// The stored picture `image` made upright as its orientation says; a copy for anything but
// Normale (the same pixels moved, none blended). A null picture stays null.
[[nodiscard]] QImage RedresserImage(const QImage& image, OrientationExif orientation);

// The size that covering `couvrir` on screen asks of the stored picture: swapped for 5 to 8.
[[nodiscard]] QSize CouvrirAvant(QSize couvrir, OrientationExif orientation);
