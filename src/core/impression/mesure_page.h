#pragma once

#include "core/dessin/description_dessin.h"
#include "core/mesures/mesures.h"

#include <QString>

#include <optional>

// A measure asked on the printed page of `description`, whose page values are set
// (largeurPage, resolutionImprimante and the print preview's largeurPageApercu): ConvertirDemande
// on its SurfacePage counted in the page's own pixels, so that the size drawn on paper is within
// one printer pixel of the size asked rather than a whole pixel of the preview. On success the
// result's geometry is in the page's pixels and the description takes nombreDeTraces,
// tailleDessinPage (that size), and tailleDessin = tailleDessinSource = the size in preview
// pixels, rounded, at least 1 (what the size field shows). Refused as ConvertirDemande, nothing
// changed.
[[nodiscard]] std::optional<ReglageMesure> AppliquerMesurePage(DescriptionDessin& description,
                                                               const DemandeMesure& demande,
                                                               double distanceCm, QString& erreur);
