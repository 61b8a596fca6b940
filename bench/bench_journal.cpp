// Speed of the session log: what counting a move adds to a redraw, closing a session (queued,
// then with its transaction on disk), opening the progress window on 10 000 sessions, and one
// pupil with 1 000 000 sessions: the window's first opening apart from its steady state, a
// jump in its table, and the export; each with the peak memory of the process while it ran.
#include "animation/fenetre_progres.h"
#include "application_bench.h"
#include "core/animation/animation.h"
#include "core/journal/journal_seances.h"
#include "core/journal/lecture_seances.h"
#include "dialogues_muets.h"
#include "memoire_bench.h"

#include <QFile>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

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
        benchmark::DoNotOptimize(scene.animation.compteurs().deplacementsSouris);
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

// Ending a session: with `ecrire` false as the screen pays it (the counts queued for the log's
// thread), with `ecrire` true with its write (the update of the row in a transaction of its own,
// WAL, on the log's thread). The write of the previous one is waited for outside the measure,
// so the queue never grows.
void MesurerFinDeSeance(benchmark::State& etat, bool ecrire) {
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
                                2, {});
        (void)journal.AttendreEcritures();
        etat.ResumeTiming();
        journal.TerminerSeance(compteurs, 2, FinSeance::toucheP);
        if (ecrire)
            benchmark::DoNotOptimize(journal.AttendreEcritures());
    }
}
void TerminerSeance(benchmark::State& etat) {
    MesurerFinDeSeance(etat, false);
}
BENCHMARK(TerminerSeance)->Unit(benchmark::kMicrosecond);
void TerminerEtEcrireSeance(benchmark::State& etat) {
    MesurerFinDeSeance(etat, true);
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

// A log of 1 000 000 sessions of Ana, one every ten minutes from 2020, and one session each of
// 99 other pupils: written by SQLite itself in one transaction (a few seconds), at the first
// benchmark that needs it.
class JournalMillion {
public:
    static constexpr int nombre = 1000000;
    JournalSeances& journal() {
        if (!prepare_)
            Preparer();
        return journal_;
    }
    [[nodiscard]] bool ok() {
        (void)journal();
        return ok_;
    }

private:
    void Preparer();
    QTemporaryDir dossier_;
    JournalSeances journal_;
    bool prepare_ = false;
    bool ok_ = false;
};

void JournalMillion::Preparer() {
    prepare_ = true;
    const QString chemin = dossier_.filePath(QStringLiteral("journal.sqlite"));
    if (!journal_.Ouvrir(chemin).isEmpty())
        return;
    {
        QSqlDatabase base =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("remplissage"));
        base.setDatabaseName(chemin);
        ok_ = base.open() && base.transaction();
        QSqlQuery q(base);
        ok_ =
            ok_ &&
            q.exec(
                QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO seances (eleve, debut, debut_epoch_ms, duree_ms, fond, image1, "
                    "image2, image3, mode, deplacements_souris, delai_premier_deplacement_ms, fin) "
                    "SELECT CASE WHEN i < %2 THEN 'Ana' ELSE 'Élève ' || i END, "
                    "'2020-01-01T09:00:00.000+01:00', 1577865600000 + i * 600000, 60000 + i % "
                    "5000, "
                    "'Pictures/Fond2.jpg', 'Pictures/Sprite1.bmp', 'Pictures/Sprite2.bmp', "
                    "'Pictures/Sprite3.bmp', 'S', i % 300, "
                    "CASE WHEN i % 7 = 0 THEN NULL ELSE 500 + i % 4000 END, 'P' FROM n")
                    .arg(nombre + 98)
                    .arg(nombre));
        ok_ = ok_ && base.commit();
        q.finish();
        base.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("remplissage"));
}

// Waits for the window's events and paints it whole, as a screen would.
void Afficher(TFProgres& progres) {
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(progres.grab().size());
}

// The progress window opened for the first time on the pupil with 1 000 000 sessions: a new
// window (and its connection) each time, up to the first paint.
void PremiereOuvertureMillion(benchmark::State& etat, JournalMillion& million) {
    DemarrerApplication();
    if (!million.ok()) {
        etat.SkipWithError("journal impossible");
        return;
    }
    DialoguesMuets dialogues;
    RemettrePicMemoire();
    for (auto _ : etat) {
        auto progres = std::make_unique<TFProgres>(million.journal(), dialogues);
        progres->Montrer(QStringLiteral("Ana"));
        Afficher(*progres);
        etat.PauseTiming();
        progres.reset();
        etat.ResumeTiming();
    }
    etat.counters["memoire_max_Mo"] = PicMemoireMo();
}

// The same window shown again on the same pupil: everything is read again, SQLite's cache warm.
void RegimeEtabliMillion(benchmark::State& etat, JournalMillion& million) {
    DemarrerApplication();
    if (!million.ok()) {
        etat.SkipWithError("journal impossible");
        return;
    }
    DialoguesMuets dialogues;
    TFProgres progres(million.journal(), dialogues);
    progres.Montrer(QStringLiteral("Ana"));
    Afficher(progres);
    RemettrePicMemoire();
    for (auto _ : etat) {
        progres.Montrer(QStringLiteral("Ana"));
        Afficher(progres);
    }
    etat.counters["memoire_max_Mo"] = PicMemoireMo();
}

// A drag of the table's scroll bar to somewhere else among the 1 000 000 rows, then the paint
// of the table: a page not held is read.
void SautDansLaTableMillion(benchmark::State& etat, JournalMillion& million) {
    DemarrerApplication();
    if (!million.ok()) {
        etat.SkipWithError("journal impossible");
        return;
    }
    DialoguesMuets dialogues;
    TFProgres progres(million.journal(), dialogues);
    progres.Montrer(QStringLiteral("Ana"));
    Afficher(progres);
    auto* table = progres.findChild<QTableView*>(QStringLiteral("TableSeances"));
    QScrollBar* barre = table->verticalScrollBar();
    RemettrePicMemoire();
    int position = 0;
    for (auto _ : etat) {
        position = (position + 370803) % (barre->maximum() + 1);
        barre->setValue(position);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(table->viewport()->grab().size());
    }
    etat.counters["memoire_max_Mo"] = PicMemoireMo();
}

// "Exporter…" on the pupil with 1 000 000 sessions: the CSV written row by row.
void ExportMillion(benchmark::State& etat, JournalMillion& million) {
    if (!million.ok()) {
        etat.SkipWithError("journal impossible");
        return;
    }
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("séances Ana.csv"));
    LectureSeances lecture;
    if (!lecture.Ouvrir(million.journal().chemin()).isEmpty()) {
        etat.SkipWithError("lecture impossible");
        return;
    }
    RemettrePicMemoire();
    for (auto _ : etat)
        if (!ExporterSeances(lecture, QStringLiteral("Ana"), -1, chemin).ok)
            etat.SkipWithError("export impossible");
    etat.counters["memoire_max_Mo"] = PicMemoireMo();
    etat.counters["octets"] = static_cast<double>(QFile(chemin).size());
}

// The export's reading alone: the 1 000 000 rows visited, nothing written.
void ParcoursMillion(benchmark::State& etat, JournalMillion& million) {
    LectureSeances lecture;
    if (!million.ok() || !lecture.Ouvrir(million.journal().chemin()).isEmpty()) {
        etat.SkipWithError("lecture impossible");
        return;
    }
    for (auto _ : etat) {
        qint64 lues = 0;
        if (!lecture.Parcourir(QStringLiteral("Ana"), -1, [&lues](const Seance&) {
                ++lues;
                return true;
            }))
            etat.SkipWithError("lecture impossible");
        benchmark::DoNotOptimize(lues);
    }
}
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    JournalMillion million;
    benchmark::RegisterBenchmark("ProgresMillion/PremiereOuverture", PremiereOuvertureMillion,
                                 std::ref(million))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("ProgresMillion/RegimeEtabli", RegimeEtabliMillion,
                                 std::ref(million))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ProgresMillion/SautDansLaTable", SautDansLaTableMillion,
                                 std::ref(million))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ProgresMillion/Export", ExportMillion, std::ref(million))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    benchmark::RegisterBenchmark("ProgresMillion/ParcoursSeul", ParcoursMillion, std::ref(million))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
