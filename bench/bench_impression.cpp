// Speed of printing: the page drawn as vectors on a PDF page (A4 at 600 pixels per inch, the
// page of the command-line tool and of printing without a printer), the first page of a file
// apart from the pages after it; a dense page, drawn as the page raster; the raster page
// itself, into one 7016 × 4961 raster; a whole print job from the print dialog's OK to the
// job handed to Qt; and the drawing window's refresh in print preview at the reduced page of
// 501 × 354. Run under the offscreen platform, from build/bench.
#include "application_bench.h"
#include "controls/dialogues.h"
#include "controls/radio_group.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/impression/rendu_page.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_muets.h"
#include "picture/fenetre_dessin.h"
#include "picture/imprimante.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {
// A 10 × 10 grid of circles, a 7 × 7 grid of glyphs, or (kind 0) 250 × 178 circles of 14
// pixels, past the ceiling of a vector page, on the A4 page at 600 ppi, with the print
// preview of the drawing window at its design size (r = 14).
DescriptionDessin PageA4(int genre) {
    DescriptionDessin d;
    d.typeDessin = genre == MotifGlyphe ? MotifGlyphe : Cercles;
    d.nombreDeTraces = genre == 0 ? 250 : 10;
    d.tailleDessin = genre == 0 ? 1 : 30;
    d.largeurDePlume = genre == 0 ? 1 : 2;
    d.nombreDeMotifs = 7;
    d.tailleFonte = 40;
    d.lettre = 'o';
    d.NomFonte = QStringLiteral("DejaVu Sans");
    d.couleur1 = 0xFFFFFF;
    d.couleur2 = 0x0000FF;
    (void)PreparerPagePdf(d);
    return d;
}

std::string NomGenre(int genre) {
    return genre == MotifGlyphe ? "7x7 glyphes" : genre == 0 ? "page dense" : "10x10 cercles";
}

// One page into a PDF held in memory. range(1) 1: the first page of a new file each time (its
// writer made, its font embedded); 0: the pages after it, on a running file.
void DessinerPagePdf(benchmark::State& etat) {
    DemarrerApplication();
    const int genre = int(etat.range(0));
    const bool premiere = etat.range(1) == 1;
    const DescriptionDessin modele = PageA4(genre);
    const PageImprimante page = PagePdf();
    QByteArray octets;
    std::unique_ptr<QBuffer> tampon;
    std::unique_ptr<QPdfWriter> pdf;
    QPainter peintre;
    const auto ouvrir = [&] {
        if (peintre.isActive())
            peintre.end();
        pdf.reset();
        octets.clear();
        tampon = std::make_unique<QBuffer>(&octets);
        tampon->open(QIODevice::WriteOnly);
        pdf = std::make_unique<QPdfWriter>(tampon.get());
        pdf->setResolution(page.resolution);
        pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        peintre.begin(pdf.get());
    };
    ouvrir();
    for (auto _ : etat) {
        if (premiere) {
            etat.PauseTiming();
            ouvrir();
            etat.ResumeTiming();
        } else {
            pdf->newPage();
        }
        DescriptionDessin d = modele;
        const MesurePage mesure = MesurerPage(d, d.typeDessin, page);
        const Resultat r = PeindrePage(peintre, d, d.typeDessin, page, mesure.dense);
        if (premiere)
            peintre.end(); // the file is written out: its font, its pictures
        benchmark::DoNotOptimize(r.ok);
    }
    if (peintre.isActive())
        peintre.end();
    etat.SetLabel(NomGenre(genre) + (premiere ? ", premiere page" : ", pages suivantes"));
}
BENCHMARK(DessinerPagePdf)
    ->ArgsProduct({{Cercles, MotifGlyphe, 0}, {0, 1}})
    ->ArgNames({"genre", "premiere"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The raster page of a dense page, into one 7016 × 4961 raster. range(1) 1: a new raster (its
// memory is mapped as it is drawn); 0: the raster of the previous page reused.
void DessinerPageRaster(benchmark::State& etat) {
    DemarrerApplication();
    const DescriptionDessin d = PageA4(int(etat.range(0)));
    const bool premiere = etat.range(1) == 1;
    QImage raster;
    if (!premiere) {
        DescriptionDessin e = d;
        (void)RendrePage(e, e.typeDessin, PagePdf(), raster);
    }
    for (auto _ : etat) {
        if (premiere) {
            etat.PauseTiming();
            raster = QImage();
            etat.ResumeTiming();
        }
        DescriptionDessin e = d;
        const Resultat r = RendrePage(e, e.typeDessin, PagePdf(), raster);
        benchmark::DoNotOptimize(r.ok);
    }
    etat.SetLabel(NomGenre(int(etat.range(0))) +
                  (premiere ? ", premiere page" : ", raster reutilise"));
}
BENCHMARK(DessinerPageRaster)
    ->ArgsProduct({{Cercles, 0}, {0, 1}})
    ->ArgNames({"genre", "premiere"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// "Imprimer" after the print dialog's OK: the page drawn on the printer and the job closed,
// which hands it to Qt (here a PDF printer writing a file; a system queue spools the same
// job). range(0): the kind of page.
void ImprimerUnePage(benchmark::State& etat) {
    DemarrerApplication();
    QTemporaryDir dossier;
    Imprimante imprimante(false);
    imprimante.printer().setOutputFormat(QPrinter::PdfFormat);
    imprimante.printer().setOutputFileName(dossier.filePath(QStringLiteral("page.pdf")));
    imprimante.printer().setResolution(600);
    imprimante.printer().setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    const DescriptionDessin modele = PageA4(int(etat.range(0)));
    for (auto _ : etat) {
        DescriptionDessin d = modele;
        const Resultat r = imprimante.ImprimerPage(d, d.typeDessin);
        if (!r) {
            etat.SkipWithError(r.message.toStdString().c_str());
            break;
        }
    }
    etat.SetLabel(NomGenre(int(etat.range(0))));
}
BENCHMARK(ImprimerUnePage)
    ->Arg(Cercles)
    ->Arg(MotifGlyphe)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The drawing window in print preview (page 7016 × 4961 in a 534 × 623 area: 501 × 354),
// refreshed as after a keystroke.
void RafraichirApercuImpression(benchmark::State& etat) {
    DemarrerApplication();
    const Chemins chemins = CalculerChemins(QDir::tempPath() + QStringLiteral("/vistrelle"));
    MagasinReglagesMemoire magasin;
    AtelierImages atelier{magasin};
    DialoguesMuets dialogues;
    Imprimante pdf(true);
    TForm2 fenetre(atelier, dialogues, chemins, pdf);
    atelier.description().couleur1 = 0xFFFFFF;
    atelier.description().couleur2 = 0x0000FF;
    fenetre.show();
    fenetre.InitialiserFenetreDessin();
    QWidget* zone = fenetre.findChild<QWidget*>(QStringLiteral("Image1"));
    for (int essai = 0; essai < 10 && zone->size() != QSize(534, 623); ++essai) {
        fenetre.resize(fenetre.size() + QSize(534, 623) - zone->size());
        QCoreApplication::processEvents();
    }
    fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(0);
    fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup2"))->setItemIndex(4); // circles
    fenetre.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    if (!atelier.description().apercuImpression || atelier.description().largeurImage != 501) {
        etat.SkipWithError("print preview not entered at 501 x 354");
        return;
    }
    for (auto _ : etat) {
        fenetre.RafraichirApercu();
        zone->repaint();
    }
}
BENCHMARK(RafraichirApercuImpression)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
