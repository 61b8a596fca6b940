#include "core/journal/examen_journal.h"

#include "core/journal/fichier_journal.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>

namespace {
// The objects of the log's schema, as sqlite_master names them.
bool ObjetDuJournal(const QString& type, const QString& nom) {
    return (type == QLatin1String("table") && nom == QLatin1String("seances")) ||
           (type == QLatin1String("index") && nom == QLatin1String("seances_eleve_debut"));
}

ExamenJournal Echec(const QSqlError& erreur) {
    return {EstCorruption(erreur) ? NatureJournal::Illisible : NatureJournal::Inaccessible, 0,
            RaisonSql(erreur)};
}

// The reading itself, on the open connection `base`.
ExamenJournal Lire(QSqlDatabase& base, int versionLue) {
    QSqlQuery q(base);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return Echec(q.lastError());
    const int version = q.value(0).toInt();
    if (!q.exec(QStringLiteral("SELECT type, name FROM sqlite_master ORDER BY rowid")))
        return Echec(q.lastError());
    QStringList autres;
    bool objets = false;
    while (q.next()) {
        const QString type = q.value(0).toString();
        const QString nom = q.value(1).toString();
        if (nom.startsWith(QLatin1String("sqlite_")))
            continue;
        objets = true;
        if (!ObjetDuJournal(type, nom))
            autres << nom;
    }
    if (q.lastError().isValid())
        return Echec(q.lastError());
    if (!autres.isEmpty())
        return {NatureJournal::Etranger, version, autres.join(QStringLiteral(", "))};
    if (version > versionLue)
        return {NatureJournal::PlusRecent, version, {}};
    return {objets || version > 0 ? NatureJournal::Vistrelle : NatureJournal::Nouveau, version, {}};
}
} // namespace

ExamenJournal ExaminerJournal(const QString& chemin, int versionLue, int delaiOccupeMs) {
    const QFileInfo fichier(chemin);
    // A missing file is made by the opening; a folder or a special file is refused there.
    if (!fichier.exists() || !fichier.isFile() || fichier.size() == 0)
        return {};
    const QString wal = chemin + QStringLiteral("-wal");
    const QString shm = chemin + QStringLiteral("-shm");
    const bool walAvant = QFileInfo::exists(wal);
    const bool shmAvant = QFileInfo::exists(shm);
    const QString nom =
        QStringLiteral("journal-examen-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    ExamenJournal examen;
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        if (!base.isValid()) {
            examen = {NatureJournal::Inaccessible, 0,
                      QStringLiteral("le module SQLite de Qt (libqt6sql6-sqlite) est absent")};
        } else {
            base.setDatabaseName(chemin);
            base.setConnectOptions(
                QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(delaiOccupeMs));
            examen = base.open() ? Lire(base, versionLue) : Echec(base.lastError());
            base.close();
        }
    }
    QSqlDatabase::removeDatabase(nom);
    // A read-only reader of a database in WAL mode may have made these two, empty; a write-ahead
    // file with something in it is another writer's, and so is the index beside it.
    const bool walVide = !QFileInfo::exists(wal) || QFileInfo(wal).size() == 0;
    if (!walAvant && walVide)
        QFile::remove(wal);
    if (!shmAvant && !QFileInfo::exists(wal))
        QFile::remove(shm);
    return examen;
}
