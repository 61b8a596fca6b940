/*
 * Prints single pages through one QPrinter, set up at construction for a real printer or for PDF
 * output. LirePage reports the page geometry without starting a job. ImprimerPage measures the
 * page, opens the job, paints, adds the footer if asked and closes, and it turns each failure into
 * a Resultat with a message.
 */
#include "picture/imprimante.h"

#include "core/mesures/mesures.h"

#include <QPainter>
#include <QPrinterInfo>

namespace {
bool AucuneImprimante() {
    return QPrinterInfo::availablePrinterNames().isEmpty();
}
} // namespace

Imprimante::Imprimante()
    : Imprimante(AucuneImprimante()) {}

Imprimante::Imprimante(bool versPdf)
    : versPdf_(versPdf) {
    if (versPdf_) {
        const PageImprimante page = PagePdf();
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setResolution(page.resolution);
        printer_.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    } else {
        printer_.setPageOrientation(QPageLayout::Landscape);
    }
}

Imprimante::~Imprimante() = default;

std::optional<PageImprimante> Imprimante::LirePage() {
    if (versPdf_)
        return PagePdf();
    if (!printer_.isValid())
        return std::nullopt;
    return PageImprimante{printer_.width(), printer_.height(), printer_.resolution()};
}

Resultat Imprimante::ImprimerPage(DescriptionDessin& description, int typeDessin, bool piedDePage) {
    // The output file name is empty when the job goes to a real printer, so messages then name the
    // printer instead.
    const QString nom =
        printer_.outputFileName().isEmpty() ? printer_.printerName() : printer_.outputFileName();
    // Read again here because the print dialog may have changed the printer's settings since
    // LirePage was called.
    const PageImprimante page{printer_.width(), printer_.height(), printer_.resolution()};
    const auto rien = [&nom](const QString& raison) {
        return Resultat{
            .ok = false,
            .message = QStringLiteral("Rien n'a été imprimé sur « %1 » : %2").arg(nom, raison)};
    };
    // Whatever stops the page is found before the job opens, so no blank page comes out.
    const MesurePage mesure = MesurerPage(description, typeDessin, page);
    if (!mesure.resultat)
        return rien(mesure.resultat.message);
    QPainter peintre;
    if (!peintre.begin(&printer_))
        return {.ok = false,
                .message =
                    QStringLiteral("L'impression sur « %1 » n'a pas pu commencer.").arg(nom)};
    if (const Resultat r = PeindrePage(peintre, description, typeDessin, page, mesure.dense); !r) {
        // The abort has to come before end(): ending a live job normally would send out the partly
        // drawn page.
        printer_.abort();
        peintre.end();
        return rien(r.message);
    }
    if (piedDePage)
        PeindrePiedDePage(peintre, page, PiedDePage(description));
    // The job is only completed here, so a failure can still show up after all the drawing has
    // succeeded.
    if (!peintre.end())
        return {.ok = false,
                .message =
                    QStringLiteral("L'impression sur « %1 » n'a pas pu se terminer.").arg(nom)};
    return {};
}
