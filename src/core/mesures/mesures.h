#pragma once

#include <QString>

#include <optional>

// What the pixels of a picture measure: on a calibrated screen at a viewing distance, or on a
// printed page. Nothing here changes a picture: a measure becomes the pixel values of the
// drawing description's fields (tailleDessin, nombreDeTraces), and what those values draw is
// measured back.

// A screen of 96 pixels per inch, the usual guess when the screen says nothing of its size.
inline constexpr double pixelsParMmParDefaut = 96.0 / 25.4;
// Viewing distance at which 1 cm is close to 1 degree of visual angle.
inline constexpr double distanceParDefautCm = 57.0;
// Accepted bounds of a calibration (typed, stored or given on the command line).
inline constexpr double pixelsParMmMin = 0.5;
inline constexpr double pixelsParMmMax = 100.0;
inline constexpr double distanceMinCm = 10.0;
inline constexpr double distanceMaxCm = 2000.0;
// The finest grating a pixel grid draws: one pixel of stripe, one pixel of gap.
inline constexpr int periodeMinimalePixels = 2;

// Pixels per millimetre of a surface (a screen, or a page) and the viewing distance.
struct Calibration {
    double pixelsParMm = pixelsParMmParDefaut;
    double distanceCm = distanceParDefautCm;
    bool operator==(const Calibration&) const = default;
};

// True when both values lie within their bounds.
[[nodiscard]] bool CalibrationValide(const Calibration& calibration);

// The unit in which a size or a grating is asked for.
enum class Unite { Pixels, Millimetres, CyclesParCm, CyclesParDegre };

// "mm", "cpcm", "cpd" (and "px") as the command line names them; empty for any other text.
[[nodiscard]] std::optional<Unite> UniteDeNom(const QString& nom);
// "px", "mm", "c/cm", "c/°".
[[nodiscard]] QString SymboleUnite(Unite unite);

// A real typed by a user, with "." or "," as its decimal separator, finite; empty otherwise.
[[nodiscard]] std::optional<double> ReelSaisi(const QString& texte);
// A real in French with `decimales` decimals after a comma ("0,99").
[[nodiscard]] QString TexteReel(double valeur, int decimales = 2);

// Width in mm of one degree of visual angle at `distanceCm`, centred on the line of sight.
[[nodiscard]] double MmParDegre(double distanceCm);
// Visual angle in degrees of `mm` seen at `distanceCm`, centred on the line of sight.
[[nodiscard]] double DegresDeMm(double mm, double distanceCm);

// Stripes and figures (typeDessin 1 to 8) have measures; glyphs and the background alone
// have none.
[[nodiscard]] bool DessinMesurable(int typeDessin);

// The surface a picture is drawn on: its width in its own pixels, how many of its pixels one
// pixel of the description's sizes makes (1 on a screen; the page's scale over its print
// preview on paper) and its calibration. `papier` only changes the wording of messages.
struct Surface {
    int largeur = 0;
    double echelle = 1.0;
    Calibration calibration;
    bool papier = false;
};

// What the renderers draw, in pixels of the surface: the width of a stripe or a figure and the
// step from one to the next (0 when there is none: one stripe, one centred figure).
struct GeometrieTraces {
    int largeurPx = 0;
    int periodePx = 0;
    bool operator==(const GeometrieTraces&) const = default;
};

// The whole-pixel geometry that typeDessin, tailleDessin and nombreDeTraces give on `surface`,
// computed as the renderers compute it (stripes: a step of twice largeur / (2n - 1); figures: a
// step of the size plus the gap (largeur - n size) / (n - 1)). Empty when nothing measurable is
// drawn (not a stripe or a figure, a count or size below 1, or values past 32 bits).
// `contour` is what the outline adds to the width each stripe or figure shows (EffetContour).
[[nodiscard]] std::optional<GeometrieTraces> GeometrieDessinee(int typeDessin, int tailleDessin,
                                                               int nombreDeTraces,
                                                               const Surface& surface,
                                                               int contour = 0);

// A geometry in measures on a calibrated surface.
struct Mesures {
    double largeurMm = 0;
    double periodeMm = 0; // 0 without a period
    double cyclesParCm = 0;
    double cyclesParDegre = 0;
};
[[nodiscard]] Mesures MesurerGeometrie(const GeometrieTraces& geometrie,
                                       const Calibration& calibration);

// The measures line: "Rayures : période 10,05 mm, largeur 5,03 mm ; 0,99 c/cm ;
// 0,99 c/° à 57 cm" (without a period: the width only). `surPapier` names the page rather than
// the screen and leaves out the visual angle. Stripes that overlap add " ; les rayures se
// chevauchent : l'image est d'une seule couleur" (figures: " ; les figures se chevauchent :
// elles ne sont plus séparées").
[[nodiscard]] QString TexteMesures(int typeDessin, const GeometrieTraces& geometrie,
                                   const Calibration& calibration, bool surPapier);

// The footer of a page at true size: "Rayures : 5,00 mm (2,00 c/cm), largeur 2,37 mm".
[[nodiscard]] QString TextePiedDePage(int typeDessin, const GeometrieTraces& geometrie,
                                      const Calibration& calibration);

// A request in a unit: `valeur` is the stripe or figure width in mm, or the frequency of the
// grating in c/cm or c/°. `nombreDeTraces` is kept when `nombreDonne`; otherwise stripes (and
// figures asked in a frequency) take the count whose step is nearest the period, and the
// stripe width becomes half of the step drawn.
struct DemandeMesure {
    Unite unite = Unite::Millimetres;
    double valeur = 0;
    int nombreDeTraces = 0;
    bool nombreDonne = false;
    int contour = 0; // EffetContour of the description: the size drawn makes up for it
};

// The field values of a request, and what they draw.
struct ReglageMesure {
    int tailleDessin = 0;
    int nombreDeTraces = 0;
    GeometrieTraces geometrie;
};

// The pixel values that draw `demande` on `surface` as closely as whole pixels allow; stripes
// whose count is deduced are a square wave, the stripe (fill and outline) as wide as the gap.
// Refused, with a French line in `erreur`, when the drawing is not a stripe or a figure, the
// value is not positive, the period asked for is under periodeMinimalePixels pixels of the
// surface (the line then gives the finest value this surface and distance can draw, in the unit
// asked), the outline alone would be wider than half the period (with the finest value this
// outline allows), what would be drawn has no width, or a kept count would make the stripes or
// figures overlap (TracesSeChevauchent; with the largest width in mm, or the lowest frequency,
// that does not).
[[nodiscard]] std::optional<ReglageMesure> ConvertirDemande(int typeDessin,
                                                            const DemandeMesure& demande,
                                                            const Surface& surface,
                                                            QString& erreur);

struct DescriptionDessin;

// What the outline of the stripes and figures adds to the width they show against the
// background, in pixels of the surface, for every pen: the outline is centred on each edge and
// as wide as the pen (a pen of 0 or 1 draws one pixel, on the first column of each shape and on
// the column just past it). In the background's colour it takes its width off (-1 for pens 0
// and 1, -4 for a pen of 4), in any other colour it adds it: an outline of a third colour is
// counted with the shape, which is then everything that is not background. On paper the pen is
// the page's (largeurDePlume × the page's scale / 3) and the background couleur1. Requests
// size the fill so that fill and outline make the width asked (ConvertirDemande).
[[nodiscard]] int EffetContour(const DescriptionDessin& description, bool surPapier);

// True when the stripes or figures of `geometrie` are at least as wide as their step: stripes
// then cover the whole picture in one colour, figures touch or run over one another.
[[nodiscard]] bool TracesSeChevauchent(const GeometrieTraces& geometrie);

// The printed page of a description whose page values are set (largeurPage,
// resolutionImprimante and the print preview's largeurPageApercu) as a measured surface.
[[nodiscard]] Surface SurfacePage(const DescriptionDessin& description, double distanceCm);

// The width of the stripes or figures of a printed page in its pixels, before the outline:
// tailleDessinPage while tailleDessin is tailleDessinSource (a measure asked on paper),
// otherwise tailleDessin × `echelle` truncated. Past 32 bits: DepassementCalcul.
[[nodiscard]] int TailleDessinSurPage(const DescriptionDessin& description, double echelle);

// The whole-pixel geometry of a printed page (`page` is its SurfacePage): GeometrieDessinee in
// the page's pixels, at TailleDessinSurPage, with the page's outline. Empty as
// GeometrieDessinee.
[[nodiscard]] std::optional<GeometrieTraces> GeometrieSurPage(const DescriptionDessin& description,
                                                              const Surface& page);

// The footer line of a printed page (TextePiedDePage on SurfacePage), or empty when the
// drawing has no measures or the page values are not set.
[[nodiscard]] QString PiedDePage(const DescriptionDessin& description);

// The pixels per mm a screen reports through its physical size (width in pixels over width in
// mm), or pixelsParMmParDefaut when it reports none or an absurd one.
[[nodiscard]] double PixelsParMmDeTaille(int largeurPixels, double largeurMm);
