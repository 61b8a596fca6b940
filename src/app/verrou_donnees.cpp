/*
 * Takes the lock of a data folder through QLockFile. The result has one of three forms: `fichier`
 * set when the lock is held, `refus` filled when another holder has it, both empty when no lock
 * file can be made.
 */
#include "app/verrou_donnees.h"

#include <QDir>
#include <QLockFile>

// Defaulted here, where QLockFile is a complete type: unique_ptr needs that to delete it.
VerrouDonnees::VerrouDonnees() = default;
VerrouDonnees::VerrouDonnees(VerrouDonnees&&) noexcept = default;
VerrouDonnees& VerrouDonnees::operator=(VerrouDonnees&&) noexcept = default;
VerrouDonnees::~VerrouDonnees() = default;

QString FichierVerrou(const QString& dossier) {
    return QDir(dossier).filePath(QStringLiteral(".vistrelle.verrou"));
}

VerrouDonnees VerrouillerDossierDonnees(const QString& dossier) {
    VerrouDonnees verrou;
    auto fichier = std::make_unique<QLockFile>(FichierVerrou(dossier));
    // Staleness by age only would take the lock of a long run: only a holder that no longer
    // runs makes a lock stale.
    fichier->setStaleLockTime(0);
    // A zero timeout means one attempt, without waiting for the holder.
    if (fichier->tryLock(0)) {
        // QLockFile unlocks when destroyed, so the caller must keep the result.
        verrou.fichier = std::move(fichier);
        return verrou;
    }
    if (fichier->error() != QLockFile::LockFailedError)
        return verrou; // no lock file can be made here
    qint64 processus = 0;
    QString ordinateur;
    QString programme;
    QString qui;
    if (fichier->getLockInfo(&processus, &ordinateur, &programme))
        qui = QStringLiteral(" (processus %1 sur l'ordinateur « %2 »)")
                  .arg(processus)
                  .arg(ordinateur);
    // One arg call fills both markers, so a "%2" inside the folder's name is not replaced.
    verrou.refus =
        QStringLiteral(
            "Vistrelle est déjà ouvert avec le dossier de données %1%2.\n"
            "Deux séances ouvertes ensemble effaceraient chacune, en se fermant, les élèves et "
            "les motifs enregistrés par l'autre : cette séance-ci ne s'ouvre pas et ne modifie "
            "rien. Revenez à la fenêtre de Vistrelle déjà ouverte, ou fermez-la, puis relancez "
            "Vistrelle.")
            .arg(QDir::toNativeSeparators(QDir::cleanPath(dossier)), qui);
    return verrou;
}
