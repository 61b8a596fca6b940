#include "core/commun/fichier_atomique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {

// Makes the renames already done in `dossier` survive a power cut. Best effort: a folder that
// cannot be opened or flushed changes nothing of what was written.
void SynchroniserDossier(const QString& dossier) {
#ifdef Q_OS_UNIX
    const QByteArray nom = QFile::encodeName(dossier);
    const int descripteur = ::open(nom.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descripteur < 0)
        return;
    while (::fsync(descripteur) != 0 && errno == EINTR) {
    }
    ::close(descripteur);
#else
    Q_UNUSED(dossier);
#endif
}

// The file a write to `chemin` replaces: `chemin` itself, or the file its chain of links ends
// at (which may not exist yet). A chain too long to follow is written as `chemin`.
QString FichierReel(const QString& chemin) {
    QFileInfo info(chemin);
    for (int profondeur = 0; profondeur < 128 && info.isSymLink(); ++profondeur) {
        info.setFile(info.symLinkTarget());
        if (!info.isSymLink())
            return info.filePath();
    }
    return chemin;
}

// The folder in which the new file took its place: the one of the real file.
QString DossierDuFichier(const QString& chemin) {
    return QFileInfo(FichierReel(chemin)).absolutePath();
}

QString MessageEcritureImpossible(const QString& chemin) {
    return QStringLiteral("Impossible d'écrire le fichier %1").arg(chemin);
}

#ifdef Q_OS_UNIX

// "<name>.vistrelle-<pid>-<tag>.tmp": the name tells that this program made it, and which
// process; a name too long for the file system is shortened first.
const QString marqueTemporaire = QStringLiteral(".vistrelle-");
const QString finTemporaire = QStringLiteral(".tmp");
constexpr int octetsNomMax = 200; // of the name part, so the whole stays within 255 bytes
constexpr int longueurEtiquette = 6;

QString EtiquetteAuHasard() {
    static const char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString etiquette;
    for (int i = 0; i < longueurEtiquette; ++i)
        etiquette += QLatin1Char(
            lettres[QRandomGenerator::global()->bounded(static_cast<int>(sizeof lettres - 1))]);
    return etiquette;
}

QString NomTemporaire(const QString& nomFichier) {
    QString nom = nomFichier;
    while (QFile::encodeName(nom).size() > octetsNomMax) {
        nom.chop(1);
        if (!nom.isEmpty() && nom.back().isHighSurrogate())
            nom.chop(1);
    }
    return nom + marqueTemporaire + QString::number(::getpid()) + QLatin1Char('-') +
           EtiquetteAuHasard() + finTemporaire;
}

// Opens a new temporary file beside `reel`, under a name no other file has; false when the
// folder does not take it. While it replaces a file, only its owner may read it, until it gets
// the old file's permissions.
bool OuvrirTemporaire(const QString& reel, QFile& temporaire) {
    const QFileInfo info(reel);
    const bool remplace = info.exists();
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::NewOnly;
    for (int essai = 0; essai < 16; ++essai) {
        temporaire.setFileName(info.dir().filePath(NomTemporaire(info.fileName())));
        if (remplace ? temporaire.open(mode, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                     : temporaire.open(mode))
            return true;
        if (!temporaire.exists())
            return false; // anything but a name already taken
    }
    return false;
}

// The file is on disk: its bytes, then (for a file it replaces) the permissions of the old one.
bool MettreSurDisque(QFile& temporaire, const QString& reel) {
    if (!temporaire.flush())
        return false;
    const int descripteur = temporaire.handle();
    struct stat ancien {};
    if (::stat(QFile::encodeName(reel).constData(), &ancien) == 0 &&
        ::fchmod(descripteur, ancien.st_mode & 07777) != 0)
        return false;
    int retour = 0;
    while ((retour = ::fsync(descripteur)) != 0 && errno == EINTR) {
    }
    if (retour != 0)
        return false;
    temporaire.close();
    return temporaire.error() == QFileDevice::NoError;
}

#endif

} // namespace

Resultat EcrireFichierEnFlux(const QString& chemin,
                             const std::function<Resultat(QIODevice&)>& ecrire) {
#ifdef Q_OS_UNIX
    const QString reel = FichierReel(chemin);
    const QFileInfo info(reel);
    // A folder under the name, or a file its owner keeps from being written, is not replaced.
    if (info.isDir() || (info.exists() && !info.isWritable()))
        return {.ok = false, .message = MessageCreationImpossible(chemin)};
    QFile temporaire;
    if (!OuvrirTemporaire(reel, temporaire))
        return {.ok = false, .message = MessageCreationImpossible(chemin)};
    // A failed or short write is never put in place: the temporary file goes.
    const Resultat ecrit = ecrire(temporaire);
    const bool termine = ecrit && MettreSurDisque(temporaire, reel);
    if (!termine || ::rename(QFile::encodeName(temporaire.fileName()).constData(),
                             QFile::encodeName(reel).constData()) != 0) {
        temporaire.close();
        QFile::remove(temporaire.fileName());
        if (!ecrit && !ecrit.message.isEmpty())
            return ecrit;
        return {.ok = false, .message = MessageEcritureImpossible(chemin)};
    }
#else
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return {.ok = false, .message = MessageCreationImpossible(chemin)};
    // A failed or short write is never committed: the temporary file goes with `fichier`.
    Resultat ecrit = ecrire(fichier);
    if (!ecrit && !ecrit.message.isEmpty())
        return ecrit;
    if (!ecrit || !fichier.commit())
        return {.ok = false, .message = MessageEcritureImpossible(chemin)};
#endif
    SynchroniserDossierDuFichier(chemin);
    return {};
}

Resultat EcrireFichierEntier(const QByteArray& contenu, const QString& chemin) {
    return EcrireFichierEnFlux(chemin, [&contenu](QIODevice& fichier) {
        return Resultat{.ok = fichier.write(contenu) == contenu.size()};
    });
}

void SynchroniserDossierDuFichier(const QString& chemin) {
    SynchroniserDossier(DossierDuFichier(chemin));
}

QString MessageCreationImpossible(const QString& chemin) {
    return QStringLiteral("Impossible de créer le fichier %1").arg(chemin);
}

bool EstTemporaireAbandonne(const QFileInfo& fichier) {
#ifdef Q_OS_UNIX
    static const QRegularExpression forme(
        QStringLiteral("^.*\\.vistrelle-([1-9][0-9]{0,9})-[A-Za-z0-9]{6}\\.tmp$"));
    const QRegularExpressionMatch trouve = forme.match(fichier.fileName());
    if (!trouve.hasMatch() || fichier.isSymLink() || !fichier.isFile())
        return false;
    bool ok = false;
    const qint64 processus = trouve.captured(1).toLongLong(&ok);
    if (!ok || processus > std::numeric_limits<pid_t>::max())
        return false;
    // Only a process that no longer exists cannot finish its write; a process of another
    // account (EPERM) still runs.
    return ::kill(static_cast<pid_t>(processus), 0) != 0 && errno == ESRCH;
#else
    Q_UNUSED(fichier);
    return false;
#endif
}

QStringList RetirerTemporairesAbandonnes(const QString& dossier) {
    QStringList retires;
    if (dossier.isEmpty())
        return retires;
    const QFileInfoList candidats =
        QDir(dossier).entryInfoList({QStringLiteral("*.vistrelle-*.tmp")},
                                    QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& fichier : candidats)
        if (EstTemporaireAbandonne(fichier) && QFile::remove(fichier.absoluteFilePath()))
            retires << fichier.fileName();
    return retires;
}

int RetirerTemporairesDuProcessus(const QByteArray& dossier) {
#ifdef Q_OS_UNIX
    // "<name>.vistrelle-<pid>-" then the tag and ".tmp", at the end of the name.
    char marque[48];
    const int longueurMarque =
        std::snprintf(marque, sizeof marque, ".vistrelle-%ld-", static_cast<long>(::getpid()));
    static constexpr char finTmp[] = ".tmp";
    const std::size_t longueurFin =
        std::size_t(longueurMarque) + longueurEtiquette + (sizeof finTmp - 1);
    DIR* liste = ::opendir(dossier.constData());
    if (liste == nullptr)
        return 0;
    int retires = 0;
    while (const dirent* entree = ::readdir(liste)) {
        const char* nom = entree->d_name;
        const std::size_t longueur = std::strlen(nom);
        if (longueur <= longueurFin)
            continue;
        const char* fin = nom + longueur - longueurFin;
        const char* etiquette = fin + longueurMarque;
        bool forme = std::memcmp(fin, marque, std::size_t(longueurMarque)) == 0 &&
                     std::strcmp(etiquette + longueurEtiquette, finTmp) == 0;
        for (int i = 0; forme && i < longueurEtiquette; ++i) {
            const char c = etiquette[i];
            forme = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        }
        struct stat etat {};
        if (forme && ::fstatat(::dirfd(liste), nom, &etat, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(etat.st_mode) && ::unlinkat(::dirfd(liste), nom, 0) == 0)
            ++retires;
    }
    ::closedir(liste);
    return retires;
#else
    Q_UNUSED(dossier);
    return 0;
#endif
}
