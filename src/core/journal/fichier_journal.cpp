/*
 * Handles the log's file outside of SQL: restricts its mode before SQLite opens it, turns SQLite
 * errors into French reasons and moves a corrupt log out of the way. EstCorruption gives the
 * verdict that leads the log to call MettreJournalDeCote. Return values differ: empty text means
 * success from PreparerFichierPrive but failure from MettreJournalDeCote.
 */
#include "core/journal/fichier_journal.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool EstCorruption(const QSqlError& erreur) {
    bool ok = false;
    // SQLite's extended codes keep the primary code in their low byte: 267 & 0xFF = 11, so a
    // variant of SQLITE_CORRUPT is recognised too.
    const int code = erreur.nativeErrorCode().toInt(&ok) & 0xFF;
    if (ok && (code == 11 || code == 26)) // SQLITE_CORRUPT, SQLITE_NOTADB
        return true;
    const QString texte = erreur.databaseText();
    return texte.contains(QLatin1String("not a database")) ||
           texte.contains(QLatin1String("malformed"));
}

QString RaisonSql(const QSqlError& erreur) {
    const QString texte = erreur.databaseText();
    if (texte.contains(QLatin1String("readonly")) || texte.contains(QLatin1String("read-only")))
        return QStringLiteral("fichier ou dossier en lecture seule");
    if (EstCorruption(erreur))
        return QStringLiteral("ce n'est pas une base SQLite lisible (%1)").arg(texte);
    if (texte.contains(QLatin1String("locked")) || texte.contains(QLatin1String("busy")))
        return QStringLiteral("le fichier est occupé par un autre programme");
    if (texte.contains(QLatin1String("disk is full")))
        return QStringLiteral("le disque est plein");
    return texte.isEmpty() ? erreur.text() : texte;
}

#ifdef Q_OS_UNIX
namespace {
QString RaisonSysteme(int erreur) {
    switch (erreur) {
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("dossier ou fichier en lecture seule");
    case ENOENT:
        return QStringLiteral("le dossier n'existe pas");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EISDIR:
        return QStringLiteral("un dossier porte ce nom");
    case ENOSPC:
        return QStringLiteral("le disque est plein");
    default:
        return QString::fromLocal8Bit(std::strerror(erreur));
    }
}
} // namespace
#endif

QString PreparerFichierPrive(const QString& chemin) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        return RaisonSysteme(errno);
    // The mode given to open applies only to a file it creates, so fchmod is what tightens a file
    // that already exists.
    const bool proprietaireSeul = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    // Saved before close, which may change errno.
    const int erreur = errno;
    ::close(fd);
    if (!proprietaireSeul)
        return RaisonSysteme(erreur);
    return {};
#else
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadWrite))
        return fichier.errorString();
    fichier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
#endif
}

QString MettreJournalDeCote(const QString& chemin) {
    const QString base = chemin + QStringLiteral(".bak");
    QString copie = base;
    // A name is free only when its -wal companion is free too, because QFile::rename does not
    // overwrite. If chemin.bak-wal alone remains, the log goes to chemin.2.bak.
    for (int n = 2; QFileInfo::exists(copie) || QFileInfo::exists(copie + QStringLiteral("-wal"));
         ++n)
        copie = chemin + QStringLiteral(".%1.bak").arg(n);
    if (!QFile::rename(chemin, copie))
        return {};
    // The write-ahead file belongs with the file it completes; the shared-memory index is
    // rebuilt from them by any reader.
    const QString wal = chemin + QStringLiteral("-wal");
    if (QFileInfo::exists(wal))
        QFile::rename(wal, copie + QStringLiteral("-wal"));
    // Reached only once the log itself has moved; an index left here would not match the new log
    // created under this name.
    QFile::remove(chemin + QStringLiteral("-shm"));
    return copie;
}
