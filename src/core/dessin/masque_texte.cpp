/*
 * Turns a text into horizontal runs of fully opaque pixels that can be rewritten at other places
 * without drawing the glyphs again. Creer draws it once on a transparent raster, gives up if the
 * ink touches the raster's edge or has partial alpha, and stores the runs relative to the text's
 * origin. Ecrire adds a new origin to those runs and clips them, while Exact tests the whole drawn
 * area, margin included, against the target's bounds.
 */
#include "core/dessin/masque_texte.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

constexpr qsizetype surfaceMax = qsizetype(1) << 22;

// True when some pixel of the raster's outer rows and columns holds ink.
bool EncreAuBord(const QImage& image) {
    const int l = image.width(), h = image.height();
    const auto ligne = [&](int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y));
    };
    for (const int y : {0, h - 1})
        if (std::any_of(ligne(y), ligne(y) + l, [](QRgb p) { return qAlpha(p) != 0; }))
            return true;
    for (int y = 0; y < h; ++y)
        if (qAlpha(ligne(y)[0]) != 0 || qAlpha(ligne(y)[l - 1]) != 0)
            return true;
    return false;
}

} // namespace

std::optional<MasqueTexte> MasqueTexte::Creer(const QFont& fonte, const QString& texte, int ascent,
                                              const QRect& etendue) {
    // The margin grows with the glyphs: a 240 x 100 extent gets 4 + 240 / 8 = 34 pixels a side, so
    // 308 x 168 are drawn.
    const int marge = 4 + std::max(etendue.width(), etendue.height()) / 8;
    const QRect zone = etendue.adjusted(-marge, -marge, marge, marge);
    if (qsizetype(zone.width()) * zone.height() > surfaceMax)
        return std::nullopt;
    QImage image(zone.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(fonte);
        p.setPen(QColor(Qt::black));
        // Raster pixel (0, 0) stands for zone.topLeft(), so subtracting that corner keeps ink left
        // of or above the origin on the raster.
        p.drawText(QPoint(-zone.left(), ascent - zone.top()), texte);
    }
    if (EncreAuBord(image))
        return std::nullopt;
    MasqueTexte m;
    m.zone_ = zone;
    const int largeur = image.width(), hauteur = image.height();
    for (int y = 0; y < hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < largeur) {
            const QRgb a = ligne[x] >> 24;
            if (a == 0) {
                ++x;
                continue;
            }
            // A run has no coverage of its own, so a single partly transparent pixel rejects the
            // whole mask.
            if (a != 255)
                return std::nullopt;
            const int debut = x;
            while (x < largeur && (ligne[x] >> 24) == 255)
                ++x;
            // Undoes the shift made for drawing: with zone.left() at -34, raster column 40 becomes
            // column 6.
            const Trait t{y + zone.top(), debut + zone.left(), x + zone.left()};
            m.traits_.push_back(t);
            m.encre_ |= QRect(t.debut, t.y, t.fin - t.debut, 1);
        }
    }
    return m;
}

void MasqueTexte::Ecrire(const PixelsRaster& pixels, std::int64_t x, std::int64_t y,
                         std::uint32_t couleur) const {
    for (const Trait& t : traits_) {
        const std::int64_t ligne = y + t.y;
        if (ligne < 0 || ligne >= pixels.hauteur)
            continue;
        const std::int64_t debut = std::max<std::int64_t>(x + t.debut, 0);
        const std::int64_t fin = std::min<std::int64_t>(x + t.fin, pixels.largeur);
        // A run wholly outside ends up reversed or empty: columns 110 to 120 on a width of 100
        // give debut 110 and fin 100.
        if (debut < fin)
            RemplirPlage(pixels.Ligne(ligne), debut, fin, couleur);
    }
}

bool MasqueTexte::Exact(std::int64_t x, std::int64_t y, int largeur, int hauteur) const {
    constexpr std::int64_t limite = 1 << 14;
    const std::int64_t gauche = x + zone_.left(), haut = y + zone_.top();
    const std::int64_t droite = gauche + zone_.width(), bas = haut + zone_.height();
    return gauche >= 0 && haut >= 0 && droite <= std::min<std::int64_t>(largeur, limite) &&
           bas <= std::min<std::int64_t>(hauteur, limite);
}
