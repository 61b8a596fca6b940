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
constexpr mode_t modePrive = S_IRUSR | S_IWUSR;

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

// The folder a write goes to, held open so that every step names its file relative to it, and
// what stands at the file's name there.
struct Destination {
    int dossier = -1;
    QByteArray nom;      // of the file, in `dossier`
    bool existe = false; // a file (not a link) stands under `nom`
    struct stat ancien {};
    ~Destination() {
        if (dossier >= 0)
            ::close(dossier);
    }
};

// Opens the folder of `reel` and looks at what stands under its name there, without following
// a link. False when the folder cannot be opened or a folder stands under the name.
bool OuvrirDestination(const QString& reel, Destination& destination) {
    const QFileInfo info(reel);
    destination.dossier = ::open(QFile::encodeName(info.absolutePath()).constData(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (destination.dossier < 0)
        return false;
    destination.nom = QFile::encodeName(info.fileName());
    struct stat etat {};
    if (::fstatat(destination.dossier, destination.nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) !=
        0)
        return errno == ENOENT;
    if (S_ISDIR(etat.st_mode))
        return false;
    if (S_ISLNK(etat.st_mode))
        return true; // a chain of links too long to follow: the link itself is replaced
    destination.existe = true;
    destination.ancien = etat;
    // A file its owner keeps from being written is not replaced.
    return ::faccessat(destination.dossier, destination.nom.constData(), W_OK, 0) == 0;
}

// Opens a new temporary file in the folder of `destination`, under a name no other file has,
// never through a link; false when the folder does not take it. A private file, or one that
// replaces a file, is readable by its owner only until it gets its final mode; a new file
// otherwise gets the usual mode of new files (the umask's).
bool OuvrirTemporaire(const Destination& destination, bool prive, QFile& temporaire,
                      QByteArray& nomTemporaire) {
    const mode_t mode = prive || destination.existe ? modePrive : 0666;
    const QString nomFichier = QFile::decodeName(destination.nom);
    for (int essai = 0; essai < 16; ++essai) {
        nomTemporaire = QFile::encodeName(NomTemporaire(nomFichier));
        const int descripteur =
            ::openat(destination.dossier, nomTemporaire.constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descripteur >= 0) {
            if (temporaire.open(descripteur, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
                return true;
            ::close(descripteur);
            ::unlinkat(destination.dossier, nomTemporaire.constData(), 0);
            return false;
        }
        if (errno != EEXIST)
            return false; // anything but a name already taken
    }
    return false;
}

// The file is on disk: its bytes, then its final mode: 0600 for a private file, the old file's
// for one it replaces.
bool MettreSurDisque(QFile& temporaire, const Destination& destination, bool prive) {
    if (!temporaire.flush())
        return false;
    const int descripteur = temporaire.handle();
    if (prive || destination.existe) {
        const mode_t mode = prive ? modePrive : destination.ancien.st_mode & 07777;
        if (::fchmod(descripteur, mode) != 0)
            return false;
    }
    int retour = 0;
    while ((retour = ::fsync(descripteur)) != 0 && errno == EINTR) {
    }
    if (retour != 0)
        return false;
    temporaire.close();
    return temporaire.error() == QFileDevice::NoError;
}

bool EstLien(const QString& chemin) {
    struct stat etat {};
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0 && S_ISLNK(etat.st_mode);
}

// The whole write on Unix, once the file to replace is known: in its folder, by a rename.
Resultat EcrireDansDossier(const QString& chemin, const QString& reel, bool prive,
                           const std::function<Resultat(QIODevice&)>& ecrire) {
    Destination destination;
    if (!OuvrirDestination(reel, destination))
        return {.ok = false, .message = MessageCreationImpossible(chemin)};
    QFile temporaire;
    QByteArray nomTemporaire;
    if (!OuvrirTemporaire(destination, prive, temporaire, nomTemporaire))
        return {.ok = false, .message = MessageCreationImpossible(chemin)};
    // A failed or short write is never put in place: the temporary file goes. The rename
    // replaces whatever stands under the name, a link included, and never writes through it.
    const Resultat ecrit = ecrire(temporaire);
    const bool termine = ecrit && MettreSurDisque(temporaire, destination, prive);
    if (!termine || ::renameat(destination.dossier, nomTemporaire.constData(), destination.dossier,
                               destination.nom.constData()) != 0) {
        temporaire.close();
        ::unlinkat(destination.dossier, nomTemporaire.constData(), 0);
        if (!ecrit && !ecrit.message.isEmpty())
            return ecrit;
        return {.ok = false, .message = MessageEcritureImpossible(chemin)};
    }
    while (::fsync(destination.dossier) != 0 && errno == EINTR) {
    }
    return {};
}

#else

bool EstLien(const QString& chemin) {
    return QFileInfo(chemin).isSymLink();
}

#endif

Resultat Ecrire(const QString& chemin, bool prive,
                const std::function<Resultat(QIODevice&)>& ecrire) {
    if (prive && EstLien(chemin))
        return {.ok = false, .message = MessageLienRefuse(chemin)};
#ifdef Q_OS_UNIX
    return EcrireDansDossier(chemin, prive ? chemin : FichierReel(chemin), prive, ecrire);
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
    if (prive)
        QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    SynchroniserDossierDuFichier(chemin);
    return {};
#endif
}

std::function<Resultat(QIODevice&)> EcrireContenu(const QByteArray& contenu) {
    return [&contenu](QIODevice& fichier) {
        return Resultat{.ok = fichier.write(contenu) == contenu.size()};
    };
}

} // namespace

Resultat EcrireFichierEnFlux(const QString& chemin,
                             const std::function<Resultat(QIODevice&)>& ecrire) {
    return Ecrire(chemin, false, ecrire);
}

Resultat EcrireFichierPriveEnFlux(const QString& chemin,
                                  const std::function<Resultat(QIODevice&)>& ecrire) {
    return Ecrire(chemin, true, ecrire);
}

Resultat EcrireFichierPrive(const QByteArray& contenu, const QString& chemin) {
    return Ecrire(chemin, true, EcrireContenu(contenu));
}

Resultat EcrireFichierEntier(const QByteArray& contenu, const QString& chemin) {
    return Ecrire(chemin, false, EcrireContenu(contenu));
}

void SynchroniserDossierDuFichier(const QString& chemin) {
    SynchroniserDossier(DossierDuFichier(chemin));
}

QString MessageCreationImpossible(const QString& chemin) {
    return QStringLiteral("Impossible de créer le fichier %1").arg(chemin);
}

QString MessageLienRefuse(const QString& chemin) {
    return QStringLiteral("Le fichier %1 est un lien symbolique : Vistrelle n'écrit pas à travers "
                          "un lien, pour ne pas remplacer un autre fichier. Retirez ce lien.")
        .arg(QDir::toNativeSeparators(chemin));
}

bool EstLienSymbolique(const QString& chemin) {
    return EstLien(chemin);
}

bool OuvrirSansSuivreLien(QFile& fichier, const QString& chemin) {
#ifdef Q_OS_UNIX
    const int descripteur =
        ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descripteur < 0)
        return false;
    struct stat etat {};
    // A folder opens, but is not a file to read.
    if (::fstat(descripteur, &etat) == 0 && !S_ISDIR(etat.st_mode) &&
        fichier.open(descripteur, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(descripteur);
    return false;
#else
    fichier.setFileName(chemin);
    return !EstLien(chemin) && fichier.open(QIODevice::ReadOnly);
#endif
}

bool EstDansDossier(const QString& fichier, const QString& dossier) {
    return !dossier.isEmpty() &&
           QFileInfo(fichier).absolutePath() == QFileInfo(dossier).absoluteFilePath();
}

bool RestreindreDossier(const QString& dossier) {
#ifdef Q_OS_UNIX
    const int descripteur = ::open(QFile::encodeName(dossier).constData(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descripteur < 0)
        return false;
    struct stat etat {};
    // Only a folder of this account is changed: never one another account lent.
    const bool ouvert = ::fstat(descripteur, &etat) == 0 && etat.st_uid == ::geteuid() &&
                        (etat.st_mode & (S_IRWXG | S_IRWXO)) != 0;
    const bool restreint = ouvert && ::fchmod(descripteur, S_IRWXU) == 0;
    ::close(descripteur);
    return restreint;
#else
    Q_UNUSED(dossier);
    return false;
#endif
}

bool RestreindreFichier(const QString& chemin) {
#ifdef Q_OS_UNIX
    const int descripteur = ::open(QFile::encodeName(chemin).constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descripteur < 0)
        return false;
    struct stat etat {};
    const bool ouvert = ::fstat(descripteur, &etat) == 0 && S_ISREG(etat.st_mode) &&
                        etat.st_uid == ::geteuid() && (etat.st_mode & (S_IRWXG | S_IRWXO)) != 0;
    const bool restreint = ouvert && ::fchmod(descripteur, modePrive) == 0;
    ::close(descripteur);
    return restreint;
#else
    Q_UNUSED(chemin);
    return false;
#endif
}

bool CreerDossierPrive(const QString& dossier) {
    const bool existait = QFileInfo(dossier).isDir();
    if (!QDir().mkpath(dossier))
        return false;
    if (!existait)
        (void)RestreindreDossier(dossier);
    return true;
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
