#include "core/dessin/canevas.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

QRgb VersQRgb(Couleur couleur) {
    const auto c = std::uint32_t(couleur);
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

Couleur DepuisQRgb(QRgb pixel) {
    return Couleur(qRed(pixel) | (qGreen(pixel) << 8) | (qBlue(pixel) << 16));
}

namespace {

// Every pixel of a 32-bit raster set to `couleur`.
void RemplirEnFlux(QImage& image, QRgb couleur) {
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        int x = 0;
#if defined(__SSE2__)
        const __m128i c = _mm_set1_epi32(int(couleur));
        for (; x < image.width() && (reinterpret_cast<std::uintptr_t>(ligne + x) & 15) != 0; ++x)
            ligne[x] = couleur;
        for (; x + 4 <= image.width(); x += 4)
            _mm_stream_si128(reinterpret_cast<__m128i*>(ligne + x), c);
#endif
        for (; x < image.width(); ++x)
            ligne[x] = couleur;
    }
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

int LargeurPlumeMax(int largeur, int hauteur) {
    return int(std::min<std::int64_t>(2 * (std::int64_t(largeur) + hauteur) + 64, 1 << 20));
}

std::int64_t Borne(std::int64_t v, std::int64_t bas, std::int64_t haut) {
    return std::clamp(v, bas, haut);
}

} // namespace

Canevas::Canevas(QImage& raster)
    : m_raster(&raster)
    , m_peintre(&raster)
    , m_largeur(raster.width())
    , m_hauteur(raster.height()) {
    m_etat.largeurPlumeMax = LargeurPlumeMax(m_largeur, m_hauteur);
    InitialiserPeintre();
}

Canevas::Canevas(QPaintDevice& page)
    : m_peintre(&page)
    , m_largeur(page.width())
    , m_hauteur(page.height()) {
    m_etat.largeurPlumeMax = LargeurPlumeMax(m_largeur, m_hauteur);
    InitialiserPeintre();
}

Canevas::~Canevas() = default;

void Canevas::InitialiserPeintre() {
    m_peintre.setRenderHint(QPainter::Antialiasing, false);
    m_peintre.setRenderHint(QPainter::TextAntialiasing, false);
    m_peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_peintre.setBackgroundMode(Qt::TransparentMode);
    m_peintre.setBrush(QColor::fromRgb(VersQRgb(m_etat.pinceau)));
    MettreAJourPlume();
    MettreAJourFonte();
}

void Canevas::AppliquerEtat(const EtatCanevas& etat) {
    m_etat = etat;
    m_peintre.setBrush(QColor::fromRgb(VersQRgb(m_etat.pinceau)));
    MettreAJourPlume();
    MettreAJourFonte();
}

void Canevas::CouleurPinceau(Couleur couleur) {
    m_etat.pinceau = couleur;
    m_peintre.setBrush(QColor::fromRgb(VersQRgb(couleur)));
}

void Canevas::CouleurPlume(Couleur couleur) {
    m_etat.plume = couleur;
    MettreAJourPlume();
}

void Canevas::LargeurPlume(int largeur) {
    m_etat.largeurPlume = largeur;
    MettreAJourPlume();
}

int Canevas::PorteePlume() const {
    // Round joins reach half the width from the outline; two pixels more cover rounding.
    return std::clamp(m_etat.largeurPlume, 1, m_etat.largeurPlumeMax) / 2 + 2;
}

void Canevas::MettreAJourPlume() {
    // The width is held below largeurPlumeMax so the stroker never meets billions of pixels.
    const int largeur =
        m_etat.largeurPlume <= 1 ? 0 : std::min(m_etat.largeurPlume, m_etat.largeurPlumeMax);
    QPen plume(QBrush(QColor::fromRgb(VersQRgb(m_etat.plume))), qreal(largeur), Qt::SolidLine,
               Qt::FlatCap, Qt::RoundJoin);
    plume.setCosmetic(largeur == 0);
    m_peintre.setPen(plume);
}

bool Canevas::TouchePeutEtre(std::int64_t gauche, std::int64_t haut, std::int64_t droite,
                             std::int64_t bas) const {
    if (gauche > droite)
        std::swap(gauche, droite);
    if (haut > bas)
        std::swap(haut, bas);
    const std::int64_t portee = PorteePlume();
    return droite + portee >= 0 && gauche - portee < m_largeur && bas + portee >= 0 &&
           haut - portee < m_hauteur;
}

// Pixels within [gauche, droite) × [haut, bas), widened by the pen's reach, may change.
void Canevas::Toucher(std::int64_t gauche, std::int64_t haut, std::int64_t droite,
                      std::int64_t bas) {
    const std::int64_t portee = PorteePlume();
    const std::int64_t g = Borne(gauche - portee, 0, m_largeur);
    const std::int64_t d = Borne(droite + portee, 0, m_largeur);
    const std::int64_t h = Borne(haut - portee, 0, m_hauteur);
    const std::int64_t b = Borne(bas + portee, 0, m_hauteur);
    if (g < d && h < b)
        m_tuiles.Toucher(QRect(int(g), int(h), int(d - g), int(b - h)));
}

void Canevas::RemplirRectangle(int gauche, int haut, int droite, int bas) {
    const std::int64_t g = Borne(gauche, 0, m_largeur), d = Borne(droite, 0, m_largeur);
    const std::int64_t h = Borne(haut, 0, m_hauteur), b = Borne(bas, 0, m_hauteur);
    if (g >= d || h >= b)
        return;
    const bool toutLeRaster = g == 0 && h == 0 && d == m_largeur && b == m_hauteur;
    if (toutLeRaster && m_raster && m_raster->format() == QImage::Format_RGB32 &&
        m_raster->sizeInBytes() > (qsizetype(1) << 26)) {
        // A raster larger than the caches is filled with stores that bypass them: they need
        // not read the old pixels first, which halves the memory traffic. (A smaller one is
        // better left in the caches for the drawing that follows.)
        const QRgb couleur = VersQRgb(m_etat.pinceau);
        TravaillerSurPixels([couleur](QImage& image) { RemplirEnFlux(image, couleur); }, QRect());
    } else {
        m_peintre.fillRect(QRect(int(g), int(h), int(d - g), int(b - h)),
                           QColor::fromRgb(VersQRgb(m_etat.pinceau)));
    }
    if (toutLeRaster)
        m_tuiles.Reinitialiser(m_largeur, m_hauteur, VersQRgb(m_etat.pinceau));
    else
        m_tuiles.Toucher(QRect(int(g), int(h), int(d - g), int(b - h)));
}

void Canevas::Polygone(std::span<const QPoint> points) {
    if (points.empty())
        return;
    std::int64_t g = points[0].x(), d = g, h = points[0].y(), b = h;
    for (const QPoint& p : points) {
        g = std::min<std::int64_t>(g, p.x());
        d = std::max<std::int64_t>(d, p.x());
        h = std::min<std::int64_t>(h, p.y());
        b = std::max<std::int64_t>(b, p.y());
    }
    if (!TouchePeutEtre(g, h, d, b))
        return;
    Toucher(g, h, d + 1, b + 1);
    m_peintre.drawPolygon(points.data(), int(points.size()));
}

void Canevas::Ellipse(int gauche, int haut, int droite, int bas) {
    std::int64_t g = gauche, d = droite, h = haut, b = bas;
    if (g > d)
        std::swap(g, d);
    if (h > b)
        std::swap(h, b);
    if (!TouchePeutEtre(g, h, d, b))
        return;
    Toucher(g, h, d + 1, b + 1);
    EllipseParLignes(g, h, d, b);
}

// Ellipses are drawn row by row from their equation, every value taken relative to the
// bounding box, so that one ellipse gives the same pixels wherever it is placed and whatever
// its size (QPainter's integer ellipse walks the whole outline and its stroker leaves holes in
// small ellipses with wide pens). A pixel belongs to an ellipse when its centre does. The pen
// is the ring between the ellipses half its width outside and inside the outline; a pen of
// width 0 or 1 is the outermost layer of pixels.
void Canevas::EllipseParLignes(std::int64_t gauche, std::int64_t haut, std::int64_t droite,
                               std::int64_t bas) {
    const double rx = double(droite - gauche) / 2, ry = double(bas - haut) / 2;
    const int largeur = std::clamp(m_etat.largeurPlume, 1, m_etat.largeurPlumeMax);
    const double exterieur = largeur <= 1 ? 0 : largeur / 2.0;
    const double interieur = largeur <= 1 ? 1 : largeur / 2.0;
    const QColor pinceau = QColor::fromRgb(VersQRgb(m_etat.pinceau));
    const QColor plume = QColor::fromRgb(VersQRgb(m_etat.plume));
    // Pixel columns [first, last] of row dy (from the centre) inside the ellipse of half-axes
    // a, b centred at rx, or first > last.
    const auto colonnes = [rx](double a, double b, double dy) {
        if (a <= 0 || b <= 0 || std::abs(dy) > b)
            return std::pair<std::int64_t, std::int64_t>{1, 0};
        const double t = dy / b;
        const double demi = a * std::sqrt(std::max(0.0, 1 - t * t));
        return std::pair{std::int64_t(std::ceil(rx - demi - 0.5)),
                         std::int64_t(std::floor(rx + demi - 0.5))};
    };
    const auto segment = [&](std::int64_t premier, std::int64_t dernier, int y,
                             const QColor& couleur) {
        const std::int64_t g = Borne(gauche + premier, 0, m_largeur);
        const std::int64_t d = Borne(gauche + dernier + 1, 0, m_largeur);
        if (g < d)
            m_peintre.fillRect(QRect(int(g), y, int(d - g), 1), couleur);
    };
    const std::int64_t yDebut = Borne(haut - largeur, 0, m_hauteur);
    const std::int64_t yFin = Borne(bas + largeur, 0, m_hauteur);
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

void Canevas::DeplacerVers(int x, int y) {
    m_x = x;
    m_y = y;
}

void Canevas::LigneVers(int x, int y) {
    if (TouchePeutEtre(m_x, m_y, x, y)) {
        Toucher(std::min<std::int64_t>(m_x, x), std::min<std::int64_t>(m_y, y),
                std::max<std::int64_t>(m_x, x) + 1, std::max<std::int64_t>(m_y, y) + 1);
        m_peintre.drawLine(QLineF(qreal(m_x), qreal(m_y), qreal(x), qreal(y)));
    }
    m_x = x;
    m_y = y;
}

void Canevas::NomFonte(const QString& nom) {
    m_etat.nomFonte = nom;
    MettreAJourFonte();
}

void Canevas::TailleFonte(int points, int pixelsParPouce) {
    const std::int64_t pixels = std::int64_t(points) * pixelsParPouce / 72;
    m_etat.taillePixelsFonte = int(std::clamp<std::int64_t>(pixels, 1, taillePixelsFonteMax));
    MettreAJourFonte();
}

void Canevas::CouleurFonte(Couleur couleur) {
    m_etat.couleurFonte = couleur;
}

void Canevas::StyleFonte(std::uint8_t style) {
    m_etat.styleFonte = style;
    MettreAJourFonte();
}

void Canevas::MettreAJourFonte() {
    QFont fonte(m_etat.nomFonte);
    fonte.setPixelSize(m_etat.taillePixelsFonte);
    fonte.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setKerning(false);
    fonte.setBold(m_etat.styleFonte & StyleGras);
    fonte.setItalic(m_etat.styleFonte & StyleItalique);
    fonte.setUnderline(m_etat.styleFonte & StyleSouligne);
    fonte.setStrikeOut(m_etat.styleFonte & StyleBarre);
    if (fonte == m_fonte && m_metriques)
        return;
    m_fonte = fonte;
    m_metriques.emplace(m_fonte, m_peintre.device());
    m_peintre.setFont(m_fonte);
}

QRect Canevas::EtendueTexte(const QString& texte) {
    const QFontMetrics& m = *m_metriques;
    const QRect cellule(0, 0, m.horizontalAdvance(texte), m.height());
    const QRect encre = m.boundingRect(texte).translated(0, m.ascent());
    // Underline and strikeout lines, and glyphs that overhang their cell.
    return cellule.united(encre).adjusted(-2, -2, 2, 2);
}

void Canevas::EcrireTexte(int x, int y, const QString& texte) {
    const QRect etendue = EtendueTexte(texte);
    const std::int64_t g = std::int64_t(x) + etendue.left();
    const std::int64_t h = std::int64_t(y) + etendue.top();
    if (g + etendue.width() <= 0 || g >= m_largeur || h + etendue.height() <= 0 || h >= m_hauteur)
        return;
    const QFontMetrics& m = *m_metriques;
    RemplirRectangle(
        x, y, int(std::min<std::int64_t>(std::int64_t(x) + m.horizontalAdvance(texte), INT32_MAX)),
        int(std::min<std::int64_t>(std::int64_t(y) + m.height(), INT32_MAX)));
    Toucher(g, h, g + etendue.width(), h + etendue.height());
    const QPen plume = m_peintre.pen();
    m_peintre.setPen(QColor::fromRgb(VersQRgb(m_etat.couleurFonte)));
    m_peintre.drawText(QPoint(x, y + m.ascent()), texte);
    m_peintre.setPen(plume);
}

void Canevas::TravaillerSurPixels(const std::function<void(QImage&)>& travail, const QRect& zone) {
    if (!m_raster)
        return;
    m_tuiles.Toucher(zone);
    m_peintre.end();
    travail(*m_raster);
    m_peintre.begin(m_raster);
    m_metriques.reset();
    InitialiserPeintre();
}

void Canevas::RemplirJusquA(int x, int y, Couleur bordure) {
    const QRgb b = VersQRgb(bordure), nouvelle = VersQRgb(m_etat.pinceau);
    // The fill changes only pixels that it reads, all in touched tiles when it skips the
    // others, so the tiles stay as they are.
    if (!m_raster)
        return;
    m_peintre.end();
    RemplirZone(*m_raster, x, y, b, nouvelle, &m_tuiles);
    m_peintre.begin(m_raster);
    m_metriques.reset();
    InitialiserPeintre();
}
