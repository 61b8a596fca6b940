// The drawing window's printing: print preview, the print job and the PDF page.
#include "picture/fenetre_dessin.h"

#include "controls/dialogues.h"
#include "core/atelier/atelier_images.h"
#include "core/impression/rendu_page.h"
#include "core/mesures/mesures.h"
#include "core/reglages/reglages.h"
#include "picture/imprimante.h"
#include "picture/zone_apercu.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QSize>

Imprimante& TForm2::ObtenirImprimante() {
    // Made on first use: finding the system's printers can take a moment.
    if (!imprimante_) {
        imprimantePropre_ = std::make_unique<Imprimante>();
        imprimante_ = imprimantePropre_.get();
    }
    return *imprimante_;
}

void TForm2::AfficherApercuImpression() {
    // The reduced page needs a picture area to go into; the page itself may be fine.
    const QSize zone = zoneApercu_->size();
    if (zone.width() <= 0 || zone.height() <= 0) {
        dialogues_.Avertissement(
            this, QStringLiteral("Aperçu impression impossible : la zone de l'image n'a pas de "
                                 "place (%1 × %2 pixels). Élargissez la fenêtre.")
                      .arg(zone.width())
                      .arg(zone.height()));
        return;
    }
    description_.largeurZoneApercu = zone.width();
    description_.hauteurZoneApercu = zone.height();
    // The page is read from the printer's settings without opening a job, so no blank page
    // comes out and the user need not be warned.
    const bool premier = atelier_.CompterApercuImpression() == 1;
    if (premier || description_.largeurPage <= 0 || description_.hauteurPage <= 0)
        LireImprimante(description_, ObtenirImprimante().LirePage(), logicalDpiX());
    if (!CalculerApercuPage(description_)) {
        dialogues_.Avertissement(
            this, QStringLiteral("Aperçu impression impossible : la page de l'imprimante "
                                 "(%1 × %2 pixels) n'a pas pu être lue. Vérifiez l'imprimante "
                                 "par défaut du système.")
                      .arg(description_.largeurPage)
                      .arg(description_.hauteurPage));
        return;
    }
    BasculerApercuImpression(true);
    RafraichirApercu();
}

void TForm2::BasculerApercuImpression(bool on) {
    boutonImprimer_->setVisible(on);
    boutonAnnulerImpression_->setVisible(on);
    casePiedDePage_->setVisible(on);
    boutonEnregistrer_->setVisible(!on);
    actionEnregistrerImage_->setEnabled(!on); // the save command follows its button
    description_.apercuImpression = on;
    menuParametres_->setEnabled(!on);
    if (!on)
        RafraichirApercu();
}

void TForm2::Imprimer() {
    // A field that does not read keeps the preview, so that it can be mended and printed.
    if (!LireParametresDessin())
        return;
    ImprimerDessin();
    BasculerApercuImpression(false);
}

void TForm2::ImprimerDepuisMenu() {
    if (description_.apercuImpression)
        Imprimer();
    else
        AfficherApercuImpression();
}

void TForm2::ImprimerDessin() {
    // What the fields show is printed, as the preview draws it; a field that does not read
    // prints nothing (its message has been shown).
    if (!LireParametresDessin())
        return;
    Imprimante& imprimante = ObtenirImprimante();
    if (imprimante.VersPdf()) {
        ImprimerVersPdf();
        return;
    }
    if (!dialogues_.ConfirmerImpression(this, imprimante.printer()))
        return;
    if (const Resultat r = imprimante.ImprimerPage(description_, description_.typeDessin,
                                                   reglages_.mesures.piedDePage);
        !r)
        dialogues_.Erreur(this, r.message);
    else if (const QPrinter& p = imprimante.printer(); p.outputFileName().isEmpty())
        EcrireLigneEtat(QStringLiteral("Page envoyée à l'imprimante : ") + p.printerName());
    else
        EcrireLigneEtat(QStringLiteral("Page enregistrée : ") +
                        QDir::toNativeSeparators(p.outputFileName()));
}

// No printer on this machine: the page goes to a PDF file, A4 landscape, named by the user in
// the pictures folder and written whole or not at all.
void TForm2::ImprimerVersPdf() {
    OptionsFichier options;
    options.titre = QStringLiteral("Enregistrer la page à imprimer (PDF)");
    options.dossierInitial = reglages_.CheminDesFichiers;
    options.nomFichier =
        (prefixeCourant_.isEmpty() ? QStringLiteral("Vistrelle") : prefixeCourant_) +
        QStringLiteral(".pdf");
    options.filtre = QStringLiteral("PDF (*.pdf)");
    options.doitExister = false;
    QString chemin = dialogues_.EnregistrerFichier(this, options);
    if (chemin.isEmpty())
        return;
    if (!chemin.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        chemin += QStringLiteral(".pdf");
    // A measured page asks to be printed at true size; the footer states its scale.
    OptionsPdf pdf;
    pdf.echelleReelle = mesureDemandee_;
    if (reglages_.mesures.piedDePage) {
        DescriptionDessin page = description_;
        LireImprimante(page, PagePdf(), page.resolutionEcran); // the preview's scale stays
        pdf.piedsDePage = {PiedDePage(page)};
    }
    Q_EMIT ecritureCommencee(chemin);
    if (const Resultat r = EcrirePdf(chemin, {description_}, pdf); !r)
        dialogues_.Erreur(this, r.message);
    else
        EcrireLigneEtat(QStringLiteral("Page enregistrée en PDF : ") +
                        QDir::toNativeSeparators(chemin));
}
