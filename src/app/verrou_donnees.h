#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One run of the program at a time per data folder. Two runs on the same folder would each
// write the pupil list (and pattern files) they hold at their end, the last one wiping out
// what the other added.
struct VerrouDonnees {
    // Held for the whole run; null when the folder could not take a lock file (a read-only
    // shipped folder, where this run cannot write anything either).
    std::unique_ptr<QLockFile> fichier;
    // Not empty when another running program holds the folder: the French message for the
    // user, naming the folder. This run must then end without writing anything.
    QString refus;

    VerrouDonnees();
    VerrouDonnees(VerrouDonnees&&) noexcept;
    VerrouDonnees& operator=(VerrouDonnees&&) noexcept;
    ~VerrouDonnees();
};

// The lock file of the data folder `dossier` (the folder holding Parameters and Pictures).
[[nodiscard]] QString FichierVerrou(const QString& dossier);

// Takes the lock of `dossier`. A lock left by a program that no longer runs (killed, or cut
// off by a power failure) is taken over; a lock held by a running program, on this computer
// or another one sharing the folder, is not, however old.
[[nodiscard]] VerrouDonnees VerrouillerDossierDonnees(const QString& dossier);
