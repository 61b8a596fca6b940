/*
 * Weighs a series before it is written and words its announcement or refusal. EstimerSerie fills a
 * TailleSerie from the plan; AnnonceSerie and RefusGrandeSerie only read that result, so it must
 * run first. Both texts come back empty when there is nothing to say.
 */
#include "cli/taille_serie.h"

#include "core/dessin/rendu_ecran.h"
#include "core/fichiers/ecriture_image.h"
#include "core/mesures/mesures.h"

namespace {

// A 24-bit BMP of `taille`: its headers and its rows padded to four bytes.
std::int64_t OctetsBmp(QSize taille) {
    // Rounds up to a multiple of four: 5 pixels take 15 bytes, stored as 16. The cast comes before
    // the product, which therefore cannot overflow an int.
    const std::int64_t ligne = (std::int64_t(taille.width()) * 3 + 3) / 4 * 4;
    return 54 + ligne * std::max(taille.height(), 0);
}

bool AAnnoncer(const TailleSerie& t) {
    return t.fichiers >= fichiersAnnonces || t.octets >= octetsAnnonces;
}

// "environ 915 Mo", "environ 2,5 Mo", "moins de 0,1 Mo".
QString TexteMo(std::int64_t octets) {
    const double mo = double(octets) / 1e6;
    if (mo < 0.1)
        return QStringLiteral("moins de 0,1 Mo");
    return QStringLiteral("environ %1 Mo")
        .arg(mo < 10 ? TexteReel(mo, 1) : QString::number(qRound64(mo)));
}

} // namespace

TailleSerie EstimerSerie(const PlanSerie& plan, int qualiteJpeg) {
    TailleSerie taille;
    taille.fichiers = plan.images.size();
    for (const DescriptionDessin& d : plan.images)
        taille.octets += OctetsBmp(TailleRendu(d));
    // The bitmap total decides whether a JPEG is worth encoding; an empty plan must leave before
    // first() is called.
    if (plan.bitmap || plan.images.isEmpty() || !AAnnoncer(taille))
        return taille;
    DescriptionDessin premiere = plan.images.first();
    const QImage image = DessinerImage(premiere, premiere.typeDessin);
    if (image.isNull())
        return taille; // the series says why when it comes to that picture
    if (std::optional<QByteArray> jpeg = EncoderJpeg(image, qualiteJpeg)) {
        // The size is read before the bytes are moved out. A first JPEG of 2,000,000 bytes in a
        // series of 300 gives 600,000,000.
        taille.octets = std::int64_t(jpeg->size()) * taille.fichiers;
        taille.premiere = std::move(*jpeg);
    }
    return taille;
}

QString AnnonceSerie(const TailleSerie& taille, const PlanSerie& plan) {
    if (!AAnnoncer(taille))
        return {};
    return QStringLiteral("série de %1 fichiers, %2, dans %3")
        .arg(taille.fichiers)
        .arg(TexteMo(taille.octets), plan.dossier.isEmpty() ? QStringLiteral(".") : plan.dossier);
}

QString RefusGrandeSerie(const TailleSerie& taille, bool accepter) {
    // Both bounds are inclusive: 500 files pass, 501 need `accepter`.
    if (accepter || (taille.fichiers <= fichiersMax && taille.octets <= octetsMax))
        return {};
    return QStringLiteral("série de %1 fichiers, %2 : au-delà de %3 fichiers ou de "
                          "%4 Mo, ajouter --accepterGrandeSerie pour l'écrire ; aucun fichier "
                          "écrit")
        .arg(taille.fichiers)
        .arg(TexteMo(taille.octets))
        .arg(fichiersMax)
        .arg(octetsMax / 1'000'000);
}
