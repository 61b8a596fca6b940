/*
 * Turns a size or frequency asked in physical units into whole-pixel drawing values, and pixel
 * geometry back into measures and French text. A request is converted to half a period in pixels,
 * checked against what the surface can show, given a count and a size, then passed through
 * GeometrieDessinee, whose result is what gets reported. That function repeats the renderers'
 * integer arithmetic, so the search helpers must truncate in the same places as it does. Refusals
 * travel as text: an empty string lets the conversion go on, and any other becomes the error line.
 * The page functions reuse the same geometry with the scale, pen and resolution of the paper.
 */
#include "core/mesures/mesures.h"

#include "core/dessin/calcul_verifie.h"
#include "core/dessin/description_dessin.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace calcul;

// Both bounds are inclusive. A NaN fails every comparison, so it is refused without a separate
// test.
bool CalibrationValide(const Calibration& c) {
    return c.pixelsParMm >= pixelsParMmMin && c.pixelsParMm <= pixelsParMmMax &&
           c.distanceCm >= distanceMinCm && c.distanceCm <= distanceMaxCm;
}

std::optional<Unite> UniteDeNom(const QString& nom) {
    if (nom == QLatin1String("px"))
        return Unite::Pixels;
    if (nom == QLatin1String("mm"))
        return Unite::Millimetres;
    if (nom == QLatin1String("cpcm"))
        return Unite::CyclesParCm;
    if (nom == QLatin1String("cpd"))
        return Unite::CyclesParDegre;
    return std::nullopt;
}

QString SymboleUnite(Unite unite) {
    switch (unite) {
    case Unite::Pixels:
        return QStringLiteral("px");
    case Unite::Millimetres:
        return QStringLiteral("mm");
    case Unite::CyclesParCm:
        return QStringLiteral("c/cm");
    case Unite::CyclesParDegre:
        return QStringLiteral("c/°");
    }
    return {};
}

std::optional<double> ReelSaisi(const QString& texte) {
    QString t = texte.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Digits with at most one point: no sign, exponent, blank or hexadecimal form.
    int points = 0, chiffres = 0;
    for (const QChar c : t) {
        if (c == QLatin1Char('.'))
            ++points;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++chiffres;
        else
            return std::nullopt;
    }
    // A lone "." has no digit and is refused, while ",5" passes and gives 0.5. The limit of 40
    // characters counts the point too.
    if (chiffres == 0 || points > 1 || t.size() > 40)
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString TexteReel(double valeur, int decimales) {
    return QString::number(valeur, 'f', decimales).replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {
constexpr double radiansParDegre = std::numbers::pi / 180.0;
}

// Two right triangles of half a degree each, with the distance turned into mm. At 57 cm: 2 × 570 ×
// tan(0.5°), about 9.95 mm.
double MmParDegre(double distanceCm) {
    return 2.0 * distanceCm * 10.0 * std::tan(0.5 * radiansParDegre);
}

// Inverse of MmParDegre: half the width over the distance in mm gives the tangent of half the
// angle. At 57 cm, 9.95 mm gives about 1 degree.
double DegresDeMm(double mm, double distanceCm) {
    return 2.0 * std::atan(mm / 2.0 / (distanceCm * 10.0)) / radiansParDegre;
}

// The range test relies on the drawing kinds being consecutive values from RayuresVerticales to
// Triangles. A kind inserted between them becomes measurable and also needs its entry in the table
// of NomDessin.
bool DessinMesurable(int typeDessin) {
    return typeDessin >= RayuresVerticales && typeDessin <= Triangles;
}

namespace {

bool Rayures(int typeDessin) {
    return typeDessin == RayuresVerticales || typeDessin == RayuresHorizontales;
}

QString NomDessin(int typeDessin) {
    static const char* const noms[] = {"Rayures", "Rayures",  "Carrés",   "Rectangles",
                                       "Cercles", "Ellipses", "Losanges", "Triangles"};
    // The range is tested before the table is indexed. Entry 0 belongs to kind 1, hence the - 1,
    // and both directions of stripes share one name.
    return DessinMesurable(typeDessin) ? QString::fromUtf8(noms[typeDessin - 1]) : QString();
}

} // namespace

std::optional<GeometrieTraces> GeometrieDessinee(int typeDessin, int tailleDessin,
                                                 int nombreDeTraces, const Surface& surface,
                                                 int contour) {
    if (!DessinMesurable(typeDessin) || tailleDessin < 1 || nombreDeTraces < 1 ||
        surface.largeur < 1)
        return std::nullopt;
    // The checked operations report a result that does not fit by throwing DepassementCalcul. It
    // is turned into an empty result here, so callers have a single failure case to handle.
    try {
        GeometrieTraces g;
        g.largeurPx = Tronque(tailleDessin * surface.echelle);
        const int n = nombreDeTraces, w = surface.largeur;
        if (Rayures(typeDessin)) {
            // The width holds n stripes and n - 1 gaps, all equal, so 2n - 1 spacings. For 1000
            // pixels and 50 stripes: 1000 / 99 gives 10, a step of 20. The division comes before
            // the doubling, so the step is even.
            g.periodePx = n == 1 ? 0 : Fois(2, Div(w, Moins(Fois(2, n), 1)));
        } else if (n > 1) {
            // The gap is negative when the figures do not fit side by side. Three figures of 40
            // pixels across 100 give (100 - 120) / 2 = -10, hence a step of 30, which
            // TracesSeChevauchent then finds smaller than the width.
            const int ecart = Div(Moins(w, Fois(n, g.largeurPx)), n - 1);
            g.periodePx = std::max(0, Plus(g.largeurPx, ecart));
        }
        // The outline is added after the step is known: it changes the width shown but not the
        // positions. A negative outline can leave no visible width, which counts as nothing drawn.
        g.largeurPx += contour;
        if (g.largeurPx < 1)
            return std::nullopt;
        return g;
    } catch (const DepassementCalcul&) {
        return std::nullopt;
    }
}

Mesures MesurerGeometrie(const GeometrieTraces& g, const Calibration& c) {
    Mesures m;
    m.largeurMm = g.largeurPx / c.pixelsParMm;
    // Without a period the three fields stay at 0, which also avoids dividing by zero. With 4
    // pixels per mm, a period of 20 pixels is 5 mm, or 2 c/cm.
    if (g.periodePx > 0) {
        m.periodeMm = g.periodePx / c.pixelsParMm;
        m.cyclesParCm = 10.0 / m.periodeMm;
        m.cyclesParDegre = 1.0 / DegresDeMm(m.periodeMm, c.distanceCm);
    }
    return m;
}

QString TexteMesures(int typeDessin, const GeometrieTraces& g, const Calibration& c,
                     bool surPapier) {
    const Mesures m = MesurerGeometrie(g, c);
    const QString lieu = surPapier ? QStringLiteral("sur papier") : QStringLiteral("à l'écran");
    if (g.periodePx <= 0)
        return QStringLiteral("%1 %2 : largeur %3 mm")
            .arg(NomDessin(typeDessin), lieu, TexteReel(m.largeurMm));
    QString texte = QStringLiteral("%1 %2 : période %3 mm, largeur %4 mm ; %5 c/cm")
                        .arg(NomDessin(typeDessin), lieu, TexteReel(m.periodeMm),
                             TexteReel(m.largeurMm), TexteReel(m.cyclesParCm));
    // The visual angle depends on a viewing distance, so it is given for the screen alone, along
    // with the distance it was computed for.
    if (!surPapier)
        texte += QStringLiteral(" ; %1 c/° à %2 cm")
                     .arg(TexteReel(m.cyclesParDegre), TexteReel(c.distanceCm, 0));
    if (TracesSeChevauchent(g))
        texte += Rayures(typeDessin)
                     ? QStringLiteral(" ; les rayures se chevauchent : l'image est d'une seule "
                                      "couleur")
                     : QStringLiteral(" ; les figures se chevauchent : elles ne sont plus "
                                      "séparées");
    return texte;
}

QString TextePiedDePage(int typeDessin, const GeometrieTraces& g, const Calibration& c) {
    const Mesures m = MesurerGeometrie(g, c);
    if (g.periodePx <= 0)
        return QStringLiteral("%1 : %2 mm").arg(NomDessin(typeDessin), TexteReel(m.largeurMm));
    return QStringLiteral("%1 : %2 mm (%3 c/cm), largeur %4 mm")
        .arg(NomDessin(typeDessin), TexteReel(m.periodeMm), TexteReel(m.cyclesParCm),
             TexteReel(m.largeurMm));
}

namespace {

// The description size whose drawn width (truncated after the scale) is nearest `cible`.
int TailleDeLargeur(double cible, double echelle) {
    const double t = cible / echelle;
    // The floor is only a first guess, since the drawn width is truncated again after scaling. For
    // a target of 11 at scale 3, size 3 draws 9 and size 4 draws 12, so 4 is kept.
    int meilleure = std::max(1, int(std::floor(t)));
    double ecart = std::abs(std::trunc(meilleure * echelle) - cible);
    // Both neighbours are fixed before the loop starts, so changing the best size inside it does
    // not shift the second trial. The strict comparison below leaves a tie with the earlier
    // candidate.
    for (const int essai : {meilleure + 1, meilleure - 1}) {
        if (essai < 1)
            continue;
        const double e = std::abs(std::trunc(essai * echelle) - cible);
        if (e < ecart) {
            ecart = e;
            meilleure = essai;
        }
    }
    return meilleure;
}

// The value of `unite` that a period of `periodePx` pixels draws on the calibration: half the
// period in mm, or the frequency.
double ValeurDePeriode(Unite unite, double periodePx, const Calibration& c) {
    // The period must be above zero, as the frequencies divide by it. With 4 pixels per mm, 2
    // pixels make 0.5 mm: 0.25 mm of stripe, or 20 c/cm.
    const double periodeMm = periodePx / c.pixelsParMm;
    switch (unite) {
    case Unite::Millimetres:
        return periodeMm / 2.0;
    case Unite::CyclesParCm:
        return 10.0 / periodeMm;
    case Unite::CyclesParDegre:
        return 1.0 / DegresDeMm(periodeMm, c.distanceCm);
    case Unite::Pixels:
        break;
    }
    return periodePx / 2.0;
}

// The finest value of `unite` a period of periodeMinimalePixels draws on the calibration.
double ValeurLaPlusFine(Unite unite, const Calibration& c) {
    return ValeurDePeriode(unite, periodeMinimalePixels, c);
}

} // namespace

namespace {

// Why a measure is refused before anything is computed (a kind without measures, a measure
// that is not positive), or empty.
QString RefusDeLaDemande(int typeDessin, const DemandeMesure& demande) {
    if (!DessinMesurable(typeDessin))
        return QStringLiteral("les mesures s'appliquent aux rayures et aux figures "
                              "(typeDessin 1 à 8), pas au motif ni au fond seul");
    // Written as a negation so that NaN is refused together with zero and negative values;
    // infinity needs the second test.
    if (!(demande.valeur > 0) || !std::isfinite(demande.valeur))
        return QStringLiteral("%1 %2 : la mesure doit être positive")
            .arg(TexteReel(demande.valeur), SymboleUnite(demande.unite));
    return {};
}

// Half the period asked for, in pixels of the surface (the width, for a size in mm).
double DemiPeriode(const DemandeMesure& demande, const Surface& surface) {
    const Calibration& c = surface.calibration;
    switch (demande.unite) {
    case Unite::Pixels:
        return demande.valeur * surface.echelle;
    case Unite::Millimetres:
        return demande.valeur * c.pixelsParMm;
    case Unite::CyclesParCm:
        // 10 mm over the frequency is the period in mm, then in pixels, then halved. 2 c/cm at 4
        // pixels per mm: 5 mm, 20 pixels, 10.
        return 10.0 / demande.valeur * c.pixelsParMm / 2.0;
    case Unite::CyclesParDegre:
        // The width of one degree is shared equally between its cycles, where MesurerGeometrie
        // takes the angle of the whole period. The two agree exactly at 1 c/°.
        return MmParDegre(c.distanceCm) / demande.valeur * c.pixelsParMm / 2.0;
    }
    return 0;
}

bool Frequence(Unite unite) {
    return unite == Unite::CyclesParCm || unite == Unite::CyclesParDegre;
}

// Why a period of 2 × demi pixels cannot be drawn on the surface (finer than 2 pixels, with
// the finest that can; too large for 32 bits), or empty.
QString RefusDeLaPeriode(const DemandeMesure& demande, const Surface& surface, double demi) {
    const QString unite = SymboleUnite(demande.unite);
    const Calibration& c = surface.calibration;
    // The small tolerance keeps a period of exactly 2 pixels from being refused because of
    // floating-point rounding.
    if (2.0 * demi < periodeMinimalePixels - 1e-9) {
        const QString ou =
            surface.papier ? QStringLiteral("sur cette page")
            : demande.unite == Unite::CyclesParDegre
                ? QStringLiteral("sur cet écran à %1 cm").arg(TexteReel(c.distanceCm, 0))
                : QStringLiteral("sur cet écran");
        // The bound is rounded to the drawable side, so that typing it back is accepted: down for
        // a frequency, up for a size. At 96 pixels per inch, 18.898 becomes 18,89 c/cm and 0.2646
        // becomes 0,27 mm. The 1e-6 stops a value already at two decimals from slipping by a
        // hundredth.
        const double fine = ValeurLaPlusFine(demande.unite, c);
        return QStringLiteral("%1 %2 est trop fin : une période doit faire au moins %3 pixels, "
                              "et le plus fin que l'on puisse dessiner %4 est %5 %2")
            .arg(TexteReel(demande.valeur), unite)
            .arg(periodeMinimalePixels)
            .arg(ou, Frequence(demande.unite) ? TexteReel(std::floor(fine * 100 + 1e-6) / 100)
                                              : TexteReel(std::ceil(fine * 100 - 1e-6) / 100));
    }
    // Half the period, even multiplied by a scale above 1, must fit a 32-bit int, because sizes
    // are converted to int later. A surface without width gets the same message.
    if (2.0 * demi > 2.0 * 2147483647.0 / std::max(1.0, surface.echelle) || surface.largeur < 1)
        return QStringLiteral("%1 %2 : mesure trop grande").arg(TexteReel(demande.valeur), unite);
    return {};
}

// The step of n stripes across w pixels: 2 s(n), with s(n) = w / (2n - 1).
double PasDesRayures(int w, std::int64_t n) {
    // The division is done on integers before the conversion to double, to match
    // GeometrieDessinee. It gives 0 once 2n - 1 exceeds w.
    return 2.0 * double(w / (2 * n - 1));
}

// The count of stripes whose step is nearest the period. For each spacing near half the
// period, the count that draws it (2n - 1 the largest odd number up to w / s), if any; and the
// count nearest by division.
std::int64_t NombreDeRayures(int w, double periode) {
    // Solves periode = 2w / (2n - 1) for n. Truncation can make this count miss: for 100 pixels
    // and a period of 14 it gives 8, which draws 12, while the loop below finds 7, which draws 14.
    std::int64_t meilleur = std::max<std::int64_t>(1, std::llround(w / periode + 0.5));
    const auto essayer = [&](std::int64_t n) {
        if (n >= 1 && PasDesRayures(w, n) >= periodeMinimalePixels &&
            std::abs(PasDesRayures(w, n) - periode) <
                std::abs(PasDesRayures(w, meilleur) - periode))
            meilleur = n;
    };
    const std::int64_t demiBas = std::int64_t(std::floor(periode / 2));
    // Spacings start at 1 so that w / e never divides by zero.
    for (std::int64_t e = std::max<std::int64_t>(1, demiBas - 1); e <= demiBas + 2; ++e) {
        std::int64_t m = w / e;
        // 2n - 1 is odd, so an even quotient is lowered by one. The spacing then drawn may differ
        // from e, which is why essayer compares the real step.
        if (m % 2 == 0)
            --m;
        if (m >= 1)
            essayer((m + 1) / 2);
    }
    return meilleur;
}

// The count of figures d pixels wide whose step d + (w - n d) / (n - 1) is nearest the period.
std::int64_t NombreDeFigures(int w, std::int64_t d, double periode) {
    // Same truncated gap as in GeometrieDessinee. n must be at least 2, which both the first guess
    // and the loop ensure.
    const auto pas = [w, d](std::int64_t n) {
        return double(d + (w - n * d) / (n - 1));
    };
    // Solves (w - d) / (n - 1) = periode for n, then tries two counts on each side because the gap
    // is truncated. For w = 1000, d = 10 and a period of 20, the guess 51 draws 19, while 49 and
    // 50 draw 20; 49 is met first and kept.
    const std::int64_t n0 = std::max<std::int64_t>(2, std::llround((w - d) / periode + 1));
    std::int64_t meilleur = n0;
    for (std::int64_t n = std::max<std::int64_t>(2, n0 - 2); n <= n0 + 2; ++n)
        if (std::abs(pas(n) - periode) < std::abs(pas(meilleur) - periode))
            meilleur = n;
    return meilleur;
}

// A value of `unite` rounded to two decimals towards the side that can be drawn: `versLeHaut`
// for a lower bound.
QString TexteBorne(double valeur, bool versLeHaut) {
    return TexteReel(versLeHaut ? std::ceil(valeur * 100 - 1e-6) / 100
                                : std::floor(valeur * 100 + 1e-6) / 100);
}

// Why stripes whose count is deduced cannot be as wide as their gaps: the outline alone, with
// the narrowest fill, is wider than half the period asked. Names the finest value that can.
QString RefusDuContour(const DemandeMesure& demande, const Surface& surface) {
    const QString unite = SymboleUnite(demande.unite);
    // The narrowest stripe is one pixel of fill plus the outline, and the gap must be as wide. An
    // outline of 4 gives 2 × 5 = 10 pixels; a negative one falls back to the minimum period.
    const double periodeMin = std::max<double>(periodeMinimalePixels, 2.0 * (1 + demande.contour));
    const double fine = ValeurDePeriode(demande.unite, periodeMin, surface.calibration);
    return QStringLiteral("%1 %2 : avec ce contour de %3 pixels de plus que le remplissage, les "
                          "rayures se chevaucheraient ; le plus fin que l'on puisse dessiner "
                          "ainsi est %4 %2 (ou prendre la plume 0)")
        .arg(TexteReel(demande.valeur), unite)
        .arg(demande.contour)
        .arg(TexteBorne(fine, !Frequence(demande.unite)));
}

// Why a request whose count is kept would draw overlapping stripes or figures, with the largest
// width (in mm) or the lowest frequency that does not: the largest size below the one found,
// by bisection, since the overlap only grows with the size.
QString RefusDuChevauchement(int typeDessin, const DemandeMesure& demande, const Surface& surface,
                             const ReglageMesure& r) {
    const auto seChevauchent = [&](int taille) {
        const auto g =
            GeometrieDessinee(typeDessin, taille, r.nombreDeTraces, surface, demande.contour);
        // A size that yields no geometry counts as overlapping, so the bisection does not keep it
        // as a usable one.
        return !g || TracesSeChevauchent(*g);
    };
    int bas = 0, haut = r.tailleDessin; // seChevauchent(haut); bas is the last size that does not
    // Stops when the two bounds are neighbours. The initial 0 is not a size: it is not tested, and
    // finding it still there means no smaller size was retained.
    while (haut - bas > 1) {
        const int milieu = bas + (haut - bas) / 2;
        (seChevauchent(milieu) ? haut : bas) = milieu;
    }
    const QString unite = SymboleUnite(demande.unite);
    const QString quoi =
        Rayures(typeDessin) ? QStringLiteral("les rayures") : QStringLiteral("les figures");
    const QString debut = QStringLiteral("%1 %2 : %3 se chevaucheraient avec %4 tracés")
                              .arg(TexteReel(demande.valeur), unite, quoi)
                              .arg(r.nombreDeTraces);
    const auto g =
        bas > 0 ? GeometrieDessinee(typeDessin, bas, r.nombreDeTraces, surface, demande.contour)
                : std::nullopt;
    if (!g)
        return debut + QStringLiteral(" ; prendre moins de tracés");
    const Calibration& c = surface.calibration;
    if (!Frequence(demande.unite))
        return debut + QStringLiteral(" ; la plus grande largeur sans chevauchement est %1 mm")
                           .arg(TexteBorne(g->largeurPx / c.pixelsParMm, false));
    // A request makes the width half the period, so the period matching this width is twice it.
    // The frequency is rounded up, since a lower one would ask for wider shapes.
    return debut +
           QStringLiteral(" ; la plus basse fréquence sans chevauchement est %1 %2")
               .arg(TexteBorne(ValeurDePeriode(demande.unite, 2.0 * g->largeurPx, c), true), unite);
}

} // namespace

std::optional<ReglageMesure> ConvertirDemande(int typeDessin, const DemandeMesure& demande,
                                              const Surface& surface, QString& erreur) {
    const QString unite = SymboleUnite(demande.unite);
    if (QString refus = RefusDeLaDemande(typeDessin, demande); !refus.isEmpty()) {
        erreur = refus;
        return std::nullopt;
    }
    // The request has to be checked first: DemiPeriode divides by the value asked when it is a
    // frequency.
    const double demi = DemiPeriode(demande, surface);
    if (QString refus = RefusDeLaPeriode(demande, surface, demi); !refus.isEmpty()) {
        erreur = refus;
        return std::nullopt;
    }
    const double periode = 2.0 * demi;
    const int w = surface.largeur;
    ReglageMesure r;
    r.nombreDeTraces = demande.nombreDeTraces;
    double largeurCible = demi;
    // A figure width alone says nothing about the spacing, so figures asked in mm or pixels keep
    // the count of the request even when nombreDonne is false.
    const bool deduire = !demande.nombreDonne && (Rayures(typeDessin) || Frequence(demande.unite));
    if (deduire && Rayures(typeDessin)) {
        const std::int64_t meilleur = NombreDeRayures(w, periode);
        r.nombreDeTraces = int(std::min<std::int64_t>(meilleur, 2147483647));
        // Uses the step really drawn instead of the one asked, so stripe and gap stay equal after
        // the count has been rounded.
        largeurCible = PasDesRayures(w, meilleur) / 2.0; // stripes as wide as the gaps
    }
    // The size drawn makes up for what the outline adds to the width shown.
    if (deduire && Rayures(typeDessin) && largeurCible - demande.contour < 1.0) {
        erreur = RefusDuContour(demande, surface);
        return std::nullopt;
    }
    // GeometrieDessinee adds the outline back: at scale 1, a target of 7 with an outline of 1
    // gives a fill of 6, shown as 7.
    r.tailleDessin = TailleDeLargeur(largeurCible - demande.contour, surface.echelle);
    // Figures get their count after their size, the reverse of stripes, because their step depends
    // on the width. That width is taken without the outline, as in GeometrieDessinee.
    if (deduire && !Rayures(typeDessin)) {
        const std::int64_t d = std::int64_t(std::trunc(r.tailleDessin * surface.echelle));
        r.nombreDeTraces = int(std::min<std::int64_t>(NombreDeFigures(w, d, periode), 2147483647));
    }
    // The chosen values are measured back through the ordinary geometry, so the overlap test and
    // the returned geometry describe whole pixels, not the ideal request.
    const auto g =
        GeometrieDessinee(typeDessin, r.tailleDessin, r.nombreDeTraces, surface, demande.contour);
    if (!g) {
        erreur = QStringLiteral("%1 %2 : rien ne serait dessiné avec %3 tracés")
                     .arg(TexteReel(demande.valeur), unite)
                     .arg(r.nombreDeTraces);
        return std::nullopt;
    }
    if (TracesSeChevauchent(*g)) {
        erreur = RefusDuChevauchement(typeDessin, demande, surface, r);
        return std::nullopt;
    }
    r.geometrie = *g;
    return r;
}

double PixelsParMmDeTaille(int largeurPixels, double largeurMm) {
    if (largeurPixels > 0 && largeurMm > 0) {
        const double p = largeurPixels / largeurMm;
        // 1920 pixels over 508 mm give about 3.78 and are kept; over 10 mm they give 192, above
        // the maximum, and the default is returned.
        if (p >= pixelsParMmMin && p <= pixelsParMmMax)
            return p;
    }
    return pixelsParMmParDefaut;
}

int EffetContour(const DescriptionDessin& d, bool surPapier) {
    const Couleur fond = surPapier ? d.couleur1 : CouleurDeFond(d);
    int largeurPlume = d.largeurDePlume;
    // A pen of 4 on a page 4800 pixels wide with a preview of 800 gives 4 × 6 / 3 = 8 pixels. The
    // result is truncated, and the max below raises a 0 to one pixel.
    if (surPapier && d.largeurPageApercu > 0)
        largeurPlume = int(d.largeurDePlume * (double(d.largeurPage) / d.largeurPageApercu) /
                           3.0); // the page's pen, as the page renderer computes it
    const int largeur = std::max(1, largeurPlume); // 0 and 1 draw a one-pixel line
    // A pen of 0 takes the background's colour, so the comparison below makes its effect negative.
    const Couleur plume =
        d.largeurDePlume == 0 ? fond : (d.plumeNoire ? Couleur(0x000000) : Couleur(0xFFFFFF));
    // The mask compares the low 24 bits only, so a difference in the top byte does not make two
    // colours differ.
    return (plume & 0xFFFFFF) == (fond & 0xFFFFFF) ? -largeur : largeur;
}

bool TracesSeChevauchent(const GeometrieTraces& g) {
    // Equality counts as an overlap, since no background is left between neighbours. A step of 0
    // means a single shape, which has none to meet.
    return g.periodePx > 0 && g.largeurPx >= g.periodePx;
}

Surface SurfacePage(const DescriptionDessin& d, double distanceCm) {
    return {.largeur = d.largeurPage,
            .echelle = d.largeurPageApercu > 0 ? double(d.largeurPage) / d.largeurPageApercu : 1.0,
            .calibration = {d.resolutionImprimante > 0 ? d.resolutionImprimante / 25.4
                                                       : pixelsParMmParDefaut,
                            distanceCm},
            .papier = true};
}

int TailleDessinSurPage(const DescriptionDessin& d, double echelle) {
    // The stored page size holds only while the two description sizes are equal; once tailleDessin
    // differs from tailleDessinSource, the size is scaled from it again.
    if (d.tailleDessinPage > 0 && d.tailleDessin == d.tailleDessinSource)
        return d.tailleDessinPage;
    return Tronque(d.tailleDessin * echelle);
}

std::optional<GeometrieTraces> GeometrieSurPage(const DescriptionDessin& d, const Surface& page) {
    Surface pixels = page;
    // TailleDessinSurPage already returns page pixels, so the scale goes back to 1 on a copy;
    // keeping it would apply it twice.
    pixels.echelle = 1.0;
    // The size is computed as an argument, outside the try of GeometrieDessinee, so its overflow
    // has to be caught here.
    try {
        return GeometrieDessinee(d.typeDessin, TailleDessinSurPage(d, page.echelle),
                                 d.nombreDeTraces, pixels, EffetContour(d, true));
    } catch (const DepassementCalcul&) {
        return std::nullopt;
    }
}

QString PiedDePage(const DescriptionDessin& d) {
    if (d.largeurPage <= 0 || d.resolutionImprimante <= 0 || d.largeurPageApercu <= 0)
        return {};
    // The distance has no effect on the footer, which shows no visual angle, so the default will
    // do.
    const Surface page = SurfacePage(d, distanceParDefautCm);
    const auto g = GeometrieSurPage(d, page);
    return g ? TextePiedDePage(d.typeDessin, *g, page.calibration) : QString();
}
