// The animation screen as the pupil sees it, on an offscreen desktop of a 1920 x 1080 and a
// 3840 x 2160 screen, with the shipped pictures: from the start (the click on the main window)
// to the first frame painted (on a new window, and on one shown before), and from a mouse move to
// the frame that shows it. Argument 0 is the screen: 0 for 1920 x 1080, 1 for 3840 x 2160.
//
// Each case reports the process's peak resident memory during it (memoire_max_Mo, VmHWM started
// again from the present memory before the case).
#include "animation/ecran_animation.h"
#include "core/commun/chemins.h"
#include "core/fichiers/lecture_image.h"
#include "memoire_bench.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include <memory>

#include <benchmark/benchmark.h>

namespace {
// Counts the paint events of a window.
class CompteurPeintures : public QObject {
public:
    int peintures = 0;
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint)
            ++peintures;
        return false;
    }
};

// The screen over one screen of the desktop, with the program's shipped pictures.
struct PosteBench {
    Chemins chemins = CalculerCheminsDepuisDossier(QStringLiteral(VISTRELLE_DONNEES));
    TableSprites sprites;
    ChargeurImages chargeur{chemins.fichierSpriteGris};
    std::unique_ptr<TFEcran> ecran;
    CompteurPeintures compteur;

    explicit PosteBench(int numeroEcran) {
        ecran = std::make_unique<TFEcran>(sprites, chemins, chargeur);
        ecran->installEventFilter(&compteur);
        ecran->UtiliserEcran(QGuiApplication::screens().value(numeroEcran));
        sprites[0].fichier = QStringLiteral("Pictures/Fond2.jpg");
        for (int s = 1; s <= 3; ++s)
            sprites[static_cast<size_t>(s)].fichier =
                QStringLiteral("Pictures/Sprite%1.bmp").arg(s);
        ecran->DisposerAuProchainDemarrage();
    }

    // Events are handled until one more frame has been painted.
    void AttendrePeinture() {
        const int avant = compteur.peintures;
        while (compteur.peintures == avant)
            QCoreApplication::processEvents();
    }

    void Demarrer() {
        ecran->Demarrer(2);
        AttendrePeinture();
    }

    void EnvoyerSouris(QEvent::Type type, QPoint p) {
        QMouseEvent evenement(type, QPointF(p), ecran->mapToGlobal(QPointF(p)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(ecran.get(), &evenement);
    }
};

void PremiereImage(benchmark::State& etat) {
    const auto numeroEcran = static_cast<int>(etat.range(0));
    RemettrePicMemoire();
    for (auto _ : etat) {
        etat.PauseTiming();
        auto poste = std::make_unique<PosteBench>(numeroEcran);
        etat.ResumeTiming();
        poste->Demarrer();
        etat.PauseTiming();
        poste.reset();
        QCoreApplication::processEvents();
        etat.ResumeTiming();
    }
    etat.counters["memoire_max_Mo"] = PicMemoireMo();
}
BENCHMARK(PremiereImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// A later start of the same screen, closed in between (Escape): its window and backing store
// already exist.
void NouveauDepart(benchmark::State& etat) {
    RemettrePicMemoire();
    PosteBench poste(static_cast<int>(etat.range(0)));
    poste.Demarrer();
    for (auto _ : etat) {
        etat.PauseTiming();
        poste.ecran->close();
        QCoreApplication::processEvents();
        etat.ResumeTiming();
        poste.Demarrer();
    }
    etat.counters["memoire_max_Mo"] = PicMemoireMo();
}
BENCHMARK(NouveauDepart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// Picture 3 held with the mouse (mode 2) and moved by 7 pixels at each frame.
void ImageApresDeplacement(benchmark::State& etat) {
    RemettrePicMemoire();
    PosteBench poste(static_cast<int>(etat.range(0)));
    poste.Demarrer();
    const Rectangle32 r = poste.sprites[3].rectCible;
    QPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    poste.EnvoyerSouris(QEvent::MouseButtonPress, p);
    poste.AttendrePeinture();
    const int largeur = poste.ecran->width();
    int pas = 0;
    for (auto _ : etat) {
        pas = (pas + 1) % 100;
        poste.EnvoyerSouris(QEvent::MouseMove, QPoint((p.x() + 7 * pas) % largeur, p.y()));
        poste.AttendrePeinture();
    }
    etat.counters["memoire_max_Mo"] = PicMemoireMo();
}
BENCHMARK(ImageApresDeplacement)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VISTRELLE_ECRANS_BENCH);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
