#pragma once

// Small file fixtures of the tests: a file written whole, a file read whole, a folder listed.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Writes `octets` as the whole of `chemin`; a file that cannot be written fails the test.
inline void EcrireOctets(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    ASSERT_EQ(f.write(octets), octets.size()) << chemin.toStdString();
}

// The bytes of `chemin`; nothing when it cannot be read.
inline QByteArray LireOctets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry of `dossier`, hidden ones included: a temporary file left behind shows.
inline QStringList ListerDossier(const QString& dossier) {
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot);
}

// Every file of `source` (not its sub-folders) copied into `cible`, created when missing; false
// at the first that cannot be copied.
inline bool CopierDossier(const QString& source, const QString& cible) {
    if (!QDir().mkpath(cible))
        return false;
    const QDir dossier(source);
    for (const QString& nom : dossier.entryList(QDir::Files))
        if (!QFile::copy(dossier.filePath(nom), cible + QLatin1Char('/') + nom))
            return false;
    return true;
}

// The program as it is installed beside its data: `programme` copied into `dossier` as
// "vistrelle", with the shipped Pictures and Parameters folders; false at the first copy that
// fails. The path of the copy is dossier + "/vistrelle".
inline bool InstallerProgrammeDans(const QString& programme, const QString& dossier) {
    const QString donnees = QStringLiteral(VISTRELLE_SOURCE_DIR "/data");
    return QFile::copy(programme, dossier + QStringLiteral("/vistrelle")) &&
           CopierDossier(donnees + QStringLiteral("/Pictures"),
                         dossier + QStringLiteral("/Pictures")) &&
           CopierDossier(donnees + QStringLiteral("/Parameters"),
                         dossier + QStringLiteral("/Parameters"));
}

#ifdef Q_OS_UNIX
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

// The mode bits of `chemin` itself (a link is not followed); -1 when nothing stands there.
inline int ModeDe(const QString& chemin) {
    struct stat etat {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return -1;
    return static_cast<int>(etat.st_mode & 07777);
}

// Sets the umask for the life of the guard, then puts the old one back.
class UmaskTemporaire {
public:
    explicit UmaskTemporaire(mode_t masque)
        : ancien_(::umask(masque)) {}
    ~UmaskTemporaire() { ::umask(ancien_); }
    UmaskTemporaire(const UmaskTemporaire&) = delete;
    UmaskTemporaire& operator=(const UmaskTemporaire&) = delete;

private:
    mode_t ancien_;
};

// True when the account "nobody" can read the file `chemin` (runuser -u nobody -- cat). Only
// an administrator's account can ask: the others get false from PeutEssayerAutreCompte.
inline bool PeutEssayerAutreCompte() {
    return ::geteuid() == 0 && QFile::exists(QStringLiteral("/usr/sbin/runuser"));
}
inline bool LisibleParAutreCompte(const QString& chemin) {
    QProcess cat;
    cat.start(QStringLiteral("/usr/sbin/runuser"),
              {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
               QStringLiteral("cat"), chemin});
    return cat.waitForFinished(10'000) && cat.exitStatus() == QProcess::NormalExit &&
           cat.exitCode() == 0;
}

// Opens the folders from `dossier` up to the root to every account (0755, adding only the
// rights to read and enter), so that only the modes of the files themselves can stop another
// account; false when one cannot be changed.
inline bool OuvrirDossiersAuxAutres(const QString& dossier) {
    for (QDir d(dossier); !d.isRoot(); d.cdUp()) {
        struct stat etat {};
        const QByteArray nom = QFile::encodeName(d.absolutePath());
        if (::stat(nom.constData(), &etat) != 0)
            return false;
        if ((etat.st_mode & 0755) != 0755 &&
            ::chmod(nom.constData(), (etat.st_mode & 07777) | 0755) != 0)
            return false;
    }
    return true;
}
#endif
