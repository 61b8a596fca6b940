#pragma once

#include "core/commun/resultat.h"
#include "core/dessin/canevas.h"
#include "core/dessin/description_dessin.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// A printer page as the program draws it: its printable area in device pixels, with (0, 0) at
// the top-left corner of that area, and the device's pixels per inch.
struct PageImprimante {
    int largeur = 0;
    int hauteur = 0;
    int resolution = 0;

    // Only a page whose three values are positive can be previewed or drawn.
    bool Utilisable() const { return largeur > 0 && hauteur > 0 && resolution > 0; }
    bool operator==(const PageImprimante&) const = default;
};

// The picture area of the drawing window at its design size: the print preview of the
// command-line tool's PDF pages is computed for it, as the window would show it.
inline constexpr int largeurZoneApercuNominale = 534;
inline constexpr int hauteurZoneApercuNominale = 623;

// Share of a glyph's height in printer pixels taken as its extent, to centre one glyph.
inline constexpr double rapportLettre = 0.79;
// The page pen is this many times thinner than the preview's pen scaled to the page.
inline constexpr int diviseurPlume = 3;

// The page read from the program's printer becomes largeurPage, hauteurPage and
// resolutionImprimante; without a page (a printer that cannot be read) they keep their values.
// resolutionEcran becomes `resolutionEcran` in every case.
void LireImprimante(DescriptionDessin& description, const std::optional<PageImprimante>& page,
                    int resolutionEcran);

// The page (largeurPage × hauteurPage) reduced by the smallest whole factor k that fits it in
// the picture area (largeurZoneApercu × hauteurZoneApercu): largeurPageApercu = largeurPage / k,
// hauteurPageApercu = hauteurPage / k. False, and nothing changed, when the page or the area
// has no width or no height: no factor can be computed then.
[[nodiscard]] bool CalculerApercuPage(DescriptionDessin& description);

// Draws the picture of `typeDessin` on the whole canvas, which is the page: the screen's
// geometry at the page size, with the figure size and the offsets multiplied by
// r = page width / largeurPageApercu and the pen by r / 3; the background is couleur1 whatever
// choixFond says, glyphs are drawn without fill colour or flood fill, one glyph is centred by
// 0.79 × its height in printer pixels, and no centring target is drawn. The canvas's size and
// `resolution` are written into largeurPage, hauteurPage and resolutionImprimante.
// A failure to compute r and the offsets (largeurPageApercu 0, an overflow) comes back before
// anything is drawn; from the background on, an overflow ends the drawing quietly and the page
// keeps what was drawn.
[[nodiscard]] Resultat DessinerPage(Canevas& page, DescriptionDessin& description, int typeDessin,
                                    int resolution);

// DessinerPage into `raster`, a Format_RGB32 raster of the page's size (its memory is reused
// when it already has that size, so a print holds one page raster at a time). A page that is
// not usable, or that the memory cannot hold, fails with nothing drawn.
[[nodiscard]] Resultat RendrePage(DescriptionDessin& description, int typeDessin,
                                  const PageImprimante& page, QImage& raster);

// The page of the PDF files the program writes: A4 landscape at 600 pixels per inch, no
// margins (7016 × 4961 pixels).
PageImprimante PagePdf();

// Writes one PDF file holding one page per description, in order, each drawn by RendrePage
// with its own typeDessin and its own print-preview values, on pages of PagePdf(). The pages
// are rasters stored without loss; one raster is held at a time. The file is written whole or
// not at all (EcrireFichierEntier); a page that cannot be drawn fails with a French message
// and writes nothing.
[[nodiscard]] Resultat EcrirePdf(const QString& chemin, const QList<DescriptionDessin>& pages);

// Sets largeurPage, hauteurPage and resolutionImprimante to the PDF page and the print preview
// to what the drawing window at its design size computes, so that the description's figure
// size and offsets are read as that preview's pixels. False when no preview can be computed.
[[nodiscard]] bool PreparerPagePdf(DescriptionDessin& description);

class QPainter;
// Draws a page raster on the painter's device at (0, 0), one raster pixel per device pixel
// (a raster within three pixels of the device's size fills it), without smoothing and, on a
// PDF, without lossy compression.
void PoserRaster(QPainter& peintre, const QImage& raster);
