/*
 * Turns the measure asked for on the command line into drawing sizes, plans the contrast ladder as
 * a series and gathers the footers of PDF pages. AppliquerMesures measures a PDF on its prepared
 * page and a picture file on a calibrated screen surface, then updates the description in
 * `options`. PlanifierEchelle copies that description for each step, so the measures must be
 * applied before it.
 */
#include "cli/mesures_images.h"

#include "core/impression/mesure_page.h"
#include "core/impression/rendu_page.h"

#include <QFileInfo>

// Must agree with the test in main, or sizes would be worked out for one medium and drawn on the
// other.
bool SortiePdf(const OptionsImages& options) {
    return options.sortie.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

// Without a unit it succeeds and changes nothing. After false, the pen width may already be zero,
// so the caller must give up the drawing.
bool AppliquerMesures(OptionsImages& options, const ReglagesMesures& stockes,
                      double pixelsParMmEcran, QStringList& lignes, QString& erreur) {
    if (!options.unite)
        return true;
    const double distance = options.distanceCm.value_or(stockes.Distance(QString()));
    DescriptionDessin& d = options.description;
    if (options.echelleContraste) // the ladder's outline, which the sizes make up for
        d.largeurDePlume = 0;
    Surface surface;
    std::optional<ReglageMesure> r;
    QString raison;
    if (SortiePdf(options)) {
        // Prepared on a copy: only the sizes go back into `d`, and EcrireSeriePdf prepares each
        // page again.
        DescriptionDessin page = d;
        if (!PreparerPagePdf(page)) {
            erreur = QStringLiteral("la page du PDF n'a pas d'aperçu, aucune mesure possible");
            return false;
        }
        surface = SurfacePage(page, distance);
        // Counted in the page's own pixels, not the preview's.
        r = AppliquerMesurePage(page,
                                DemandeMesure{*options.unite, options.tailleMesuree,
                                              d.nombreDeTraces, options.nombreDonne,
                                              EffetContour(page, true)},
                                distance, raison);
        if (r) {
            d.tailleDessin = page.tailleDessin;
            d.tailleDessinPage = page.tailleDessinPage;
            d.tailleDessinSource = page.tailleDessinSource;
        }
    } else {
        // The calibration given wins over the stored one, which wins over the screen's.
        surface = {.largeur = d.LargeurEcran,
                   .echelle = 1.0,
                   .calibration = {options.pixelsParMm.value_or(
                                       stockes.pixelsParMm.value_or(pixelsParMmEcran)),
                                   distance},
                   .papier = false};
        r = ConvertirDemande(d.typeDessin,
                             DemandeMesure{*options.unite, options.tailleMesuree, d.nombreDeTraces,
                                           options.nombreDonne, EffetContour(d, false)},
                             surface, raison);
        if (r)
            d.tailleDessin = r->tailleDessin;
    }
    if (!r) {
        erreur = QStringLiteral("tailleDessin : %1").arg(raison);
        return false;
    }
    d.nombreDeTraces = r->nombreDeTraces;
    lignes << QStringLiteral("demandé %1 %2 ; dessiné (tailleDessin %3, nombreDeTraces %4) : %5")
                  .arg(TexteReel(options.tailleMesuree), SymboleUnite(*options.unite))
                  .arg(d.tailleDessin)
                  .arg(r->nombreDeTraces)
                  .arg(TexteMesures(d.typeDessin, r->geometrie, surface.calibration,
                                    surface.papier));
    return true;
}

std::optional<PlanSerie> PlanifierEchelle(const OptionsImages& options, QStringList& lignes,
                                          QString& erreur) {
    const QList<MarcheContraste> marches = MarchesDeLEchelle(*options.echelleContraste);
    PlanSerie plan;
    QStringList refus;
    for (const MarcheContraste& m : marches) {
        lignes << TexteMarche(m);
        if (!m.refus.isEmpty()) {
            refus << QString::number(m.rang);
            // Goes on after a refusal so that the error names every refused step: 2 and 5 give
            // "marches 2, 5 refusées".
            continue;
        }
        DescriptionDessin d = options.description;
        AppliquerMarche(d, m, options.echelleContraste->gris);
        plan.images.append(d);
    }
    if (!refus.isEmpty()) {
        erreur = QStringLiteral("echelleContraste : marche%1 %2 refusée%1, aucun fichier écrit")
                     .arg(refus.size() > 1 ? QStringLiteral("s") : QString(),
                          refus.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    // Needs the final count: 4 steps from `premier` 5 take the numbers 5 to 8.
    erreur = RefusNumerotation(options.premier, plan.images.size());
    if (!erreur.isEmpty())
        return std::nullopt;
    const QFileInfo sortie(options.sortie);
    // "essais/echelle.bmp" gives the folder "essais/" and the prefix "echelle"; a bare
    // "echelle.bmp" gives an empty folder, which main replaces with ".".
    plan.dossier = options.sortie.left(options.sortie.size() - sortie.fileName().size());
    plan.prefixe = sortie.completeBaseName();
    plan.bitmap = sortie.suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
    return plan;
}

// One footer per page, in page order; EcrireSeriePdf calls it once the pages are prepared.
QStringList PiedsDePagePdf(const QList<DescriptionDessin>& pages) {
    QStringList pieds;
    for (const DescriptionDessin& d : pages)
        pieds << PiedDePage(d);
    return pieds;
}
