#pragma once

#include "core/dessin/ecriture_pixels.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A text drawn once apart, as QPainter::drawText draws it with an opaque pen and no
// smoothing, kept as the runs of pixels its ink covers. Drawn again at any whole-pixel place,
// it writes those runs in the pen's colour: the pixels drawText gives there, since a glyph's
// outline moved by whole pixels covers the same pixel centres, without a trip through the font
// engine (a large glyph is loaded, hinted and filled as an outline at every drawText).
class MasqueTexte {
public:
    // The ink of drawText(QPoint(0, ascent), texte) in `fonte`, looked for within `etendue`
    // widened by a margin; nothing when that area is over 4 megapixels, when a pixel is only
    // partly covered, or when ink reaches the margin's outer edge (the glyphs then may reach
    // beyond it). Costs one drawText on a raster of that area.
    [[nodiscard]] static std::optional<MasqueTexte> Creer(const QFont& fonte, const QString& texte,
                                                          int ascent, const QRect& etendue);

    // Writes the ink with its origin at (x, y) in `couleur` (an opaque pixel value); nothing
    // outside the raster is written.
    void Ecrire(const PixelsRaster& pixels, std::int64_t x, std::int64_t y,
                std::uint32_t couleur) const;

    // The pixels of the ink with its origin at (0, 0); empty when there is none.
    QRect Encre() const { return encre_; }
    // Whether the mask gives drawText's pixels with its origin at (x, y) on a raster of
    // largeur x hauteur: the area drawn apart lies whole within the raster (an outline cut by
    // the raster's edge may cover a pixel more or less) and within 2^14 pixels of its corner.
    [[nodiscard]] bool Exact(std::int64_t x, std::int64_t y, int largeur, int hauteur) const;

private:
    struct Trait {
        int y, debut, fin; // pixels [debut, fin) of row y, from the origin
    };
    std::vector<Trait> traits_; // by row, then from left to right
    QRect encre_;
    QRect zone_; // the area drawn apart, around the origin
};
