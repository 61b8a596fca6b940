#pragma once

#include "core/commun/resultat.h"
#include "core/dessin/description_dessin.h"
#include "core/impression/rendu_page.h"

#include <QPrinter>

#include <optional>

// The program's own printer: the system's default printer at high resolution, put in landscape
// on this object alone (the system's printer settings are never changed, so nothing needs
// restoring at the end), or, on a machine without any printer, a PDF file A4 landscape.
// Its page is read without opening a job: no blank page comes out.
class Imprimante {
public:
    // Without `versPdf`, the system's default printer when there is one, else PDF.
    Imprimante();
    // Forced: true for the PDF file, false for the system's default printer (which may not
    // exist: its page then cannot be read).
    explicit Imprimante(bool versPdf);
    virtual ~Imprimante();
    Imprimante(const Imprimante&) = delete;
    Imprimante& operator=(const Imprimante&) = delete;

    // The printable page in device pixels and its resolution, from the printer's settings as
    // they stand; PagePdf() in PDF mode; nothing when the printer is not valid.
    virtual std::optional<PageImprimante> LirePage();

    // True when the pages go to a PDF file the user names, not to a printer.
    bool VersPdf() const { return versPdf_; }

    // The printer that the print dialog sets up and the job draws on.
    QPrinter& printer() { return printer_; }

    // One print job on the printer: the page of `typeDessin` drawn by PeindrePage at the page
    // size and resolution the printer has now (written into the description), as vectors (or
    // one raster for a page past elementsPageVectorielleMax items). Fails, with a French
    // message naming the printer, when the page cannot be drawn (nothing is sent then) or the
    // job cannot be opened.
    // With `piedDePage`, the page states its measures in a footer (PiedDePage).
    [[nodiscard]] Resultat ImprimerPage(DescriptionDessin& description, int typeDessin,
                                        bool piedDePage = false);

private:
    QPrinter printer_{QPrinter::HighResolution};
    bool versPdf_ = false;
};
