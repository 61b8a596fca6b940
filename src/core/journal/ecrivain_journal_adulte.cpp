// The adult's actions on the log and its reads, on the log's thread.
#include "core/journal/ecrivain_journal.h"

#include "core/journal/lignes_journal.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {
// "eleve IN (:n0, :n1 ...)" for `noms`, bound by LierNoms.
QString ConditionNoms(const QStringList& noms) {
    // The names go in as numbered placeholders, so a pupil's name never becomes part of the SQL
    // text. The numbers are positions in the list, so LierNoms must be given the same list in the
    // same order.
    QStringList marques;
    for (qsizetype i = 0; i < noms.size(); ++i)
        marques << QStringLiteral(":n%1").arg(i);
    return QStringLiteral("eleve IN (%1)").arg(marques.join(QStringLiteral(", ")));
}

void LierNoms(QSqlQuery& q, const QStringList& noms) {
    for (qsizetype i = 0; i < noms.size(); ++i)
        q.bindValue(QStringLiteral(":n%1").arg(i), noms[i]);
}
} // namespace

void EcrivainJournal::SignalerLecture() {
    // Going out of service has a message of its own. The reason shown is the one kept from the
    // last passing failure, so Echouer has to run before this.
    if (enService_)
        signaler_(QStringLiteral("Le journal des séances %1 ne peut pas être lu pour l'instant "
                                 "(%2). Réessayez plus tard.")
                      .arg(chemin_, derniereRaison_),
                  false);
}

bool EcrivainJournal::ExecuterOperation(const OperationEnAttente& operation, bool& passager) {
    // Null, not merely empty, is what marks a removal.
    if (operation.nouveau.isNull())
        return Executer(
            QStringLiteral("DELETE FROM seances WHERE eleve = :eleve"),
            [&](QSqlQuery& q) { q.bindValue(QStringLiteral(":eleve"), operation.eleve); }, nullptr,
            &passager);
    return Executer(
        QStringLiteral("UPDATE seances SET eleve = :nouveau WHERE eleve = :ancien"),
        [&](QSqlQuery& q) {
            q.bindValue(QStringLiteral(":nouveau"), operation.nouveau);
            q.bindValue(QStringLiteral(":ancien"), operation.eleve);
        },
        nullptr, &passager);
}

QStringList EcrivainJournal::NomsSurLeDisque(const QString& eleve) const {
    // From the last change back to the first: the names before a change that lead to a name
    // of the list after it.
    QStringList noms{eleve};
    for (auto it = operations_.rbegin(); it != operations_.rend(); ++it) {
        // Must be computed before the removal below: with a rename from A to A, removing A first
        // would lose the name. Example with A to B, then B to C waiting: C gives {C, B, A}, while
        // B gives an empty list, since its rows will all have become C.
        const bool menait = it->nouveau.isNull() ? false : noms.contains(it->nouveau);
        noms.removeAll(it->eleve);
        if (menait)
            noms << it->eleve;
    }
    return noms;
}

qint64 EcrivainJournal::Ajouter(const Seance& s) {
    if (!enService_)
        return 0;
    // Behind what waits, a row written now could be changed by a removal asked before it.
    if (!Ecrire()) {
        // Still in service means the refusal is passing, so the row joins the queue and a later
        // Ecrire inserts it.
        if (enService_)
            seances_.push_back({0, s, true});
        return 0;
    }
    qint64 id = 0;
    bool passager = false;
    if (!Executer(
            InstructionInsertion(), [&](QSqlQuery& q) { LierInsertion(q, s); }, &id, &passager)) {
        if (passager)
            seances_.push_back({0, s, true});
        return 0;
    }
    return id;
}

bool EcrivainJournal::Renommer(const QString& ancien, const QString& nouveau) {
    if (!enService_)
        return false;
    // Rows not yet inserted are out of the UPDATE's reach, and Ecrire writes sessions after the
    // changes, so they must already carry the new name here.
    for (SeanceEnMemoire& m : seances_)
        if (m.ligne.eleve == ancien)
            m.ligne.eleve = nouveau;
    // A null name in the queue would delete the pupil's rows, so it is replaced by a non-null one.
    operations_.push_back({ancien, nouveau.isNull() ? QString(QLatin1String("")) : nouveau});
    Ecrire();
    // The result of Ecrire is ignored because false may only mean that the change still waits.
    return enService_;
}

bool EcrivainJournal::Retirer(const QString& eleve) {
    if (!enService_)
        return false;
    // A session left in memory would be written after the DELETE and bring the pupil back.
    std::erase_if(seances_, [&](const SeanceEnMemoire& m) { return m.ligne.eleve == eleve; });
    operations_.push_back({eleve, QString()});
    Ecrire();
    return enService_;
}

std::vector<Seance> EcrivainJournal::Seances(const QString& eleve) {
    std::vector<Seance> seances;
    if (!enService_)
        return seances;
    Ecrire();
    const QStringList noms = NomsSurLeDisque(eleve);
    // An empty list means every row now under this name is about to be renamed or removed, so only
    // memory counts.
    if (!noms.isEmpty()) {
        QSqlQuery q(base_);
        q.setForwardOnly(true);
        const bool prete =
            q.prepare(QStringLiteral("SELECT %1 FROM seances WHERE %2 ORDER BY debut_epoch_ms, id")
                          .arg(ColonnesLues(), ConditionNoms(noms)));
        LierNoms(q, noms);
        if (!prete || !q.exec()) {
            // After a passing failure the loop below reads no row, and the result holds just the
            // sessions waiting in memory.
            if (!Echouer(q.lastError()))
                return {};
            SignalerLecture();
        }
        while (q.next()) {
            seances.push_back(LireSeance(q));
            // The row may still bear an older name on disk; the caller sees the one it will have.
            seances.back().eleve = eleve;
        }
    }
    // The sessions the file lags behind, as they stand in memory.
    for (const SeanceEnMemoire& m : seances_) {
        if (!m.aEcrire || m.ligne.eleve != eleve)
            continue;
        // A session already inserted replaces its outdated row, matched by id; one with id 0 has
        // no row yet and is appended.
        const auto ligne = std::find_if(seances.begin(), seances.end(),
                                        [&m](const Seance& s) { return s.id == m.ligne.id; });
        if (m.ligne.id != 0 && ligne != seances.end())
            *ligne = m.ligne;
        else
            seances.push_back(m.ligne);
    }
    // Appended sessions may have started before rows read from disk. At equal starts, the stable
    // sort keeps the order by id.
    std::stable_sort(seances.begin(), seances.end(), [](const Seance& a, const Seance& b) {
        return a.debut.toMSecsSinceEpoch() < b.debut.toMSecsSinceEpoch();
    });
    return seances;
}

int EcrivainJournal::NombreSeances(const QString& eleve) {
    if (!enService_)
        return 0;
    Ecrire();
    const QStringList noms = NomsSurLeDisque(eleve);
    int nombre = 0;
    if (!noms.isEmpty()) {
        QSqlQuery q(base_);
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM seances WHERE %1").arg(ConditionNoms(noms)));
        LierNoms(q, noms);
        if (!q.exec() || !q.next()) {
            if (Echouer(q.lastError()))
                SignalerLecture();
            return 0;
        }
        nombre = q.value(0).toInt();
    }
    // Only id 0 is counted: a changed session that has an id is already in the SELECT's count.
    const auto enAttente = std::count_if(seances_.begin(), seances_.end(), [&](const auto& m) {
        return m.ligne.id == 0 && m.ligne.eleve == eleve;
    });
    return nombre + static_cast<int>(enAttente);
}
