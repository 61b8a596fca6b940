// The canvas's direct writes into the raster against what they replace: QPainter's fillRect and
// drawPolygon with the canvas's own pen, and the ellipse drawn row by row with one fillRect a
// row, over tables of sizes, pen widths and positions that clip at every edge.
#include "core/dessin/canevas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr QRgb fond = 0xFF102030, pinceau = 0xFF00FF00, plume = 0xFFFF0000;

constexpr QPoint aucune(-1, -1);

// The first pixel where two rasters differ, or `aucune`.
QPoint PremiereDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return {x, y};
    return aucune;
}

QImage Raster(int largeur, int hauteur, QImage::Format format = QImage::Format_RGB32) {
    QImage image(largeur, hauteur, format);
    image.fill(fond);
    return image;
}

// The canvas's colours and pen, set on a painter of its own.
void Preparer(QPainter& p, int largeurPlume) {
    p.setRenderHint(QPainter::Antialiasing, false);
    const int l = largeurPlume <= 1 ? 0 : largeurPlume;
    QPen pen(QBrush(QColor::fromRgb(plume)), qreal(l), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    pen.setCosmetic(l == 0);
    p.setPen(pen);
    p.setBrush(QColor::fromRgb(pinceau));
}

void PreparerCanevas(Canevas& c, int largeurPlume) {
    c.CouleurPinceau(DepuisQRgb(pinceau));
    c.CouleurPlume(DepuisQRgb(plume));
    c.LargeurPlume(largeurPlume);
}

// The ellipse as the canvas drew it before its direct writes: the same equation, one
// fillRect a row and colour.
void EllipseDeReference(QPainter& p, int largeurRaster, std::int64_t gauche, std::int64_t haut,
                        std::int64_t droite, std::int64_t bas, int largeurPlume,
                        int hauteurRaster) {
    const double rx = double(droite - gauche) / 2, ry = double(bas - haut) / 2;
    const int largeur = std::max(largeurPlume, 1);
    const double exterieur = largeur <= 1 ? 0 : largeur / 2.0;
    const double interieur = largeur <= 1 ? 1 : largeur / 2.0;
    const auto colonnes = [rx](double a, double b, double dy) {
        if (a <= 0 || b <= 0 || std::abs(dy) > b)
            return std::pair<std::int64_t, std::int64_t>{1, 0};
        const double t = dy / b;
        const double demi = a * std::sqrt(std::max(0.0, 1 - t * t));
        return std::pair{std::int64_t(std::ceil(rx - demi - 0.5)),
                         std::int64_t(std::floor(rx + demi - 0.5))};
    };
    const auto segment = [&](std::int64_t premier, std::int64_t dernier, int y, QRgb couleur) {
        const std::int64_t g = std::clamp<std::int64_t>(gauche + premier, 0, largeurRaster);
        const std::int64_t d = std::clamp<std::int64_t>(gauche + dernier + 1, 0, largeurRaster);
        if (g < d)
            p.fillRect(QRect(int(g), y, int(d - g), 1), QColor::fromRgb(couleur));
    };
    const std::int64_t yDebut = std::clamp<std::int64_t>(haut - largeur, 0, hauteurRaster);
    const std::int64_t yFin = std::clamp<std::int64_t>(bas + largeur, 0, hauteurRaster);
    for (std::int64_t y = yDebut; y < yFin; ++y) {
        const double dy = double(y - haut) + 0.5 - ry;
        const auto [g1, d1] = colonnes(rx + exterieur, ry + exterieur, dy);
        if (g1 > d1)
            continue;
        const auto [g2, d2] = colonnes(rx - interieur, ry - interieur, dy);
        if (g2 > d2) {
            segment(g1, d1, int(y), plume);
            continue;
        }
        segment(g2, d2, int(y), pinceau);
        segment(g1, g2 - 1, int(y), plume);
        segment(d2 + 1, d1, int(y), plume);
    }
}

} // namespace

TEST(CanevasPixels, RectanglesRemplisCommeFillRect) {
    // Odd widths, rows padded beyond the width (a raster over memory of its own), the three
    // 32-bit formats, rectangles clipped at each edge and the whole raster.
    for (const int largeur : {1, 3, 17, 257}) {
        for (const int marge : {0, 3}) {
            for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                      QImage::Format_ARGB32_Premultiplied}) {
                const int hauteur = 9;
                std::vector<uchar> memoire(std::size_t((largeur + marge) * 4 * hauteur), 0x77);
                QImage image(memoire.data(), largeur, hauteur, (largeur + marge) * 4, format);
                image.fill(fond);
                QImage reference = image.copy();
                // Each in a colour other than the one it lands on.
                const QRect rectangles[] = {{-5, -5, largeur + 10, hauteur + 10},
                                            {largeur / 2, 2, largeur, 3},
                                            {-3, hauteur - 2, 5, 7},
                                            {largeur - 1, 0, 1, 1},
                                            {0, 0, largeur, hauteur}};
                const QRgb couleurs[] = {plume, pinceau, 0xFF0000FF, pinceau, 0xFF0000FF};
                QPainter p(&reference);
                Canevas c(image);
                for (std::size_t i = 0; i < std::size(rectangles); ++i) {
                    const QRect& r = rectangles[i];
                    const QRgb couleur = couleurs[i];
                    c.CouleurPinceau(DepuisQRgb(couleur));
                    c.RemplirRectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
                    p.fillRect(r, QColor::fromRgb(couleur));
                    ASSERT_EQ(PremiereDifference(image, reference), aucune)
                        << largeur << " + " << marge << " format " << format << " rectangle " << i;
                }
                p.end();
                for (int y = 0; y < hauteur; ++y)
                    for (int x = largeur * 4; x < (largeur + marge) * 4; ++x)
                        ASSERT_EQ(memoire[std::size_t(y * (largeur + marge) * 4 + x)], 0x77)
                            << "marge écrite, ligne " << y;
            }
        }
    }
}

TEST(CanevasPixels, RectanglesEtRayuresCommeDrawPolygon) {
    // Every pen: even ones are written directly, the others (and widths over 20) go through
    // QPainter; both must give its pixels, wherever the rectangle stands against the edges.
    const int largeur = 60, hauteur = 50;
    for (const int plumeLargeur : {0, 1, 2, 3, 4, 6, 8, 10, 16, 20, 22}) {
        for (const int l : {1, 2, 5, 13, 41, 70})
            for (const int h : {1, 2, 5, 13, 45})
                for (const int x : {-45, -3, 0, 27, 57})
                    for (const int y : {-41, -1, 0, 37, 49}) {
                        QImage image = Raster(largeur, hauteur);
                        QImage reference = image.copy();
                        // Clockwise from the top-left corner, and anticlockwise from another.
                        const QPoint sens1[] = {{x, y}, {x + l, y}, {x + l, y + h}, {x, y + h}};
                        const QPoint sens2[] = {{x + l, y}, {x, y}, {x, y + h}, {x + l, y + h}};
                        const auto& points = (l + h) % 2 ? sens1 : sens2;
                        {
                            Canevas c(image);
                            PreparerCanevas(c, plumeLargeur);
                            c.Polygone(points);
                            QPainter p(&reference);
                            Preparer(p, plumeLargeur);
                            p.drawPolygon(points, 4);
                        }
                        ASSERT_EQ(PremiereDifference(image, reference), aucune)
                            << "plume " << plumeLargeur << ", " << l << " × " << h << " en (" << x
                            << ", " << y << ")";
                    }
    }
}

TEST(CanevasPixels, EllipsesCommeLeDessinLigneParLigne) {
    const int largeur = 40, hauteur = 30;
    for (const int plumeLargeur : {0, 1, 2, 3, 7})
        for (const int l : {0, 1, 2, 3, 8, 15, 33, 64})
            for (const int h : {0, 1, 4, 9, 27})
                for (const int x : {-40, -2, 0, 19, 39})
                    for (const int y : {-20, -1, 0, 29}) {
                        QImage image =
                            Raster(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
                        QImage reference = image.copy();
                        {
                            Canevas c(image);
                            PreparerCanevas(c, plumeLargeur);
                            c.Ellipse(x, y, x + l, y + h);
                            QPainter p(&reference);
                            EllipseDeReference(p, largeur, x, y, x + l, y + h, plumeLargeur,
                                               hauteur);
                        }
                        ASSERT_EQ(PremiereDifference(image, reference), aucune)
                            << "plume " << plumeLargeur << ", " << l << " × " << h << " en (" << x
                            << ", " << y << ")";
                    }
}
