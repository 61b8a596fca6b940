/*
 * Converts a requested measure in page pixels, then derives the preview's size from the result.
 */
#include "core/impression/mesure_page.h"

#include <algorithm>
#include <cmath>

std::optional<ReglageMesure> AppliquerMesurePage(DescriptionDessin& d, const DemandeMesure& demande,
                                                 double distanceCm, QString& erreur) {
    Surface page = SurfacePage(d, distanceCm);
    // Kept for the way back to preview pixels, as the conversion runs at scale 1.
    const double echelle = page.echelle;
    page.echelle = 1.0;
    std::optional<ReglageMesure> r = ConvertirDemande(d.typeDessin, demande, page, erreur);
    if (!r)
        return r;
    d.nombreDeTraces = r->nombreDeTraces;
    d.tailleDessinPage = r->tailleDessin;
    // At a scale of 14, 700 page pixels give 50, and 3 give 1 rather than 0.
    d.tailleDessin = std::max(1, int(std::lround(r->tailleDessin / echelle)));
    d.tailleDessinSource = d.tailleDessin;
    return r;
}
