// Speed of the drawing window's refresh, the path every keystroke in an integer field takes:
// read the fields, render the picture at full size, show it reduced in the picture area and
// paint the area; the same through a field's handler, the render run when the event loop is
// free; and a pattern-and-colour file opened from the menu, from the command to the preview
// shown, to compare with one refresh. Run under the offscreen platform, from build/bench.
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

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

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

// A key typed in "L" (or "Taille du motif" for glyphs): the field's handler, then the event
// loop, then the area painted. Two values alternate so that each key changes the field.
void FrapperDansUnChamp(benchmark::State& etat) {
    DemarrerApplication();
    const QSize taille = tailles[static_cast<std::size_t>(etat.range(0))];
    const int typeDessin = static_cast<int>(etat.range(1));
    Fenetre f(taille, typeDessin);
    auto* champ = f.fenetre.findChild<QLineEdit*>(
        QLatin1String(typeDessin == MotifGlyphe ? "Edit2" : "Edit4"));
    QWidget* zone = f.fenetre.findChild<QWidget*>(QStringLiteral("Image1"));
    bool pair = false;
    for (auto _ : etat) {
        pair = !pair;
        champ->setText(pair ? QStringLiteral("16") : QStringLiteral("15"));
        QCoreApplication::processEvents();
        zone->repaint();
    }
    etat.SetLabel(std::to_string(taille.width()) + "x" + std::to_string(taille.height()) +
                  " type " + std::to_string(typeDessin));
}
BENCHMARK(FrapperDansUnChamp)
    ->ArgsProduct({{0, 1, 2}, {1, 20}})
    ->ArgNames({"taille", "type"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// "Ouvrir des motifs et couleurs…" of the menu "Fichier" on a file of one pattern and two
// colour sets, glyphs at the picture size: read, recalled into the fields, drawn, painted
// (charge:1). charge:0 is one refresh of the same window once the file is loaded: the render
// of the same picture, which the load is compared with.
void ChargerMotifsDepuisLeMenu(benchmark::State& etat) {
    DemarrerApplication();
    const QSize taille = tailles[static_cast<std::size_t>(etat.range(0))];
    Fenetre f(taille, MotifGlyphe);
    const QString fichier = QDir::temp().filePath(QStringLiteral("bench_apercu_motifs.jop"));
    QFile ecrit(fichier);
    if (!ecrit.open(QIODevice::WriteOnly) ||
        ecrit.write("DejaVu Sans\tb\t250\t3\t2\t5\n\r0000FF\t00FF00\t000000\n"
                    "00FF00\t000000\t000000\n") < 0) {
        etat.SkipWithError("pattern file not written");
        return;
    }
    ecrit.close();
    f.dialogues.fichierAOuvrir = fichier;
    // The recent files go to the window's store, kept in memory: the bench leaves the user's
    // settings file alone, and the store's own cost (a whole-file write, synced) is not the
    // window's.
    auto* ouvrir = f.fenetre.findChild<QAction*>(QStringLiteral("OuvrirMotifs1"));
    QWidget* zone = f.fenetre.findChild<QWidget*>(QStringLiteral("Image1"));
    const bool charger = etat.range(1) != 0;
    ouvrir->trigger();
    QCoreApplication::processEvents();
    for (auto _ : etat) {
        if (charger)
            ouvrir->trigger();
        else
            f.fenetre.RafraichirApercu();
        QCoreApplication::processEvents();
        zone->repaint();
    }
    QFile::remove(fichier);
    etat.SetLabel(std::to_string(taille.width()) + "x" + std::to_string(taille.height()));
}
BENCHMARK(ChargerMotifsDepuisLeMenu)
    ->ArgsProduct({{0, 2}, {0, 1}})
    ->ArgNames({"taille", "charge"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
