// Speed of the drawing window's refresh, the path every keystroke in an integer field takes:
// read the fields, render the picture at full size, show it reduced in the picture area and
// paint the area. Run under the offscreen platform, from build/bench.
#include "application_bench.h"
#include "controls/dialogues.h"
#include "controls/radio_group.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/dessin/description_dessin.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"
#include "dialogues_muets.h"
#include "picture/fenetre_dessin.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {
constexpr std::array<QSize, 3> tailles{{{720, 576}, {1920, 1080}, {8000, 6000}}};

// The window at its design size, filled as picture making opens it, with three colours and the
// figure kind or glyph pattern chosen through its radio groups.
struct Fenetre {
    Chemins chemins = CalculerChemins(QDir::tempPath() + QStringLiteral("/vistrelle"));
    MagasinReglagesMemoire magasin;
    AtelierImages atelier{magasin};
    DescriptionDessin& description = atelier.description();
    DialoguesMuets dialogues;
    TForm2 fenetre{atelier, dialogues, chemins};

    Fenetre(QSize taille, int typeDessin) {
        description.LargeurEcran = taille.width();
        description.HauteurEcran = taille.height();
        description.couleur1 = 0xFFFFFF;
        description.couleur2 = 0x0000FF;
        description.couleur3 = 0xFF8000;
        description.NomFonte = QStringLiteral("DejaVu Sans");
        fenetre.show();
        fenetre.InitialiserFenetreDessin();
        auto* type = fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup1"));
        auto* figure = fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup2"));
        type->setItemIndex(0);
        figure->setItemIndex(typeDessin == MotifGlyphe ? 0 : typeDessin - 1);
        if (typeDessin == MotifGlyphe)
            type->setItemIndex(1);
        QCoreApplication::processEvents();
    }
};

void RafraichirApercu(benchmark::State& etat) {
    DemarrerApplication();
    const QSize taille = tailles[static_cast<std::size_t>(etat.range(0))];
    const int typeDessin = static_cast<int>(etat.range(1));
    Fenetre f(taille, typeDessin);
    if (f.description.typeDessin != typeDessin) {
        etat.SkipWithError("drawing kind not applied");
        return;
    }
    QWidget* zone = f.fenetre.findChild<QWidget*>(QStringLiteral("Image1"));
    for (auto _ : etat) {
        f.fenetre.RafraichirApercu();
        zone->repaint();
    }
    etat.SetLabel(std::to_string(taille.width()) + "x" + std::to_string(taille.height()) +
                  " type " + std::to_string(typeDessin));
}
BENCHMARK(RafraichirApercu)
    ->ArgsProduct({{0, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 20}})
    ->ArgNames({"taille", "type"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
