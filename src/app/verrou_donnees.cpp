/*
 * Takes a QLockFile on a fixed name inside the data folder and turns each way of failing into a
 * French message. VerrouillerDossierDonnees makes one attempt; on success the QLockFile goes to
 * the caller, whose VerrouDonnees keeps the folder until it is destroyed. A failure to create the
 * file fills `impossible`. A lock that is held fills `refus`, worded from the process and computer
 * the file names or, when these cannot be read, from what occupies the name.
 */
#include "app/verrou_donnees.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

// Defaulted here, where QLockFile is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
VerrouDonnees::VerrouDonnees() = default;
VerrouDonnees::VerrouDonnees(VerrouDonnees&&) noexcept = default;
VerrouDonnees& VerrouDonnees::operator=(VerrouDonnees&&) noexcept = default;
VerrouDonnees::~VerrouDonnees() = default;

namespace {
const QString nomVerrou = QStringLiteral(".vistrelle.verrou");

QString Natif(const QString& chemin) {
    return QDir::toNativeSeparators(QDir::cleanPath(chemin));
}

// Why QLockFile could not create the lock file of `dossier`, as the end of a French sentence.
QString RaisonCreationImpossible(const QString& dossier, QLockFile::LockError erreur) {
    // Tested first, so that a missing folder is named as such whatever error code came with it.
    if (!QFileInfo(dossier).isDir())
        return QStringLiteral("ce dossier n'existe pas");
    if (erreur == QLockFile::PermissionError)
        return QStringLiteral("ce dossier n'accepte pas d'écriture (droits insuffisants ou "
                              "support en lecture seule)");
    return QStringLiteral("le disque est peut-être plein, ou le dossier n'accepte pas "
                          "d'écriture");
}

QString MessageCreationImpossible(const QString& dossier, QLockFile::LockError erreur) {
    // One arg() call with three texts fills the places in a single pass, so a "%2" inside a
    // folder's name is left as it is.
    return QStringLiteral(
               "Impossible de créer le fichier de verrou %1 : %2.\n"
               "Sans ce fichier, Vistrelle ne peut pas s'assurer qu'aucune autre séance n'utilise "
               "le dossier de données %3 : deux séances ouvertes ensemble effaceraient chacune, "
               "en se fermant, les élèves et les motifs enregistrés par l'autre. Cette séance-ci "
               "ne s'ouvre pas et ne modifie rien. Libérez de la place sur le disque ou rendez "
               "ce dossier inscriptible, puis relancez Vistrelle.")
        .arg(Natif(FichierVerrou(dossier)), RaisonCreationImpossible(dossier, erreur),
             Natif(dossier));
}

QString MessageDejaOuvert(const QString& dossier, qint64 processus, const QString& ordinateur) {
    return QStringLiteral(
               "Vistrelle est déjà ouvert avec le dossier de données %1 (processus %2 sur "
               "l'ordinateur « %3 »).\n"
               "Deux séances ouvertes ensemble effaceraient chacune, en se fermant, les élèves et "
               "les motifs enregistrés par l'autre : cette séance-ci ne s'ouvre pas et ne modifie "
               "rien. Revenez à la fenêtre de Vistrelle déjà ouverte, ou fermez-la, puis relancez "
               "Vistrelle.")
        .arg(Natif(dossier))
        .arg(processus)
        .arg(ordinateur);
}

// The lock's name holds something that is not a lock of Vistrelle: what it is, and what to
// remove.
QString MessagePasUnVerrou(const QString& dossier) {
    const QFileInfo trouve(FichierVerrou(dossier));
    const QString suite =
        QStringLiteral("Cette séance ne s'ouvre pas et ne modifie rien. Si aucune autre fenêtre "
                       "de Vistrelle n'est ouverte avec ce dossier, sur cet ordinateur ou un "
                       "autre, retirez %1, puis relancez Vistrelle.");
    // isDir() follows links, so a link to a folder is excluded here and gets the file wording
    // below: what sits at the name is the link.
    if (trouve.isDir() && !trouve.isSymLink())
        return QStringLiteral("Le dossier de données %1 contient un dossier « %2 » à la place du "
                              "fichier de verrou de Vistrelle.\n")
                   .arg(Natif(dossier), nomVerrou) +
               suite.arg(QStringLiteral("ce dossier (%1)").arg(Natif(trouve.filePath())));
    return QStringLiteral("Le fichier de verrou %1 du dossier de données %2 est illisible ou "
                          "abîmé : il ne dit ni quel processus ni quel ordinateur utilise ce "
                          "dossier.\n")
               .arg(Natif(trouve.filePath()), Natif(dossier)) +
           suite.arg(QStringLiteral("ce fichier"));
}
} // namespace

QString FichierVerrou(const QString& dossier) {
    return QDir(dossier).filePath(nomVerrou);
}

VerrouDonnees VerrouillerDossierDonnees(const QString& dossier) {
    VerrouDonnees verrou;
    // Stays local until the lock is obtained: on a refusal it is destroyed without holding the
    // lock, which leaves the other run's file in place.
    auto fichier = std::make_unique<QLockFile>(FichierVerrou(dossier));
    // Staleness by age only would take the lock of a long run: only a holder that no longer
    // runs makes a lock stale.
    fichier->setStaleLockTime(0);
    // A zero timeout means no waiting for a holder that may keep the folder for hours.
    if (fichier->tryLock(0)) {
        verrou.fichier = std::move(fichier);
        return verrou;
    }
    // LockFailedError alone means that the lock is held; the other errors mean that the file could
    // not be made.
    if (fichier->error() != QLockFile::LockFailedError) {
        verrou.impossible = MessageCreationImpossible(dossier, fichier->error());
        return verrou;
    }
    qint64 processus = 0;
    QString ordinateur;
    QString programme;
    // A lock that another start has just created may not hold its lines yet.
    for (int essai = 0; essai < 3; ++essai) {
        if (fichier->getLockInfo(&processus, &ordinateur, &programme)) {
            verrou.refus = MessageDejaOuvert(dossier, processus, ordinateur);
            return verrou;
        }
        // A folder will not turn into a lock file, so waiting is pointless.
        if (QFileInfo(FichierVerrou(dossier)).isDir())
            break;
        // The pause follows each failed read, the last included: 3 x 50 ms gives the 150 ms bound
        // stated in the header.
        QThread::msleep(50);
    }
    verrou.refus = MessagePasUnVerrou(dossier);
    return verrou;
}
