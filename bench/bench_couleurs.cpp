// Speed of the colour chooser: a colour change carried to the repainted swatches of both
// windows, and a rewind of ten colours after a long run of draws. Run under the offscreen
// platform, from build/bench.
#include "application_bench.h"
#include "controls/dialogues.h"
#include "controls/updown.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/couleurs/hasard_couleurs.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_muets.h"
#include "picture/choix_couleurs.h"
#include "picture/fenetre_dessin.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {
// Both windows shown at 1280 x 800, the drawing window in front as after "&Créer l'image".
struct Fenetres {
    Chemins chemins = CalculerChemins(QDir::tempPath() + QStringLiteral("/vistrelle"));
    MagasinReglagesMemoire magasin;
    AtelierImages atelier{magasin};
    DialoguesMuets dialogues;
    TForm2 dessin{atelier, dialogues, chemins};
    TForm1 choix{atelier, dialogues, dessin};

    Fenetres() {
        choix.resize(1280, 800);
        choix.show();
        dessin.show();
        QCoreApplication::processEvents();
    }
};

// A typed code: the colour, the eight swatches, the drawing window's background and fill
// groups, all painted before the next change (the windows' other parts are not repainted).
void ChangerCodeHexa(benchmark::State& etat) {
    DemarrerApplication();
    Fenetres f;
    auto* code = f.choix.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    const QString codes[] = {QStringLiteral("FF8000"), QStringLiteral("0080FF")};
    int i = 0;
    for (auto _ : etat) {
        code->setText(codes[i++ % 2]);
        QCoreApplication::processEvents(); // paints what the change made dirty
    }
}
BENCHMARK(ChangerCodeHexa)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One arrow click, pressed and released, with the same repaints.
void ClicFleche(benchmark::State& etat) {
    DemarrerApplication();
    Fenetres f;
    f.atelier.description().couleur1 = 0x804020;
    f.choix.ReprendreCouleurs();
    auto* fleches = f.choix.findChild<TUpDown*>(QStringLiteral("UpDown1"));
    int i = 0;
    for (auto _ : etat) {
        QToolButton* bouton = (i++ % 2 == 0) ? fleches->BoutonHaut() : fleches->BoutonBas();
        QTest::mouseClick(bouton, Qt::LeftButton);
        QCoreApplication::processEvents(); // paints what the change made dirty
    }
}
BENCHMARK(ClicFleche)->Unit(benchmark::kMicrosecond)->UseRealTime();

// "&Retour arrière de 10 couleurs" after `range(0)` colours drawn since the seed.
void ReculerDixCouleurs(benchmark::State& etat) {
    HasardCouleurs depart;
    depart.InitialiserHasard(43200000);
    for (std::int64_t i = 0; i < etat.range(0); ++i)
        (void)depart.TirerCouleur();
    for (auto _ : etat) {
        HasardCouleurs hasard = depart;
        hasard.ReculerDixCouleurs();
        benchmark::DoNotOptimize(hasard);
    }
}
BENCHMARK(ReculerDixCouleurs)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
} // namespace
namespace {
// The drawing window's part of a colour change alone: its background and fill groups painted in
// the new colour 1.
void FondEtRemplissageDessin(benchmark::State& etat) {
    DemarrerApplication();
    Fenetres f;
    int i = 0;
    for (auto _ : etat) {
        f.atelier.description().couleur1 = (i++ % 2) ? 0xFF8000 : 0x0080FF;
        f.dessin.AppliquerCouleurs();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(FondEtRemplissageDessin)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace
