#include "core/dessin/masque_texte.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

constexpr qsizetype surfaceMax = qsizetype(1) << 22;

// True when some pixel of the raster's outer rows and columns holds ink.
bool EncreAuBord(const QImage& image) {
    const int l = image.width(), h = image.height();
    const auto encre = [&](int x, int y) {
        return qAlpha(image.pixel(x, y)) != 0;
    };
    for (int x = 0; x < l; ++x)
        if (encre(x, 0) || encre(x, h - 1))
            return true;
    for (int y = 0; y < h; ++y)
        if (encre(0, y) || encre(l - 1, y))
            return true;
    return false;
}

} // namespace

std::optional<MasqueTexte> MasqueTexte::Creer(const QFont& fonte, const QString& texte, int ascent,
                                              const QRect& etendue) {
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
        p.drawText(QPoint(-zone.left(), ascent - zone.top()), texte);
    }
    if (EncreAuBord(image))
        return std::nullopt;
    MasqueTexte m;
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            const int a = qAlpha(ligne[x]);
            if (a == 0) {
                ++x;
                continue;
            }
            if (a != 255)
                return std::nullopt;
            const int debut = x;
            while (x < image.width() && qAlpha(ligne[x]) == 255)
                ++x;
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
        if (debut < fin)
            RemplirPlage(pixels.Ligne(ligne), debut, fin, couleur);
    }
}
