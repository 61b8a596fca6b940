#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

// Which 64 × 64 tiles of a raster were drawn on since it was painted in one colour: the
// others still hold that colour, and a flood fill need not read them.
class TuilesTouchees {
public:
    static constexpr int cote = 64;

    // The whole raster now holds `couleur` (an RGB32 pixel value).
    void Reinitialiser(int largeur, int hauteur, QRgb couleur);
    // Pixels of `zone` may have changed.
    void Toucher(const QRect& zone);
    bool Touchee(int colonne, int ligne) const {
        return touchees_[std::size_t(ligne) * std::size_t(colonnes_) + std::size_t(colonne)];
    }
    // The colour of the untouched tiles, if the raster was painted in one colour.
    std::optional<QRgb> Uniforme() const { return couleur_; }

private:
    int largeur_ = 0, hauteur_ = 0, colonnes_ = 0, lignes_ = 0;
    std::vector<std::uint8_t> touchees_;
    std::optional<QRgb> couleur_;
};

// Flood fill bounded by a colour, on a 32-bit raster (RGB32 or ARGB32): paints `nouvelle`
// over every pixel connected by an edge to (x, y) through pixels whose 24-bit colour is not
// that of `bordure`. Nothing happens when (x, y) lies outside the raster or has the border
// colour. Works span by span with an explicit stack (no recursion) and a bit per pixel for
// the pixels already painted, so its cost follows the painted area; memory: width × height / 8
// bytes. With `tuiles`, whose untouched tiles hold `nouvelle` (not the border colour), those
// tiles are neither read nor written.
void RemplirZone(QImage& image, int x, int y, QRgb bordure, QRgb nouvelle,
                 const TuilesTouchees* tuiles = nullptr);
