// Speed of printing: the page drawn by the printer renderer into one 7016 × 4961 raster at
// 600 pixels per inch (reused between pages, as a print or a PDF series reuses it), and the
// drawing window's refresh in print preview at the reduced page of 501 × 354. Run under the
// offscreen platform, from build/bench.
#include "application_bench.h"
#include "controls/dialogues.h"
#include "controls/radio_group.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/impression/rendu_page.h"
#include "dialogues_muets.h"
#include "picture/fenetre_dessin.h"
#include "picture/imprimante.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <string>

namespace {
// A 10 × 10 grid of circles, or a 7 × 7 grid of glyphs, on the A4 page at 600 ppi, with the
// print preview of the drawing window at its design size (r = 14).
void DessinerPageA4(benchmark::State& etat) {
    DemarrerApplication();
    const bool glyphes = etat.range(0) == MotifGlyphe;
    DescriptionDessin d;
    d.typeDessin = glyphes ? MotifGlyphe : Cercles;
    d.nombreDeTraces = 10;
    d.tailleDessin = 30;
    d.nombreDeMotifs = 7;
    d.tailleFonte = 40;
    d.lettre = 'o';
    d.NomFonte = QStringLiteral("DejaVu Sans");
    d.couleur1 = 0xFFFFFF;
    d.couleur2 = 0x0000FF;
    if (!PreparerPagePdf(d)) {
        etat.SkipWithError("no preview");
        return;
    }
    // range(1) 1: the first page, into a new raster (its memory is mapped as it is drawn);
    // 0: the steady state, the raster of the previous page reused.
    const bool premiere = etat.range(1) == 1;
    QImage raster;
    if (!premiere)
        (void)RendrePage(d, d.typeDessin, PagePdf(), raster);
    for (auto _ : etat) {
        if (premiere) {
            etat.PauseTiming();
            raster = QImage();
            etat.ResumeTiming();
        }
        const Resultat r = RendrePage(d, d.typeDessin, PagePdf(), raster);
        benchmark::DoNotOptimize(r.ok);
    }
    etat.SetLabel(std::string(glyphes ? "7x7 glyphes" : "10x10 cercles") +
                  (premiere ? ", premiere page" : ", raster reutilise"));
}
BENCHMARK(DessinerPageA4)
    ->ArgsProduct({{Cercles, MotifGlyphe}, {0, 1}})
    ->ArgNames({"type", "premiere"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The drawing window in print preview (page 7016 × 4961 in a 534 × 623 area: 501 × 354),
// refreshed as after a keystroke.
void RafraichirApercuImpression(benchmark::State& etat) {
    DemarrerApplication();
    const Chemins chemins = CalculerChemins(QDir::tempPath() + QStringLiteral("/vistrelle"));
    AtelierImages atelier;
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
