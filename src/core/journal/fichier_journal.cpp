#include "core/journal/fichier_journal.h"

#include "core/commun/fichier_atomique.h"

#include <QDir>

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

namespace {
// The files SQLite keeps beside the log: none of them may be a link either, since SQLite would
// write through it.
const QString suffixesCompagnons[] = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                      QStringLiteral("-journal")};

QString RaisonLien(const QString& chemin) {
    return QStringLiteral("%1 est un lien symbolique ; Vistrelle n'écrit pas à travers un lien, "
                          "pour ne pas remplacer un autre fichier. Retirez ce lien")
        .arg(QDir::toNativeSeparators(chemin));
}

// True when something (a file, a folder, a link leading nowhere) stands at `chemin` itself.
bool NomPris(const QString& chemin) {
    return QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink();
}
} // namespace

QString RefusDesLiens(const QString& chemin) {
    if (EstLienSymbolique(chemin))
        return RaisonLien(chemin);
    for (const QString& suffixe : suffixesCompagnons)
        if (EstLienSymbolique(chemin + suffixe))
            return RaisonLien(chemin + suffixe);
    return {};
}

QString PreparerFichierPrive(const QString& chemin) {
    if (const QString lien = RefusDesLiens(chemin); !lien.isEmpty())
        return lien;
#ifdef Q_OS_UNIX
    // O_NOFOLLOW: a link at the log's name (dangling or not) is neither created through nor
    // chmodded, whatever it leads to.
    const int fd = ::open(QFile::encodeName(chemin).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return errno == ELOOP || EstLienSymbolique(chemin) ? RaisonLien(chemin)
                                                           : RaisonSysteme(errno);
    const bool proprietaireSeul = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    const int erreur = errno;
    ::close(fd);
    if (!proprietaireSeul)
        return RaisonSysteme(erreur);
    return {};
#else
    if (EstLienSymbolique(chemin))
        return RaisonLien(chemin);
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadWrite))
        return fichier.errorString();
    fichier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
#endif
}

QString MettreJournalDeCote(const QString& chemin) {
    // A link at the log's name is not the log: it is left as it is.
    if (EstLienSymbolique(chemin))
        return {};
    const QString base = chemin + QStringLiteral(".bak");
    QString copie = base;
    for (int n = 2; NomPris(copie) || NomPris(copie + QStringLiteral("-wal")); ++n)
        copie = chemin + QStringLiteral(".%1.bak").arg(n);
    if (!QFile::rename(chemin, copie))
        return {};
    // What a log held stays its owner's only, whatever mode the damaged file had.
    (void)RestreindreFichier(copie);
    // The write-ahead file belongs with the file it completes; the shared-memory index is
    // rebuilt from them by any reader. A rename moves a name, never what a link leads to.
    const QString wal = chemin + QStringLiteral("-wal");
    if (QFileInfo::exists(wal) && !EstLienSymbolique(wal) &&
        QFile::rename(wal, copie + QStringLiteral("-wal")))
        (void)RestreindreFichier(copie + QStringLiteral("-wal"));
    QFile::remove(chemin + QStringLiteral("-shm"));
    return copie;
}
