#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One run of the program at a time per data folder. Two runs on the same folder would each
// write the pupil list (and pattern files) they hold at their end, the last one wiping out
// what the other added.
struct VerrouDonnees {
    // Held for the whole run; null when the lock was not taken (`refus` or `impossible` says
    // why).
    std::unique_ptr<QLockFile> fichier;
    // Not empty when the folder is not this run's: another running program holds it, or the
    // lock's name is taken by something that is not a lock (a folder, a file that says no
    // process or computer). The French message names the folder and, for what is not a lock,
    // what to remove. This run must then end without writing anything.
    QString refus;
    // Not empty when no lock file can be made in the folder (a full disk, a folder that takes
    // no writes, a missing folder): the French message names the lock file and the reason. A
    // run that would write in this folder must end without writing anything; a run that writes
    // nothing there (the shipped folder, read only) may go on without the lock.
    QString impossible;

    VerrouDonnees();
    VerrouDonnees(VerrouDonnees&&) noexcept;
    VerrouDonnees& operator=(VerrouDonnees&&) noexcept;
    ~VerrouDonnees();
};

// The lock file of the data folder `dossier` (the folder holding Parameters and Pictures).
[[nodiscard]] QString FichierVerrou(const QString& dossier);

// Takes the lock of `dossier`. A lock left by a program that no longer runs (killed, or cut
// off by a power failure) is taken over; a lock held by a running program, on this computer
// or another one sharing the folder, is not, however old. A lock file that names no process
// is read again for a moment (another start may be writing it) before it is refused.
// Cost: a few file-system calls; at most about 150 ms when the lock file names no process.
[[nodiscard]] VerrouDonnees VerrouillerDossierDonnees(const QString& dossier);
