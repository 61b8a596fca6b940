/*
 * Keeps session rows in memory and writes them to a SQLite log in batches. Ouvrir examines the
 * file, then opens and initialises it through OuvrirUneFois, setting a damaged one aside to start
 * afresh; success turns on enService_, without which no session is kept or written. Commencer,
 * MettreAJour and Clore only change seances_ and mark rows; Ecrire sends the queued operations_,
 * then each marked row in its own transaction. Echouer sorts the failures: a passing one leaves
 * the rest queued for the next Ecrire, another stops the log and is signalled. Fermer makes a last
 * attempt and counts what stays unwritten.
 */
#include "core/journal/ecrivain_journal.h"

#include "core/journal/examen_journal.h"
#include "core/journal/fichier_journal.h"
#include "core/journal/lignes_journal.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {
// Another process holds the file, or the disk (or a quota) is full: it may pass.
bool EstPassager(const QSqlError& erreur) {
    bool ok = false;
    // SQLite's extended codes hold the primary one in their low byte: 261 (SQLITE_BUSY_RECOVERY)
    // gives 5.
    const int code = erreur.nativeErrorCode().toInt(&ok) & 0xFF;
    if (ok && (code == 5 || code == 6 || code == 13)) // SQLITE_BUSY, SQLITE_LOCKED, SQLITE_FULL
        return true;
    // Without a numeric code, or with another one, the message text decides.
    const QString texte = erreur.databaseText();
    return texte.contains(QLatin1String("locked")) || texte.contains(QLatin1String("busy")) ||
           texte.contains(QLatin1String("disk is full"));
}
} // namespace

// Qt registers connections by name for the whole process: the random suffix keeps two writers from
// replacing each other's connection.
EcrivainJournal::EcrivainJournal(std::function<void(const QString&, bool)> signaler)
    : signaler_(std::move(signaler))
    , nomConnexion_(QStringLiteral("journal-seances-") +
                    QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

// Closes without writing: rows that neither Ecrire nor Fermer has sent are dropped.
EcrivainJournal::~EcrivainJournal() {
    FermerConnexion();
}

void EcrivainJournal::FermerConnexion() {
    enService_ = false;
    if (base_.isValid()) {
        base_.close();
        // removeDatabase expects no QSqlDatabase to refer to the connection any more, so the
        // member lets go of it first.
        base_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomConnexion_);
    }
}

// Returns how many marked sessions and queued operations did not reach the file after one last
// Ecrire. After a lasting failure it returns 0: Echouer has already emptied both lists, turned
// enService_ off and signalled the loss.
int EcrivainJournal::Fermer() {
    if (enService_)
        Ecrire();
    const auto seancesRestantes = std::count_if(seances_.begin(), seances_.end(),
                                                [](const SeanceEnMemoire& s) { return s.aEcrire; });
    const int restantes =
        enService_ ? static_cast<int>(seancesRestantes + std::ssize(operations_)) : 0;
    seances_.clear();
    operations_.clear();
    FermerConnexion();
    return restantes;
}

// An empty return means the log is in service. A text does not always mean the contrary: the one
// about a file set aside comes with a new log running. Rows still in memory from an earlier
// opening are dropped, so Fermer must come first if they matter.
QString EcrivainJournal::Ouvrir(const QString& chemin, int delaiOccupeMs) {
    FermerConnexion();
    seances_.clear();
    operations_.clear();
    chemin_ = chemin;
    delaiOccupeMs_ = delaiOccupeMs;
    const QString echec = QStringLiteral("Le journal des séances %1 ne peut pas être ouvert : %2. "
                                         "L'animation fonctionne, mais ses séances ne sont pas "
                                         "enregistrées.");
    // A link is not even read through: what it leads to is no business of the log.
    if (const QString lien = RefusDesLiens(chemin); !lien.isEmpty())
        return echec.arg(chemin, lien);
    // Nothing is written, nor its mode changed, before the file is known to be the log's.
    const ExamenJournal examen = ExaminerJournal(chemin, versionSchema, delaiOccupeMs);
    // A foreign, newer or inaccessible file ends here, before OuvrirUneFois; an unreadable one
    // goes on, to be set aside below.
    switch (examen.nature) {
    case NatureJournal::Etranger:
        return QStringLiteral("Le fichier %1 n'est pas le journal des séances de Vistrelle : "
                              "c'est une autre base SQLite (%2). Il est laissé tel quel. "
                              "L'animation fonctionne, mais ses séances ne sont pas "
                              "enregistrées.")
            .arg(chemin, examen.detail);
    case NatureJournal::PlusRecent:
        return echec.arg(chemin, QStringLiteral("il a été écrit par une version plus récente du "
                                                "programme (schéma %1, celui-ci lit le schéma %2)")
                                     .arg(examen.version)
                                     .arg(versionSchema));
    case NatureJournal::Inaccessible:
        return echec.arg(chemin, examen.detail);
    case NatureJournal::Nouveau:
    case NatureJournal::Vistrelle:
    case NatureJournal::Illisible:
        break;
    }
    bool corrompu = examen.nature == NatureJournal::Illisible;
    // A file already found unreadable is not opened; for the others, OuvrirUneFois may itself set
    // `corrompu` when the damage shows only then.
    const QString raison = corrompu ? examen.detail : OuvrirUneFois(chemin, corrompu);
    if (raison.isEmpty())
        return {};
    // Only corruption leads to setting the file aside: a lock or a full disk must not cost the
    // user a log that still reads.
    if (!corrompu)
        return echec.arg(chemin, raison);
    FermerConnexion();
    const QString copie = MettreJournalDeCote(chemin);
    if (copie.isEmpty())
        return echec.arg(chemin, raison + QStringLiteral(" ; il ne peut pas être mis de côté"));
    // One retry only: `encore` is not consulted, so a second corruption is reported rather than
    // setting aside file after file.
    bool encore = false;
    const QString nouvelle = OuvrirUneFois(chemin, encore);
    if (!nouvelle.isEmpty())
        return echec.arg(chemin, nouvelle);
    return QStringLiteral("Le journal des séances %1 était illisible (%2). Il est gardé sous le "
                          "nom %3 et un nouveau journal commence.")
        .arg(chemin, raison, copie);
}

// Returns an empty string once the connection is open and initialised, otherwise the reason, with
// `corrompu` telling whether it is damage. After a failure enService_ stays false and base_ may
// stay registered until the next FermerConnexion.
QString EcrivainJournal::OuvrirUneFois(const QString& chemin, bool& corrompu) {
    const QString raison = PreparerFichierPrive(chemin);
    if (!raison.isEmpty())
        return raison;
    base_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomConnexion_);
    if (!base_.isValid())
        return QStringLiteral("le module SQLite de Qt (libqt6sql6-sqlite) est absent");
    base_.setDatabaseName(chemin);
    // Set before open(), which is when the driver reads its options.
    base_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(delaiOccupeMs_));
    if (!base_.open()) {
        corrompu = EstCorruption(base_.lastError());
        return RaisonSql(base_.lastError());
    }
    const QString initialisation = Initialiser(corrompu);
    if (!initialisation.isEmpty())
        return initialisation;
    enService_ = true;
    return {};
}

QString EcrivainJournal::Initialiser(bool& corrompu) {
    QSqlQuery q(base_);
    auto echec = [&](const QSqlError& erreur) {
        corrompu = EstCorruption(erreur);
        return RaisonSql(erreur);
    };
    // quick_check(1) reports at most one problem, and answers the single row `ok` when it finds
    // none.
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")) || !q.next())
        return echec(q.lastError());
    if (q.value(0).toString() != QLatin1String("ok")) {
        corrompu = true;
        return QStringLiteral("contenu abîmé : %1").arg(q.value(0).toString());
    }
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return echec(q.lastError());
    // SQLite gives a new file version 0, so it takes the same path as an older log.
    const int version = q.value(0).toInt();
    if (version > versionSchema)
        return QStringLiteral("il a été écrit par une version plus récente du programme "
                              "(schéma %1, celui-ci lit le schéma %2)")
            .arg(version)
            .arg(versionSchema);
    // Ends the read first: SQLite does not switch to WAL inside a transaction, which is also why
    // these settings precede transaction().
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !q.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return echec(q.lastError());
    q.finish();
    if (!base_.transaction())
        return echec(base_.lastError());
    // After a first failure `ok` short-circuits the remaining statements, so q.lastError() below
    // is still the error of the one that failed.
    bool ok = true;
    // The schema made or brought to this version, with the version itself, in this one
    // transaction: a migration cut short (killed, disk full) leaves the older log as it was,
    // and the next start does it again; once done, the version says so and it is not redone.
    if (version < versionSchema) {
        for (const QString& instruction : MiseANiveauJournal(version))
            ok = ok && q.exec(instruction);
        ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(versionSchema));
    }
    // The sessions a killed run left open: their last written counts stand.
    ok = ok && q.exec(QStringLiteral("UPDATE seances SET fin = '%1' WHERE fin IS NULL")
                          .arg(FinSeance::interrompue));
    if (!ok) {
        const QSqlError erreur = q.lastError();
        base_.rollback();
        return echec(erreur);
    }
    if (!base_.commit())
        return echec(base_.lastError());
    return {};
}

// Returns true for a passing failure: both lists stay and a later Ecrire tries again. Otherwise
// the log goes out of service, and since enService_ is then off, a further failure is not
// signalled again. Clearing seances_ invalidates every reference into it, so callers must return
// without touching their session.
bool EcrivainJournal::Echouer(const QSqlError& erreur) {
    if (EstPassager(erreur)) {
        derniereRaison_ = RaisonSql(erreur);
        return true;
    }
    if (!enService_)
        return false;
    enService_ = false;
    seances_.clear();
    operations_.clear();
    signaler_(QStringLiteral("Le journal des séances %1 ne peut pas être écrit : %2. "
                             "L'animation continue, mais ses séances ne sont plus "
                             "enregistrées.")
                  .arg(chemin_, RaisonSql(erreur)),
              true);
    return false;
}

// Runs one statement in a transaction of its own, `lier` binding its values between prepare and
// exec. Both pointers may be null. `passager` is written only by a failure met here, not when the
// log is already out of service.
bool EcrivainJournal::Executer(const QString& sql, const std::function<void(QSqlQuery&)>& lier,
                               qint64* idInsere, bool* passager) {
    if (!enService_)
        return false;
    const auto echouer = [&](const QSqlError& erreur) {
        const bool passe = Echouer(erreur);
        if (passager != nullptr)
            *passager = passe;
        return false;
    };
    if (!base_.transaction())
        return echouer(base_.lastError());
    QSqlQuery q(base_);
    if (!q.prepare(sql)) {
        const QSqlError erreur = q.lastError();
        base_.rollback();
        return echouer(erreur);
    }
    lier(q);
    if (!q.exec()) {
        const QSqlError erreur = q.lastError();
        q.finish();
        base_.rollback();
        return echouer(erreur);
    }
    if (idInsere != nullptr)
        *idInsere = q.lastInsertId().toLongLong();
    // A statement still active could keep the commit from going through.
    q.finish();
    if (!base_.commit()) {
        // Copied before the rollback, which may replace the connection's last error.
        const QSqlError erreur = base_.lastError();
        base_.rollback();
        return echouer(erreur);
    }
    return true;
}

// Null for an unknown key, as after the log has stopped; MettreAJour and Clore then do nothing.
// The pointer holds only until seances_ next changes.
EcrivainJournal::SeanceEnMemoire* EcrivainJournal::Trouver(qint64 cle) {
    for (SeanceEnMemoire& s : seances_)
        if (s.cle == cle)
            return &s;
    return nullptr;
}

void EcrivainJournal::Commencer(qint64 cle, const Seance& ligne) {
    if (enService_)
        seances_.push_back({cle, ligne, true});
}

// The values replace the earlier ones, they are not added: several updates between two calls of
// Ecrire cost one write.
void EcrivainJournal::MettreAJour(qint64 cle, qint64 dureeMs, const QString& mode,
                                  const CompteursSeance& compteurs, std::optional<qint64> delaiMs,
                                  const QString& fin) {
    SeanceEnMemoire* s = Trouver(cle);
    if (s == nullptr)
        return;
    s->ligne.dureeMs = dureeMs;
    s->ligne.mode = mode;
    s->ligne.compteurs = compteurs;
    s->ligne.delaiPremierDeplacementMs = delaiMs;
    s->ligne.fin = fin;
    s->aEcrire = true;
}

// Mode, counts and delay stay those of the last MettreAJour. A non-empty `fin` lets Ecrire forget
// the session once it is written.
void EcrivainJournal::Clore(qint64 cle, qint64 dureeMs, const QString& fin) {
    SeanceEnMemoire* s = Trouver(cle);
    if (s == nullptr)
        return;
    s->ligne.dureeMs = dureeMs;
    s->ligne.fin = fin;
    s->aEcrire = true;
}

// An id of 0 means that the session has no row yet: it is inserted once, then updated under the id
// received.
bool EcrivainJournal::EcrireSeance(SeanceEnMemoire& s, bool& passager) {
    if (s.ligne.id == 0) {
        // Executer fills the id before its commit. This local keeps ligne.id at 0 if the commit
        // fails, so the next try inserts again instead of updating a row that was rolled back.
        qint64 id = 0;
        if (!Executer(
                InstructionInsertion(), [&](QSqlQuery& q) { LierInsertion(q, s.ligne); }, &id,
                &passager))
            return false;
        s.ligne.id = id;
        return true;
    }
    return Executer(
        InstructionMiseAJour(), [&](QSqlQuery& q) { LierMiseAJour(q, s.ligne); }, nullptr,
        &passager);
}

// True when everything waiting has been written, false at the first failure or when the log is out
// of service.
bool EcrivainJournal::Ecrire() {
    // The adult's changes first, in order: the sessions in memory already carry their effect,
    // and the rows they change are those on disk when they were asked.
    while (enService_ && !operations_.empty()) {
        bool passager = false;
        if (!ExecuterOperation(operations_.front(), passager))
            return false;
        // Removed only after success: a failed operation stays at the head, and the order holds.
        operations_.erase(operations_.begin());
    }
    for (auto it = seances_.begin(); enService_ && it != seances_.end();) {
        if (!it->aEcrire) {
            ++it;
            continue;
        }
        // On a lasting failure Echouer has emptied seances_ and `it` is no longer valid, hence the
        // immediate return.
        bool passager = false;
        if (!EcrireSeance(*it, passager))
            return false; // the rest waits: the file is held, or full, for them too
        it->aEcrire = false;
        // An ended session is on disk for good; an open one keeps its id for its next counts.
        it = it->ligne.fin.isEmpty() ? it + 1 : seances_.erase(it);
    }
    return enService_;
}
