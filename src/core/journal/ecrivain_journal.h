#pragma once

#include "core/journal/seance.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QSqlError;
class QSqlQuery;

// The log's side that touches the file: its one connection, and the sessions of the screen
// that are not yet on disk. Every call is made on the log's own thread (FileTravail), the
// connection's thread; JournalSeances hands it values only.
//
// The screen's sessions go through memory: Commencer, MettreAJour and Clore change a session's
// row as it is kept here, and Ecrire writes what changed, in the order of the sessions. A
// failure that passes (another process holds the file, the disk is full) leaves the rows in
// memory for the next Ecrire; any other failure puts the log out of service.
class EcrivainJournal {
public:
    static constexpr int versionSchema = 2;

    // `signaler` is called on this thread with a French message: `horsService` true once, when
    // the log goes out of service; false for a read that another process stopped for now.
    explicit EcrivainJournal(std::function<void(const QString&, bool horsService)> signaler);
    ~EcrivainJournal();
    EcrivainJournal(const EcrivainJournal&) = delete;
    EcrivainJournal& operator=(const EcrivainJournal&) = delete;

    // Opens the log `chemin` as JournalSeances::Ouvrir says; returns its message.
    [[nodiscard]] QString Ouvrir(const QString& chemin, int delaiOccupeMs);
    // Writes what waits once more, then closes; returns the number of sessions and changes of
    // the adult left unwritten.
    [[nodiscard]] int Fermer();
    [[nodiscard]] bool enService() const { return enService_; }

    // A session of the screen, known by the key `cle` its caller gives: its row, without id.
    void Commencer(qint64 cle, const Seance& ligne);
    // The session's duration, input mode, counts, delay to the first move and end (empty while
    // open) as they now stand.
    void MettreAJour(qint64 cle, qint64 dureeMs, const QString& mode,
                     const CompteursSeance& compteurs, std::optional<qint64> delaiMs,
                     const QString& fin);
    // The session ends with `fin` and the counts it was last given.
    void Clore(qint64 cle, qint64 dureeMs, const QString& fin);
    // Writes the adult's waiting changes, then the changed sessions, in order, one transaction
    // each, and stops at the first that fails: at most one wait of the busy timeout for
    // another process. True when nothing is left.
    bool Ecrire();

    // The adult's actions and the reads (ecrivain_journal_adulte.cpp). Each one writes what
    // waits first. A change that the file refuses for now waits in memory like the sessions,
    // and is done before them: true unless the log is out of service. A whole row added then
    // waits as an ended session, and 0 is returned for its id.
    [[nodiscard]] qint64 Ajouter(const Seance& seance);
    [[nodiscard]] bool Renommer(const QString& ancien, const QString& nouveau);
    [[nodiscard]] bool Retirer(const QString& eleve);
    // The reads see the file as the waiting changes and sessions will leave it.
    [[nodiscard]] std::vector<Seance> Seances(const QString& eleve);
    [[nodiscard]] int NombreSeances(const QString& eleve);

private:
    // A session of the screen as it stands, and whether the file lags behind it.
    struct SeanceEnMemoire {
        qint64 cle = 0;
        Seance ligne; // id 0 until inserted
        bool aEcrire = true;
    };

    // A change of the adult that waits: the rows of `eleve` take the name `nouveau`, or go
    // when `nouveau` is null.
    struct OperationEnAttente {
        QString eleve;
        QString nouveau;
    };

    [[nodiscard]] QString OuvrirUneFois(const QString& chemin, bool& corrompu);
    [[nodiscard]] QString Initialiser(bool& corrompu);
    void FermerConnexion();
    // A failure: true when it passes (busy, disk full); otherwise the log goes out of service.
    bool Echouer(const QSqlError& erreur);
    // One statement in a transaction of its own; false on failure (see Echouer).
    bool Executer(const QString& sql, const std::function<void(QSqlQuery&)>& lier,
                  qint64* idInsere = nullptr, bool* passager = nullptr);
    bool EcrireSeance(SeanceEnMemoire& seance, bool& passager);
    SeanceEnMemoire* Trouver(qint64 cle);
    bool ExecuterOperation(const OperationEnAttente& operation, bool& passager);
    // The names under which the rows that will bear `eleve` stand on disk now.
    [[nodiscard]] QStringList NomsSurLeDisque(const QString& eleve) const;
    // A read the file refused for now: the adult is told.
    void SignalerLecture();

    std::function<void(const QString&, bool)> signaler_;
    QString chemin_;
    QString nomConnexion_;
    QSqlDatabase base_;
    int delaiOccupeMs_ = 0;
    bool enService_ = false;
    QString derniereRaison_;                     // of the last passing failure
    std::vector<SeanceEnMemoire> seances_;       // in the order of their start
    std::vector<OperationEnAttente> operations_; // in the order they were asked
};
