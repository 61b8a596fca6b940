#pragma once

#include "core/journal/horloge.h"
#include "core/journal/seance.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>

struct Chemins;

// The log file: journal.sqlite in the Parameters folder, beside the pupil list.
[[nodiscard]] QString FichierJournal(const Chemins& chemins);
#include <vector>

// The session log: one row per showing of the animation screen, in the SQLite file
// journal.sqlite of the Parameters folder (table seances, schema in docs/journal.md).
//
// Each instance has a connection of its own (never Qt's default one), so several logs may be
// open in one process. The file is made readable by its owner only (0600) before SQLite opens
// it; SQLite gives its -wal and -shm files the same mode. WAL mode, one transaction per
// record, a busy timeout of 5 s for another process on the same file.
//
// A log that cannot be opened or written goes out of service: it says so once, through the
// message of Ouvrir or the handler given to SurErreur, and every later call does nothing (reads
// give nothing). The animation never waits for it.
class JournalSeances {
public:
    static constexpr int versionSchema = 1;
    static constexpr int delaiOccupeParDefautMs = 5000;

    explicit JournalSeances(const Horloge& horloge = HorlogeDuSysteme());
    ~JournalSeances();
    JournalSeances(const JournalSeances&) = delete;
    JournalSeances& operator=(const JournalSeances&) = delete;

    // Opens (or creates) the log `chemin`, checks its schema version, and closes as
    // "interrompue" the sessions a killed run left open. A corrupt file is moved aside under a
    // free name (journal.sqlite.bak, then journal.sqlite.2.bak ...) and a new log is started.
    // Returns the French message for the user, naming the file and the reason, or an empty
    // text when there is nothing to tell. enService() says whether the log can be used.
    [[nodiscard]] QString Ouvrir(const QString& chemin);
    void Fermer();
    // How long a write waits for another process that holds the file; for the next Ouvrir.
    void ChoisirDelaiOccupe(int ms) { delaiOccupeMs_ = ms; }

    [[nodiscard]] bool enService() const { return enService_; }
    [[nodiscard]] const QString& chemin() const { return chemin_; }
    [[nodiscard]] const Horloge& horloge() const { return horloge_; }

    // Called once, with a French message, when a write or a read fails after opening.
    void SurErreur(std::function<void(const QString&)> signaler) {
        signaler_ = std::move(signaler);
    }

    // Starts a session now: one row inserted, fin empty. A session still open is ended first as
    // "relance" with the counts it last wrote (the caller ends it with its counts beforehand).
    // `mode` is the input mode 0..2.
    void CommencerSeance(const QString& eleve, const QString& fond,
                         const std::array<QString, 3>& images, int mode);
    // Writes the open session's duration and counts so far (the slow timer of the screen).
    void EnregistrerSeance(const CompteursSeance& compteurs, int mode);
    // Ends the open session with `fin` (FinSeance); nothing when none is open. About 1 ms.
    void TerminerSeance(const CompteursSeance& compteurs, int mode, const QString& fin);
    [[nodiscard]] bool seanceOuverte() const { return idOuverte_ > 0; }
    [[nodiscard]] const QString& eleveSeanceOuverte() const { return eleveOuvert_; }

    // A whole row as given (imports, tests, benchmarks); its id is returned, 0 on failure.
    qint64 AjouterSeance(const Seance& seance);

    // The sessions of `eleve` in date order (oldest first), the open one included.
    [[nodiscard]] std::vector<Seance> Seances(const QString& eleve);
    [[nodiscard]] int NombreSeances(const QString& eleve);
    // The rows of `ancien` take the name `nouveau`; returns false on failure.
    bool RenommerEleve(const QString& ancien, const QString& nouveau);
    // Removes every row of `eleve`; returns false on failure.
    bool RetirerSeances(const QString& eleve);

private:
    [[nodiscard]] QString OuvrirUneFois(bool& corrompu);
    [[nodiscard]] QString Initialiser(bool& corrompu);
    void Signaler(const QString& raison);
    // One statement in a transaction of its own; false (and the log out of service) on failure.
    bool Executer(const QString& sql, const std::function<void(QSqlQuery&)>& lier,
                  qint64* idInsere = nullptr);
    void CloreSansCompteurs(const QString& fin);

    const Horloge& horloge_;
    QString chemin_;
    QString nomConnexion_;
    QSqlDatabase base_;
    int delaiOccupeMs_ = delaiOccupeParDefautMs;
    bool enService_ = false;
    bool signale_ = false;
    std::function<void(const QString&)> signaler_;

    qint64 idOuverte_ = 0;
    qint64 debutOuvert_ = 0; // monotonic instant of the open session's start
    QString eleveOuvert_;
};
