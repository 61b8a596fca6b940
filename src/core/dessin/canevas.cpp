#include "core/dessin/canevas.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>

QRgb VersQRgb(Couleur couleur) {
    const auto c = std::uint32_t(couleur);
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

Couleur DepuisQRgb(QRgb pixel) {
    return Couleur(qRed(pixel) | (qGreen(pixel) << 8) | (qBlue(pixel) << 16));
}

namespace {

int LargeurPlumeMax(int largeur, int hauteur) {
    return int(std::min<std::int64_t>(2 * (std::int64_t(largeur) + hauteur) + 64, 1 << 20));
}

std::int64_t Borne(std::int64_t v, std::int64_t bas, std::int64_t haut) {
    return std::clamp(v, bas, haut);
}

} // namespace

Canevas::Canevas(QImage& raster)
    : raster_(&raster)
    , propre_(&raster)
    , peintre_(&propre_)
    , largeur_(raster.width())
    , hauteur_(raster.height()) {
    etat_.largeurPlumeMax = LargeurPlumeMax(largeur_, hauteur_);
    InitialiserPeintre();
}

Canevas::Canevas(QPaintDevice& page)
    : propre_(&page)
    , peintre_(&propre_)
    , largeur_(page.width())
    , hauteur_(page.height()) {
    etat_.largeurPlumeMax = LargeurPlumeMax(largeur_, hauteur_);
    InitialiserPeintre();
}

Canevas::Canevas(QPainter& peintre, int largeur, int hauteur)
    : peintre_(&peintre)
    , largeur_(largeur)
    , hauteur_(hauteur) {
    etat_.largeurPlumeMax = LargeurPlumeMax(largeur_, hauteur_);
    InitialiserPeintre();
}

Canevas::Canevas(int largeur, int hauteur)
    : largeur_(largeur)
    , hauteur_(hauteur) {
    etat_.largeurPlumeMax = LargeurPlumeMax(largeur_, hauteur_);
    MettreAJourFonte();
}

Canevas::~Canevas() = default;

void Canevas::InitialiserPeintre() {
    if (!peintre_)
        return;
    peintre_->setRenderHint(QPainter::Antialiasing, false);
    peintre_->setRenderHint(QPainter::TextAntialiasing, false);
    peintre_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    peintre_->setBackgroundMode(Qt::TransparentMode);
    // The painter has just begun on the raster (and detached it): its pixels stay where they
    // are until the painter ends.
    if (raster_)
        pixels_ = PixelsRaster::De(*raster_);
    peintre_->setBrush(QColor::fromRgb(VersQRgb(etat_.pinceau)));
    MettreAJourPlume();
    MettreAJourFonte();
}

void Canevas::AppliquerEtat(const EtatCanevas& etat) {
    etat_ = etat;
    if (peintre_)
        peintre_->setBrush(QColor::fromRgb(VersQRgb(etat_.pinceau)));
    MettreAJourPlume();
    MettreAJourFonte();
}

void Canevas::CouleurPinceau(Couleur couleur) {
    etat_.pinceau = couleur;
    if (peintre_)
        peintre_->setBrush(QColor::fromRgb(VersQRgb(couleur)));
}

void Canevas::CouleurPlume(Couleur couleur) {
    etat_.plume = couleur;
    MettreAJourPlume();
}

void Canevas::LargeurPlume(int largeur) {
    etat_.largeurPlume = largeur;
    MettreAJourPlume();
}

int Canevas::PorteePlume() const {
    // Round joins reach half the width from the outline; two pixels more cover rounding.
    return std::clamp(etat_.largeurPlume, 1, etat_.largeurPlumeMax) / 2 + 2;
}

void Canevas::MettreAJourPlume() {
    // The width is held below largeurPlumeMax so the stroker never meets billions of pixels.
    const int largeur =
        etat_.largeurPlume <= 1 ? 0 : std::min(etat_.largeurPlume, etat_.largeurPlumeMax);
    QPen plume(QBrush(QColor::fromRgb(VersQRgb(etat_.plume))), qreal(largeur), Qt::SolidLine,
               Qt::FlatCap, Qt::RoundJoin);
    plume.setCosmetic(largeur == 0);
    if (peintre_)
        peintre_->setPen(plume);
}

bool Canevas::TouchePeutEtre(std::int64_t gauche, std::int64_t haut, std::int64_t droite,
                             std::int64_t bas) const {
    if (gauche > droite)
        std::swap(gauche, droite);
    if (haut > bas)
        std::swap(haut, bas);
    const std::int64_t portee = PorteePlume();
    return droite + portee >= 0 && gauche - portee < largeur_ && bas + portee >= 0 &&
           haut - portee < hauteur_;
}

// Pixels within [gauche, droite) × [haut, bas), widened by the pen's reach, may change.
void Canevas::Toucher(std::int64_t gauche, std::int64_t haut, std::int64_t droite,
                      std::int64_t bas) {
    const std::int64_t portee = PorteePlume();
    const std::int64_t g = Borne(gauche - portee, 0, largeur_);
    const std::int64_t d = Borne(droite + portee, 0, largeur_);
    const std::int64_t h = Borne(haut - portee, 0, hauteur_);
    const std::int64_t b = Borne(bas + portee, 0, hauteur_);
    if (g < d && h < b)
        tuiles_.Toucher(QRect(int(g), int(h), int(d - g), int(b - h)));
}

void Canevas::RemplirRectangle(int gauche, int haut, int droite, int bas) {
    const std::int64_t g = Borne(gauche, 0, largeur_), d = Borne(droite, 0, largeur_);
    const std::int64_t h = Borne(haut, 0, hauteur_), b = Borne(bas, 0, hauteur_);
    if (g >= d || h >= b)
        return;
    Compter();
    const bool toutLeRaster = g == 0 && h == 0 && d == largeur_ && b == hauteur_;
    const QRgb couleur = VersQRgb(etat_.pinceau);
    if (pixels_.Valides() && toutLeRaster && raster_->sizeInBytes() > (qsizetype(1) << 26)) {
        // A raster larger than the caches is filled with stores that bypass them. (A smaller
        // one is better left in the caches for the drawing that follows.)
        RemplirEnFlux(pixels_, couleur);
    } else if (pixels_.Valides()) {
        RemplirRectanglePixels(pixels_, int(g), int(h), int(d), int(b), couleur);
    } else if (peintre_) {
        peintre_->fillRect(QRect(int(g), int(h), int(d - g), int(b - h)), QColor::fromRgb(couleur));
    }
    if (toutLeRaster)
        tuiles_.Reinitialiser(largeur_, hauteur_, couleur);
    else
        tuiles_.Toucher(QRect(int(g), int(h), int(d - g), int(b - h)));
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
    Compter();
    Toucher(g, h, d + 1, b + 1);
    if (!peintre_)
        return;
    if (RectanglePourPixels(points)) {
        DessinerRectanglePlume(pixels_, g, h, d, b, etat_.largeurPlume, VersQRgb(etat_.pinceau),
                               VersQRgb(etat_.plume));
        return;
    }
    if (raster_ || etat_.largeurPlume > 1) {
        peintre_->drawPolygon(points.data(), int(points.size()));
        return;
    }
    // A raster puts a one-pixel outline on the pixels right of and below its points: on a page
    // that line runs through the centres of those pixels, half a pixel off the filled shape.
    const QPen plume = peintre_->pen();
    peintre_->setPen(Qt::NoPen);
    peintre_->drawPolygon(points.data(), int(points.size()));
    peintre_->setPen(plume);
    peintre_->setBrush(Qt::NoBrush);
    peintre_->translate(0.5, 0.5);
    peintre_->drawPolygon(points.data(), int(points.size()));
    peintre_->translate(-0.5, -0.5);
    peintre_->setBrush(QColor::fromRgb(VersQRgb(etat_.pinceau)));
}

// Rectangles of the stripes and squares (an axis-aligned one, of positive size) are written
// straight into the raster for the pens whose pixels that gives exactly as QPainter: even
// widths up to 20 (wider pens round their corners through curves that QPainter flattens, and
// odd ones put pixel centres on the pen's edge). Corners within 2^22 pixels of the origin,
// where QPainter's fixed-point coordinates are exact. A polygon costs about 1 µs and 8 ns a
// row this way, against 10 to 50 µs and some 30 ns a row through the stroker.
bool Canevas::RectanglePourPixels(std::span<const QPoint> points) const {
    const int plume = etat_.largeurPlume;
    if (!pixels_.Valides() || points.size() != 4 || plume < 2 || plume > 20 || plume % 2 != 0 ||
        plume > etat_.largeurPlumeMax)
        return false;
    constexpr int limite = 1 << 22;
    const bool premierHorizontal = points[0].y() == points[1].y();
    for (std::size_t i = 0; i < 4; ++i) {
        const QPoint& p = points[i];
        const QPoint& q = points[(i + 1) % 4];
        if (std::abs(p.x()) > limite || std::abs(p.y()) > limite)
            return false;
        // Each side is horizontal or vertical, of non-zero length, and they alternate.
        const bool horizontal = p.y() == q.y() && p.x() != q.x();
        const bool vertical = p.x() == q.x() && p.y() != q.y();
        if (!(horizontal || vertical) || horizontal != ((i % 2 == 0) == premierHorizontal))
            return false;
    }
    // Four such sides, (a, b) → (c, b) → (c, e) → (a, e) or the same turned, make a rectangle.
    return true;
}

void Canevas::Ellipse(int gauche, int haut, int droite, int bas) {
    std::int64_t g = gauche, d = droite, h = haut, b = bas;
    if (g > d)
        std::swap(g, d);
    if (h > b)
        std::swap(h, b);
    if (!TouchePeutEtre(g, h, d, b))
        return;
    Compter();
    Toucher(g, h, d + 1, b + 1);
    if (raster_)
        EllipseParLignes(g, h, d, b);
    else if (peintre_)
        EllipseVectorielle(g, h, d, b);
}

// The ellipse of EllipseParLignes as one path that a page takes as a vector: the brush fills
// the ellipse inscribed in the box, and the pen is centred on its outline, so that the pixels
// whose centres it covers are those of the raster. A pen of width 0 or 1 is the device's
// thinnest line through the centres of the outermost layer of pixels.
void Canevas::EllipseVectorielle(std::int64_t gauche, std::int64_t haut, std::int64_t droite,
                                 std::int64_t bas) {
    QRectF boite(qreal(gauche), qreal(haut), qreal(droite - gauche), qreal(bas - haut));
    if (etat_.largeurPlume <= 1)
        boite.adjust(0.5, 0.5, -0.5, -0.5);
    if (boite.width() < 0) // an ellipse one pixel wide: its outline is its middle line
        boite.adjust(boite.width() / 2, 0, -boite.width() / 2, 0);
    if (boite.height() < 0)
        boite.adjust(0, boite.height() / 2, 0, -boite.height() / 2);
    peintre_->drawEllipse(boite);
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
    const int largeur = std::clamp(etat_.largeurPlume, 1, etat_.largeurPlumeMax);
    const double exterieur = largeur <= 1 ? 0 : largeur / 2.0;
    const double interieur = largeur <= 1 ? 1 : largeur / 2.0;
    const QRgb pinceau = VersQRgb(etat_.pinceau), plume = VersQRgb(etat_.plume);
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
    // Each row's spans are written straight into the raster's pixels: a few stores per 16
    // pixels, where a one-pixel-high fillRect costs a trip through the paint engine.
    const auto segment = [&](std::int64_t premier, std::int64_t dernier, int y, QRgb couleur) {
        const std::int64_t g = Borne(gauche + premier, 0, largeur_);
        const std::int64_t d = Borne(gauche + dernier + 1, 0, largeur_);
        if (g >= d)
            return;
        if (pixels_.Valides())
            RemplirPlage(pixels_.Ligne(y), g, d, couleur);
        else
            peintre_->fillRect(QRect(int(g), y, int(d - g), 1), QColor::fromRgb(couleur));
    };
    const std::int64_t yDebut = Borne(haut - largeur, 0, hauteur_);
    const std::int64_t yFin = Borne(bas + largeur, 0, hauteur_);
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
    x_ = x;
    y_ = y;
}

void Canevas::LigneVers(int x, int y) {
    if (TouchePeutEtre(x_, y_, x, y)) {
        Compter();
        Toucher(std::min<std::int64_t>(x_, x), std::min<std::int64_t>(y_, y),
                std::max<std::int64_t>(x_, x) + 1, std::max<std::int64_t>(y_, y) + 1);
        // On a page a one-pixel line runs through the centres of the raster's pixels.
        const qreal demi = !raster_ && etat_.largeurPlume <= 1 ? 0.5 : 0.0;
        if (peintre_)
            peintre_->drawLine(
                QLineF(qreal(x_) + demi, qreal(y_) + demi, qreal(x) + demi, qreal(y) + demi));
    }
    x_ = x;
    y_ = y;
}

void Canevas::NomFonte(const QString& nom) {
    etat_.nomFonte = nom;
    MettreAJourFonte();
}

void Canevas::TailleFonte(int points, int pixelsParPouce) {
    const std::int64_t pixels = std::int64_t(points) * pixelsParPouce / 72;
    etat_.taillePixelsFonte = int(std::clamp<std::int64_t>(pixels, 1, taillePixelsFonteMax));
    MettreAJourFonte();
}

void Canevas::CouleurFonte(Couleur couleur) {
    etat_.couleurFonte = couleur;
}

void Canevas::StyleFonte(std::uint8_t style) {
    etat_.styleFonte = style;
    MettreAJourFonte();
}

void Canevas::MettreAJourFonte() {
    QFont fonte(etat_.nomFonte);
    fonte.setPixelSize(etat_.taillePixelsFonte);
    fonte.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setKerning(false);
    fonte.setBold(etat_.styleFonte & StyleGras);
    fonte.setItalic(etat_.styleFonte & StyleItalique);
    fonte.setUnderline(etat_.styleFonte & StyleSouligne);
    fonte.setStrikeOut(etat_.styleFonte & StyleBarre);
    if (fonte == fonte_ && metriques_)
        return;
    fonte_ = fonte;
    metriques_.emplace(fonte_, peintre_ ? peintre_->device() : nullptr);
    if (peintre_)
        peintre_->setFont(fonte_);
}

QRect Canevas::EtendueTexte(const QString& texte) {
    const QFontMetrics& m = *metriques_;
    const QRect cellule(0, 0, m.horizontalAdvance(texte), m.height());
    const QRect encre = m.boundingRect(texte).translated(0, m.ascent());
    // Underline and strikeout lines, and glyphs that overhang their cell.
    return cellule.united(encre).adjusted(-2, -2, 2, 2);
}

void Canevas::EcrireTexte(int x, int y, const QString& texte) {
    const QRect etendue = EtendueTexte(texte);
    const std::int64_t g = std::int64_t(x) + etendue.left();
    const std::int64_t h = std::int64_t(y) + etendue.top();
    if (g + etendue.width() <= 0 || g >= largeur_ || h + etendue.height() <= 0 || h >= hauteur_)
        return;
    const QFontMetrics& m = *metriques_;
    RemplirRectangle(
        x, y, int(std::min<std::int64_t>(std::int64_t(x) + m.horizontalAdvance(texte), INT32_MAX)),
        int(std::min<std::int64_t>(std::int64_t(y) + m.height(), INT32_MAX)));
    Toucher(g, h, g + etendue.width(), h + etendue.height());
    Compter();
    if (!peintre_)
        return;
    if (EcrireParMasque(x, y, texte))
        return;
    const QPen plume = peintre_->pen();
    peintre_->setPen(QColor::fromRgb(VersQRgb(etat_.couleurFonte)));
    peintre_->drawText(QPoint(x, y + m.ascent()), texte);
    peintre_->setPen(plume);
}

// True when the text's ink was written from its mask: on a raster, from its second writing
// in a row in the same font on (the first needs no mask, and a single glyph costs no more),
// where the glyphs lie whole within the raster (drawText draws the others).
bool Canevas::EcrireParMasque(int x, int y, const QString& texte) {
    if (!pixels_.Valides())
        return false;
    if (texte != texteMasque_ || fonte_ != fonteMasque_) {
        texteMasque_ = texte;
        fonteMasque_ = fonte_;
        ecrituresMasque_ = 0;
        masque_.reset();
    }
    if (++ecrituresMasque_ == 2)
        masque_ = MasqueTexte::Creer(fonte_, texte, metriques_->ascent(), EtendueTexte(texte));
    if (!masque_ || !masque_->Exact(x, y, largeur_, hauteur_))
        return false;
    const QRect encre = masque_->Encre();
    if (!encre.isEmpty())
        Toucher(std::int64_t(x) + encre.left(), std::int64_t(y) + encre.top(),
                std::int64_t(x) + encre.left() + encre.width(),
                std::int64_t(y) + encre.top() + encre.height());
    masque_->Ecrire(pixels_, x, y, VersQRgb(etat_.couleurFonte));
    return true;
}

void Canevas::Compter() {
    if (elements_ >= plafond_)
        throw CanevasTropCharge{};
    ++elements_;
}

void Canevas::TravaillerSurPixels(const std::function<void(QImage&)>& travail, const QRect& zone) {
    if (!raster_)
        return;
    tuiles_.Toucher(zone);
    peintre_->end();
    travail(*raster_);
    peintre_->begin(raster_);
    metriques_.reset();
    InitialiserPeintre();
}

std::optional<QRgb> Canevas::ChercherFondIntact(const QRect& zone) const {
    const QRect z = zone.intersected(QRect(0, 0, largeur_, hauteur_));
    if (!raster_ || !tuiles_.Uniforme())
        return std::nullopt;
    const int cote = TuilesTouchees::cote;
    if (!z.isEmpty())
        for (int l = z.top() / cote; l <= z.bottom() / cote; ++l)
            for (int c = z.left() / cote; c <= z.right() / cote; ++c)
                if (tuiles_.Touchee(c, l))
                    return std::nullopt;
    return tuiles_.Uniforme();
}

void Canevas::RemplirJusquA(int x, int y, Couleur bordure) {
    const QRgb b = VersQRgb(bordure), nouvelle = VersQRgb(etat_.pinceau);
    // The fill changes only pixels that it reads, all in touched tiles when it skips the
    // others, so the tiles stay as they are.
    if (!raster_)
        return;
    peintre_->end();
    RemplirZone(*raster_, x, y, b, nouvelle, &tuiles_);
    peintre_->begin(raster_);
    metriques_.reset();
    InitialiserPeintre();
}
