#pragma once

#include "core/commun/resultat.h"
#include "core/dessin/canevas.h"
#include "core/dessin/description_dessin.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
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

// Past this many drawn items (Canevas::Elements: a figure, a stripe, a glyph and its cell count
// one each, the background one), a page goes to a printer or a PDF file as one raster rather
// than as vectors. Every item is a path of at most four segments or one glyph, some 35 bytes
// of compressed PDF and a few microseconds to write: 30 000 of them make at most about 1.5 MB
// in a third of a second, and a page past that grows without bound (a grid may hold millions
// of items), while the raster of a page has a fixed cost and compresses well (a page of that
// many items is a fine, regular grid).
inline constexpr std::int64_t elementsPageVectorielleMax = 30000;

// How a page of `typeDessin` would be drawn on `page`, found by drawing it on a canvas that
// only counts (nothing is drawn, the description is not changed): `dense` when it passes
// elementsPageVectorielleMax items. A failure to compute the scale and the offsets
// (largeurPageApercu 0) or a page that is not usable comes back as DessinerPage's failure.
// Cost: the geometry of at most elementsPageVectorielleMax + 1 items.
struct MesurePage {
    Resultat resultat;
    bool dense = false;
};
[[nodiscard]] MesurePage MesurerPage(const DescriptionDessin& description, int typeDessin,
                                     const PageImprimante& page);

// Draws the page of `typeDessin` with `peintre`, active on a printer's or a PDF writer's page
// whose device pixels are those of `page` (the description's values are written as by
// DessinerPage): as vectors, clipped to the page; or, when `dense` (MesurerPage), as the page
// raster of RendrePage drawn pixel for pixel and stored without loss. Holds no raster for a
// vector page. Fails, having drawn nothing, when the page cannot be drawn.
[[nodiscard]] Resultat PeindrePage(QPainter& peintre, DescriptionDessin& description,
                                   int typeDessin, const PageImprimante& page, bool dense);

// DessinerPage into `raster`, a Format_RGB32 raster of the page's size (its memory is reused
// when it already has that size, so a print holds one page raster at a time). A page that is
// not usable, or that the memory cannot hold, fails with nothing drawn.
[[nodiscard]] Resultat RendrePage(DescriptionDessin& description, int typeDessin,
                                  const PageImprimante& page, QImage& raster);

// The page of the PDF files the program writes: A4 landscape at 600 pixels per inch, no
// margins (7016 × 4961 pixels).
PageImprimante PagePdf();

// Writes one PDF file holding one page per description, in order, each drawn by PeindrePage
// with its own typeDessin and its own print-preview values, on pages of PagePdf(). The pages
// go to the file as they are drawn (EcrireFichierEnFlux): the file takes its place whole once
// the last page is written, or not at all. A file that cannot be created fails at once,
// before any page is drawn ("Impossible de créer le fichier …"); a page that cannot be drawn
// fails with a French message naming the file and the page, and writes nothing.
[[nodiscard]] Resultat EcrirePdf(const QString& chemin, const QList<DescriptionDessin>& pages);

// What a PDF of measured pages adds: the request to print at true size
// (/ViewerPreferences << /PrintScaling /None >>, set through libqpdf once the pages are drawn)
// and a footer line per page (an empty or absent line: none). With neither, the file is the one
// EcrirePdf writes, byte for byte.
struct OptionsPdf {
    bool echelleReelle = false;
    QStringList piedsDePage; // by page
};
[[nodiscard]] Resultat EcrirePdf(const QString& chemin, const QList<DescriptionDessin>& pages,
                                 const OptionsPdf& options);

// Margin of the footer's band from the edges of the page's printable area, in mm: the band
// lies at least this far from the paper's edges, clear of what printers leave unprinted.
inline constexpr double margePiedDePageMm = 6.0;

// Where the footer of `texte` goes on `page`: a band in the bottom left corner, its left and
// bottom edges margePiedDePageMm from the page's, as wide as the text at 8 points plus 1 mm
// each side and as high as a line plus 1 mm above and below (capped at the page's width less
// the margins). Empty for an unusable page or an empty text.
[[nodiscard]] QRect RectPiedDePage(const PageImprimante& page, const QString& texte);

// Draws `texte` as a footer in RectPiedDePage: a white band of its own, over whatever is
// drawn there, holding the text in black at about 8 points, so that it reads on any picture.
void PeindrePiedDePage(QPainter& peintre, const PageImprimante& page, const QString& texte);

// Sets largeurPage, hauteurPage and resolutionImprimante to the PDF page and the print preview
// to what the drawing window at its design size computes, so that the description's figure
// size and offsets are read as that preview's pixels. False when no preview can be computed.
[[nodiscard]] bool PreparerPagePdf(DescriptionDessin& description);

// Draws a page raster on the painter's device at (0, 0), one raster pixel per device pixel,
// without smoothing and, on a PDF, without lossy compression. Rows that repeat (a fine grid's)
// are drawn from one image each, which a PDF stores once. Cost: one pass over the raster.
void PoserRaster(QPainter& peintre, const QImage& raster);
