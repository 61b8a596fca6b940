#pragma once

#include "core/journal/horloge.h"
#include "core/journal/seance.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

struct Chemins;
class EcrivainJournal;
class FileTravail;

// The log file: journal.sqlite in the Parameters folder, beside the pupil list.
[[nodiscard]] QString FichierJournal(const Chemins& chemins);

// The session log: one row per showing of the animation screen, in the SQLite file
// journal.sqlite of the Parameters folder (table seances, schema in docs/journal.md).
//
// The file is written on a thread of the log's own, through a connection of its own (never
// Qt's default one), so several logs may be open in one process. The calls of the screen
// (CommencerSeance, EnregistrerSeance, TerminerSeance) only queue what they give and return at
// once: the screen never waits for the disk. The other calls (the adult's actions and the
// reads) wait for what is queued before them, and their answer takes it into account. Make
// every call on the thread that made the log, the GUI thread.
//
// Before the file is taken (0600, WAL mode), it is read without writing: another program's
// database is left as it was, and so is a log of a later version. Another process that holds
// the file is waited for up to the busy timeout; when it holds it longer, or the disk is full,
// the screen's sessions stay in memory and are written at the next write that gets through.
// Any other failure puts the log out of service: it says so once, through the handler given
// to SurErreur, and every later call does nothing (reads give nothing).
class JournalSeances {
public:
    static constexpr int versionSchema = 2;
    static constexpr int delaiOccupeParDefautMs = 5000;

    explicit JournalSeances(const Horloge& horloge = HorlogeDuSysteme());
    ~JournalSeances();
    JournalSeances(const JournalSeances&) = delete;
    JournalSeances& operator=(const JournalSeances&) = delete;

    // Opens (or creates) the log `chemin`, checks its schema version, and closes as
    // "interrompue" the sessions a killed run left open. A corrupt file is moved aside under a
    // free name (journal.sqlite.bak, then journal.sqlite.2.bak ...) and a new log is started;
    // another program's SQLite database is left untouched and the log stays out of service.
    // Returns the French message for the user, naming the file and the reason, or an empty
    // text when there is nothing to tell. enService() says whether the log can be used. Waits
    // for the opening.
    [[nodiscard]] QString Ouvrir(const QString& chemin);
    // Writes what is queued and closes. Its wait is bounded by about two busy timeouts; the
    // sessions it could not write are lost, and said so on the standard error.
    void Fermer();
    // How long a write waits for another process that holds the file; for the next Ouvrir.
    void ChoisirDelaiOccupe(int ms) { delaiOccupeMs_ = ms; }

    [[nodiscard]] bool enService() const { return enService_.load(); }
    [[nodiscard]] const QString& chemin() const { return chemin_; }
    [[nodiscard]] const Horloge& horloge() const { return horloge_; }

    // `signaler` is called on this thread, from its event loop, with a French message: once
    // when the log goes out of service after opening, and when a read could not be done
    // because another process held the file.
    void SurErreur(std::function<void(const QString&)> signaler) {
        signaler_ = std::move(signaler);
    }

    // Starts a session now: its row is queued, fin empty. A session still open is ended first
    // as "relance" with the counts it was last given (the caller ends it with its counts
    // beforehand). `mode` is the input mode 0..2; `acces`, the pupil's access choices in force
    // (brought in range), gives the row its access mode and settings.
    void CommencerSeance(const QString& eleve, const QString& fond,
                         const std::array<QString, 3>& images, int mode,
                         const ReglagesAcces& acces);
    // Queues the open session's duration and counts so far (the slow timer of the screen).
    void EnregistrerSeance(const CompteursSeance& compteurs, int mode);
    // Ends the open session with `fin` (FinSeance); nothing when none is open. Queued.
    void TerminerSeance(const CompteursSeance& compteurs, int mode, const QString& fin);
    // Waits until what is queued has been written, or has failed; true when every session of
    // the screen is on disk. For a reader of the file through a connection of its own.
    bool AttendreEcritures();
    [[nodiscard]] bool seanceOuverte() const { return cleOuverte_ > 0 && enService(); }
    [[nodiscard]] const QString& eleveSeanceOuverte() const { return eleveOuvert_; }

    // A whole row as given (an undo, tests, benchmarks); its id is returned, 0 on failure or
    // while it waits in memory for a held file.
    qint64 AjouterSeance(const Seance& seance);

    // The sessions of `eleve` in date order (oldest first), the open one included, and those
    // not yet on disk as they stand in memory.
    [[nodiscard]] std::vector<Seance> Seances(const QString& eleve);
    [[nodiscard]] int NombreSeances(const QString& eleve);
    // The rows of `ancien` take the name `nouveau`; returns false when the log is out of
    // service. On a held file the change waits in memory, and the reads already show it.
    bool RenommerEleve(const QString& ancien, const QString& nouveau);
    // Removes every row of `eleve`; as RenommerEleve.
    bool RetirerSeances(const QString& eleve);

private:
    // Called on the log's thread: out of service when told so, and the message handed to the
    // GUI thread.
    void SignalerDepuisLeFil(const QString& message, bool horsService);
    void CloreSansCompteurs(const QString& fin);

    const Horloge& horloge_; // read on the GUI thread only
    QString chemin_;
    int delaiOccupeMs_ = delaiOccupeParDefautMs;
    // Set on the GUI thread by Ouvrir and Fermer, cleared on the log's thread by a failure.
    std::atomic<bool> enService_ = false;
    std::function<void(const QString&)> signaler_;
    // Lives on the GUI thread: the messages of the log's thread are queued to it.
    QObject relais_;
    // The file's side, used on the log's thread only, and that thread.
    std::unique_ptr<EcrivainJournal> ecrivain_;
    std::unique_ptr<FileTravail> file_;

    // The open session as the screen knows it: its key for the log's thread, 0 for none.
    qint64 cleOuverte_ = 0;
    qint64 derniereCle_ = 0;
    qint64 debutOuvert_ = 0; // monotonic instant of the open session's start
    QString eleveOuvert_;
};
