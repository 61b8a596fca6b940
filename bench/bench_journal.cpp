// Speed of the session log: what counting a move adds to a redraw, closing a session (queued,
// then with its transaction on disk), and opening the progress window on 10 000 sessions.
#include "animation/fenetre_progres.h"
#include "application_bench.h"
#include "core/animation/animation.h"
#include "core/journal/journal_seances.h"
#include "dialogues_muets.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Three 1 x 1 pictures on a 1 x 1 surface: a redraw costs next to nothing, so what a counted
// move adds shows against the plain redraw.
struct SceneMinuscule {
    TableSprites table;
    Animation animation{table, 1, 1};
    SceneMinuscule() {
        QImage point(1, 1, QImage::Format_RGB32);
        point.fill(qRgb(200, 0, 0));
        animation.PreparerAnimation(point, {point, point, point});
        animation.spriteSelectionne = 3;
    }
};

// A move that changes where the selected picture is: placed, counted, redrawn.
void DeplacementCompte(benchmark::State& etat) {
    SceneMinuscule scene;
    int x = 0;
    for (auto _ : etat) {
        x ^= 1;
        scene.animation.PlacerPrise(x, 0, Animation::Entree::Souris);
        benchmark::DoNotOptimize(scene.animation.compteurs.deplacementsSouris);
    }
}
BENCHMARK(DeplacementCompte);

// The same redraw without placing or counting: the difference is the cost of a counted move.
void RedessinSeul(benchmark::State& etat) {
    SceneMinuscule scene;
    for (auto _ : etat) {
        scene.animation.Redessiner(3);
        benchmark::DoNotOptimize(scene.animation.composition().constBits());
    }
}
BENCHMARK(RedessinSeul);

const std::array<QString, 3> images = {QStringLiteral("Pictures/Sprite1.bmp"),
                                       QStringLiteral("Pictures/Sprite2.bmp"),
                                       QStringLiteral("Pictures/Sprite3.bmp")};

// Ending a session, as the screen pays it: the counts queued for the log's thread. The write
// of the previous one is waited for outside the measure, so the queue never grows.
void TerminerSeance(benchmark::State& etat) {
    QTemporaryDir dossier;
    JournalSeances journal;
    if (!journal.Ouvrir(dossier.filePath(QStringLiteral("journal.sqlite"))).isEmpty()) {
        etat.SkipWithError("journal impossible");
        return;
    }
    CompteursSeance compteurs;
    compteurs.deplacementsClavier = 12;
    for (auto _ : etat) {
        etat.PauseTiming();
        journal.CommencerSeance(QStringLiteral("Ana"), QStringLiteral("Pictures/Fond2.jpg"), images,
                                2);
        (void)journal.AttendreEcritures();
        etat.ResumeTiming();
        journal.TerminerSeance(compteurs, 2, FinSeance::toucheP);
    }
}
BENCHMARK(TerminerSeance)->Unit(benchmark::kMicrosecond);

// The same with its write: the update of the row in a transaction of its own (WAL), on the
// log's thread.
void TerminerEtEcrireSeance(benchmark::State& etat) {
    QTemporaryDir dossier;
    JournalSeances journal;
    if (!journal.Ouvrir(dossier.filePath(QStringLiteral("journal.sqlite"))).isEmpty()) {
        etat.SkipWithError("journal impossible");
        return;
    }
    CompteursSeance compteurs;
    compteurs.deplacementsClavier = 12;
    for (auto _ : etat) {
        etat.PauseTiming();
        journal.CommencerSeance(QStringLiteral("Ana"), QStringLiteral("Pictures/Fond2.jpg"), images,
                                2);
        (void)journal.AttendreEcritures();
        etat.ResumeTiming();
        journal.TerminerSeance(compteurs, 2, FinSeance::toucheP);
        benchmark::DoNotOptimize(journal.AttendreEcritures());
    }
}
BENCHMARK(TerminerEtEcrireSeance)->Unit(benchmark::kMicrosecond);

// A log holding 10 000 sessions of one pupil, Ana.
struct JournalPlein {
    QTemporaryDir dossier;
    JournalSeances journal;
    bool ok = false;
    JournalPlein();
};

JournalPlein::JournalPlein() {
    if (!journal.Ouvrir(dossier.filePath(QStringLiteral("journal.sqlite"))).isEmpty())
        return;
    ok = true;
    const QDateTime debut(QDate(2020, 1, 1), QTime(9, 0));
    for (int i = 0; i < 10000; ++i) {
        Seance s;
        s.eleve = QStringLiteral("Ana");
        s.debut = debut.addSecs(3600LL * 7 * i);
        s.dureeMs = 60000 + 37 * i;
        s.delaiPremierDeplacementMs = 500 + i % 4000;
        s.fond = QStringLiteral("Pictures/Fond2.jpg");
        s.images = images;
        s.mode = QStringLiteral("S");
        s.compteurs.deplacementsSouris = i % 300;
        s.fin = FinSeance::toucheP;
        journal.AjouterSeance(s);
    }
}

// Reading the 10 000 sessions alone.
void LireSeances(benchmark::State& etat) {
    JournalPlein plein;
    for (auto _ : etat)
        benchmark::DoNotOptimize(plein.journal.Seances(QStringLiteral("Ana")).size());
}
BENCHMARK(LireSeances)->Unit(benchmark::kMillisecond);

// The progress window on a pupil with 10 000 sessions: read, table filled, chart drawn, shown.
void OuvrirProgres(benchmark::State& etat) {
    DemarrerApplication();
    JournalPlein plein;
    if (!plein.ok) {
        etat.SkipWithError("journal impossible");
        return;
    }
    DialoguesMuets dialogues;
    TFProgres progres(plein.journal, dialogues);
    for (auto _ : etat) {
        progres.Montrer(QStringLiteral("Ana"));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(progres.seances().size());
    }
}
BENCHMARK(OuvrirProgres)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
