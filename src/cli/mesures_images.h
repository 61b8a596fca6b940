#pragma once

#include "cli/options_images.h"
#include "cli/serie_images.h"
#include "core/reglages/reglages.h"

#include <QList>
#include <QStringList>

#include <optional>

// True when the output is a PDF: measures are then taken on the paper of its pages.
[[nodiscard]] bool SortiePdf(const OptionsImages& options);

// With --unite, turns the measure of --tailleDessin into the pixel values of tailleDessin and
// nombreDeTraces, on the surface of the output: the PDF page at 600 pixels per inch, or a
// screen of --pixelsParMm (else `stockes`' calibration, else `pixelsParMmEcran`) seen at
// --distance (else `stockes`' distance for all pupils). `lignes` receives what was asked and
// what is drawn, in French. False, with a French line in `erreur`, when the request is refused.
// Without --unite, nothing changes and true comes back.
[[nodiscard]] bool AppliquerMesures(OptionsImages& options, const ReglagesMesures& stockes,
                                    double pixelsParMmEcran, QStringList& lignes, QString& erreur);

// The pictures of --echelleContraste: the description once per step, couleur1 the step's dark
// colour, couleur2 its light one and couleur3 the grey, named like a series (PREFIXE1 ...).
// `lignes` receives each step's line. Empty, with every refused step in `erreur`, when a step
// cannot be drawn: nothing is written then.
[[nodiscard]] std::optional<PlanSerie> PlanifierEchelle(const OptionsImages& options,
                                                        QStringList& lignes, QString& erreur);

// The footer line of each PDF page (prepared by PreparerPagePdf): its measures on paper, or
// an empty line for a drawing without measures.
[[nodiscard]] QStringList PiedsDePagePdf(const QList<DescriptionDessin>& pages);
