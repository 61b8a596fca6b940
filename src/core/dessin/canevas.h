#pragma once

#include "core/dessin/description_dessin.h"
#include "core/dessin/ecriture_pixels.h"
#include "core/dessin/masque_texte.h"
#include "core/dessin/remplissage.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class QPaintDevice;

// Exact 24-bit colour of a Couleur (its low 24 bits), as stored in an RGB32 raster.
QRgb VersQRgb(Couleur couleur);
// The Couleur of a raster pixel (its alpha byte ignored).
Couleur DepuisQRgb(QRgb pixel);

// Pen, brush and font of a canvas, copied as one value so that a second canvas can draw the
// same items (the renderers draw a repeated item once on a small raster and copy it).
struct EtatCanevas {
    Couleur pinceau = 0xFFFFFF;
    Couleur plume = 0;
    int largeurPlume = 1;
    // Pens are drawn at most this wide: twice the device's width and height, so that a wider
    // pen could only differ on pixels farther from the outline than the device is large.
    int largeurPlumeMax = 1 << 17;
    QString nomFonte = QStringLiteral("DejaVu Sans");
    int taillePixelsFonte = 16;
    Couleur couleurFonte = 0;
    std::uint8_t styleFonte = 0;
};

// Thrown by a canvas whose count of drawn items passes the ceiling it was given
// (PlafonnerElements), at the item that passes it.
struct CanevasTropCharge {};

// The drawing surface of the renderers: a small set of operations over QPainter, with
// exact colours and no smoothing. It draws on a raster (flood fill available) or on any other
// paint device, such as a printer page or a PDF page (flood fill does nothing there), where
// shapes and text go to the device as vectors. Coordinates are device pixels with (0, 0) at
// the top-left corner; every operation accepts any 32-bit value and draws only what lands on
// the canvas. On a 32-bit raster the fills, the ellipses' rows and the rectangles outlined with
// an even pen up to 20 are written straight into its pixels (ecriture_pixels.h), with the
// pixels QPainter gives them; the rest goes through QPainter.
class Canevas {
public:
    explicit Canevas(QImage& raster);
    explicit Canevas(QPaintDevice& page);
    // Vectors drawn with `peintre`, already active on its device, on a canvas of `largeur` ×
    // `hauteur` device pixels (which may differ a little from the device's own size: a PDF
    // page counts whole points). The painter's hints, pen, brush and font are set here.
    Canevas(QPainter& peintre, int largeur, int hauteur);
    // A canvas without a device, of `largeur` × `hauteur` pixels: it only counts what would be
    // drawn (Elements), to decide how a page is drawn before drawing it.
    Canevas(int largeur, int hauteur);
    ~Canevas();
    Canevas(const Canevas&) = delete;
    Canevas& operator=(const Canevas&) = delete;

    int Largeur() const { return largeur_; }
    int Hauteur() const { return hauteur_; }
    // The raster under the canvas, or null on a page.
    QImage* Raster() const { return raster_; }

    // Brush: the colour of every fill (rectangles, polygon and ellipse insides, text cells,
    // flood fill). Always solid.
    void CouleurPinceau(Couleur couleur);
    Couleur CouleurPinceau() const { return etat_.pinceau; }

    // Pen: outlines of polygons and ellipses, and lines. A width of 0 or 1 draws one pixel.
    void CouleurPlume(Couleur couleur);
    void LargeurPlume(int largeur);
    int LargeurPlume() const { return etat_.largeurPlume; }

    // Fills the pixels from (gauche, haut) up to, not including, (droite, bas) with the
    // brush, without outline.
    void RemplirRectangle(int gauche, int haut, int droite, int bas);
    // Fills the polygon with the brush and outlines it with the pen.
    void Polygone(std::span<const QPoint> points);
    // Fills the ellipse inscribed in the rectangle with the brush and outlines it with the pen.
    void Ellipse(int gauche, int haut, int droite, int bas);
    // Line with the pen from the current position up to, not including, (x, y).
    void DeplacerVers(int x, int y);
    void LigneVers(int x, int y);

    // Font. A size in points becomes points × pixelsParPouce / 72 pixels (at least 1, at most
    // taillePixelsFonteMax: no screen or page shows more of one glyph).
    static constexpr int taillePixelsFonteMax = 16000;
    void NomFonte(const QString& nom);
    void TailleFonte(int points, int pixelsParPouce);
    void CouleurFonte(Couleur couleur);
    void StyleFonte(std::uint8_t style);
    // Paints the text's cell (advance width × line height) with its top-left corner at (x, y)
    // in the brush colour, then the text over it in the font colour. On a raster, the same
    // text in the same font drawn again is written from a mask of its ink (MasqueTexte), with
    // the pixels of drawText.
    void EcrireTexte(int x, int y, const QString& texte);
    // Pixels that EcrireTexte(0, 0, texte) may touch: the cell and the glyphs' ink.
    QRect EtendueTexte(const QString& texte);

    // Paints with the brush every pixel connected by an edge to (x, y) through pixels whose
    // colour is not `bordure`; nothing when (x, y) is outside or has that colour itself.
    void RemplirJusquA(int x, int y, Couleur bordure);

    // How far the pen may reach beyond the outline of a shape, in pixels.
    int PorteePlume() const;

    // Runs `travail` on the raster's pixels with no painting under way (nothing on a page);
    // it changes no pixel outside `zone`.
    void TravaillerSurPixels(const std::function<void(QImage&)>& travail,
                             const QRect& zone = QRect(0, 0, INT32_MAX, INT32_MAX));

    // The colour that every pixel of `zone` has kept since the raster was last painted in one
    // colour, when nothing was drawn on any of them since; none on a page.
    std::optional<QRgb> ChercherFondIntact(const QRect& zone) const;

    const EtatCanevas& Etat() const { return etat_; }
    void AppliquerEtat(const EtatCanevas& etat);

    // Items drawn so far that may land on the canvas: rectangles, polygons, ellipses, lines,
    // texts (a text counts its cell too). Past `plafond`, the next item throws
    // CanevasTropCharge before it is drawn.
    std::int64_t Elements() const { return elements_; }
    void PlafonnerElements(std::int64_t plafond) { plafond_ = plafond; }

private:
    void InitialiserPeintre();
    void MettreAJourPlume();
    void MettreAJourFonte();
    bool TouchePeutEtre(std::int64_t gauche, std::int64_t haut, std::int64_t droite,
                        std::int64_t bas) const;
    bool RectanglePourPixels(std::span<const QPoint> points) const;
    void EllipseParLignes(std::int64_t gauche, std::int64_t haut, std::int64_t droite,
                          std::int64_t bas);
    void EllipseVectorielle(std::int64_t gauche, std::int64_t haut, std::int64_t droite,
                            std::int64_t bas);
    bool EcrireParMasque(int x, int y, const QString& texte);
    void Compter();
    void Toucher(std::int64_t gauche, std::int64_t haut, std::int64_t droite, std::int64_t bas);

    QImage* raster_ = nullptr;
    PixelsRaster pixels_;         // the raster's pixels for direct writes, while painting
    QPainter propre_;             // the canvas's own painter, on a raster or a page
    QPainter* peintre_ = nullptr; // the painter drawing; none when the canvas only counts
    int largeur_ = 0;
    int hauteur_ = 0;
    EtatCanevas etat_;
    QFont fonte_;
    std::optional<QFontMetrics> metriques_;
    TuilesTouchees tuiles_; // what the flood fill must read
    // The text written last, the font it was written in, how many times in a row, and its
    // mask once it has been written twice (none when it cannot have one).
    QString texteMasque_;
    QFont fonteMasque_;
    int ecrituresMasque_ = 0;
    std::optional<MasqueTexte> masque_;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
    std::int64_t elements_ = 0;
    std::int64_t plafond_ = INT64_MAX;
};
