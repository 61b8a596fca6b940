#pragma once

#include "core/commun/resultat.h"
#include "core/journal/seance.h"
#include "core/journal/tableau_seances.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class QSqlError;

// Reading one pupil's sessions from the log without holding them all: how many there are, one
// page of rows, a visit row by row, and the points of a chart.
//
// LectureSeances opens a connection of its own on the log's file, read only: the log goes on
// writing through its own connection (WAL: a reader never waits for a writer, nor a writer for
// a reader). Every query walks the index seances_eleve_debut (eleve, debut_epoch_ms) in the
// order of the sessions, start then id; no query skips rows with an OFFSET over whole rows.

// Where a session stands in the order of the sessions: its start, then its id.
struct CleSeance {
    qint64 debutEpochMs = 0;
    qint64 id = 0;
};

// How many sessions a pupil has, and the key of the first row of each page of `taillePage`
// rows: page p holds the rows p × taillePage to (p + 1) × taillePage − 1.
struct SommaireSeances {
    qint64 nombre = 0;
    int taillePage = 0;
    std::vector<CleSeance> debutsDePage;
};

// One point of the chart: one session, or the mean of the sessions of one span of time.
struct PointSeances {
    qint64 epochMs = 0; // the session's start, or the mean start of the span's sessions
    double dureeMs = 0;
    std::optional<double> delaiMs; // empty when no session behind the point has a move
    qint64 nombre = 1;             // the sessions behind the point
};

// The points of the chart, in date order, the starts of the pupil's first and last sessions
// (both 0 when there is none), and the length of the spans of time a point is the mean of (0
// when each point is one session).
struct CourbesSeances {
    std::vector<PointSeances> points;
    qint64 premierDebutMs = 0;
    qint64 dernierDebutMs = 0;
    qint64 largeurTrancheMs = 0;
};

class LectureSeances {
public:
    LectureSeances();
    ~LectureSeances();
    LectureSeances(const LectureSeances&) = delete;
    LectureSeances& operator=(const LectureSeances&) = delete;

    // Opens the log `chemin` for reading; never creates it. A log of a later schema than this
    // program's is refused. Returns the French message naming the file and the reason, empty on
    // success. About a millisecond.
    [[nodiscard]] QString Ouvrir(const QString& chemin);
    void Fermer();
    [[nodiscard]] bool ouverte() const { return base_.isOpen(); }
    [[nodiscard]] const QString& chemin() const { return chemin_; }
    // The French message of the last failure of Ouvrir or of a read, naming the file; empty when
    // none failed since Ouvrir.
    [[nodiscard]] const QString& erreur() const { return erreur_; }

    // The number of sessions of `eleve`; -1 when it cannot be read. Cost: one step per session
    // through the index (about 50 ms for 1 000 000 sessions).
    [[nodiscard]] qint64 NombreSeances(const QString& eleve);

    // The sessions of `eleve` counted and cut into pages of `taillePage` rows (taillePage ≥ 1),
    // in one read transaction; empty when they cannot be read. Cost: one step per session
    // through the index, as NombreSeances, and 16 bytes per page.
    [[nodiscard]] std::optional<SommaireSeances> LireSommaire(const QString& eleve, int taillePage);

    // At most `taille` sessions of `eleve` in date order from the key `premiere` on, that row
    // included; empty when they cannot be read. Cost: one search in the index, then one row
    // read per session (about 1 ms for 200 rows).
    [[nodiscard]] std::vector<Seance> LirePage(const QString& eleve, const CleSeance& premiere,
                                               int taille);

    // Calls `visiter` with each session of `eleve` in date order, the first `limite` only (all
    // when `limite` is negative; nothing is read when it is 0), until it returns false. One
    // read transaction, so the rows
    // visited are the log of one instant; one session in memory at a time. Returns false when
    // the sessions cannot be read (erreur() says why), true otherwise.
    [[nodiscard]] bool Parcourir(const QString& eleve, qint64 limite, const VisiteSeance& visiter);

    // The chart of `eleve`: one point per session while there are at most `pointsMax`
    // (pointsMax ≥ 1), otherwise the means of at most `pointsMax` equal spans of time between
    // the first and the last session, empty spans left out. Empty when they cannot be read.
    // Cost: at most pointsMax + 3 queries through the index, which read each session's row once
    // at most (about 200 ms for 1 000 000 sessions).
    [[nodiscard]] std::optional<CourbesSeances> LireCourbes(const QString& eleve, int pointsMax);

    // The plan SQLite chooses for each query above, as "name: detail" lines (EXPLAIN QUERY
    // PLAN), to check that each one searches the index; empty when the log is not open.
    [[nodiscard]] QStringList PlansDesRequetes();

private:
    // True when the log is open; otherwise erreur() says why, and the read gives nothing.
    [[nodiscard]] bool Pret();
    void Echouer(const QSqlError& erreur);

    QString chemin_;
    QString nomConnexion_;
    QSqlDatabase base_;
    QString erreur_;
};

// The page cache of the progress window's table: row N of a pupil's sessions on demand, read
// by pages through a LectureSeances, at most `pagesTenues` pages held at a time.
class PagesSeances {
public:
    static constexpr int taillePageParDefaut = 256;
    static constexpr int pagesTenuesParDefaut = 8;

    // `lecture` must outlive the cache. taillePage ≥ 1, pagesTenues ≥ 1.
    explicit PagesSeances(LectureSeances& lecture, int taillePage = taillePageParDefaut,
                          int pagesTenues = pagesTenuesParDefaut);

    // Counts the sessions of `eleve` and finds where each page starts (LireSommaire), then drops
    // the pages held. Returns false, with no rows, when the log cannot be read.
    [[nodiscard]] bool Charger(const QString& eleve);
    // No rows, no page held.
    void Vider();

    [[nodiscard]] const QString& eleve() const { return eleve_; }
    [[nodiscard]] size_t size() const { return static_cast<size_t>(sommaire_.nombre); }
    [[nodiscard]] bool empty() const { return sommaire_.nombre == 0; }

    // Row `rang` (0 ≤ rang < size()) as it was when its page was read. A page not held is read
    // (LirePage, about 1 ms), and past pagesTenues pages the one used longest ago goes. A row
    // out of range, or in a page that cannot be read, is an empty session. The reference
    // stands until the next call.
    [[nodiscard]] const Seance& Ligne(qint64 rang);

    // The pages read since Charger, the pages held now, and the rows they hold.
    [[nodiscard]] int pagesLues() const { return pagesLues_; }
    [[nodiscard]] int pagesTenues() const { return static_cast<int>(pages_.size()); }
    [[nodiscard]] size_t lignesTenues() const;

private:
    struct Page {
        qint64 numero = 0;
        std::uint64_t usage = 0;
        std::vector<Seance> lignes;
    };
    [[nodiscard]] Page& PageTenue(qint64 numero);

    LectureSeances& lecture_;
    int taillePage_;
    int pagesMax_;
    QString eleve_;
    SommaireSeances sommaire_;
    std::vector<Page> pages_;
    std::uint64_t horloge_ = 0;
    int pagesLues_ = 0;
    const Seance vide_{};
};

// Writes to `chemin` the first `limite` sessions of `eleve` (all when `limite` is negative)
// with the very bytes CsvSeances gives for them, row by row (ExporterSeancesEnFlux):
// a few thousand sessions in memory at a time. A log that cannot be read is told, and no file is
// left.
[[nodiscard]] Resultat ExporterSeances(LectureSeances& lecture, const QString& eleve, qint64 limite,
                                       const QString& chemin);
