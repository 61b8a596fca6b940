#pragma once

#include "core/commun/chemins.h"

#include <QString>

// Where the program keeps its Pictures and Parameters folders for this run.
struct ChoixDossierDonnees {
    Chemins chemins{};               // the paths, computed from the chosen base folder
    bool dossierUtilisateur = false; // the base is the user's data folder
    // Empty when every folder and shipped file is in place; otherwise a French message for
    // the user naming the folder or files that could not be created and what follows from it.
    QString message{};
    // Empty unless the user's data folder or its Parameters, already there, could be read by
    // other accounts and was made 0700 by this start: then a French message naming them, for
    // the user, once (the next start finds them private).
    QString avisDroits{};
};

// Chooses the base folder of the paths, given the program file, the shipped data folder of an
// installed copy (share/vistrelle, holding Pictures and Parameters) and the user's data folder
// (~/.local/share/Vistrelle).
//
// - The program's folder stays the base when it can be written, unless it is an installed
//   copy: a folder with neither Pictures nor Parameters while `dossierLivre` holds them (so
//   that even an administrator starting /usr/bin/vistrelle never writes into /usr/bin).
//   Nothing is created or copied then: a portable copy and the build folder behave as always,
//   except that an existing Parameters there is made 0700 (RestreindreDossier), without a word:
//   the program's folder itself keeps its mode, and a copy unpacked or built with the usual
//   modes is not a folder the user chose to open.
// - Otherwise the base is `dossierUtilisateur`. Its Pictures and Parameters are created when
//   missing; the folder itself and Parameters are made 0700 (a folder already there that
//   others could read is brought to 0700, and avisDroits says so), and each file of the shipped
//   folders (those of `dossierLivre`, or those beside a read-only portable copy) that is missing
//   there is copied into them; a file already there is never replaced, so a user's pupil list and
//   pattern files stay as they are (a copy into Parameters is written 0600, through
//   EcrireFichierPrive; a link there is left). When a copy fails (a full disk), the run reads the
//   shipped files in place of the missing ones: a failed copy into Pictures makes the shipped
//   Pictures the pictures of the run (default pictures, picture dialogs, placeholder), a failed
//   copy of the default pattern file makes the shipped one the default; the pupil list and the
//   user's pattern files stay in the user's folder. The message names the user's folder, each file
//   not copied, and the shipped folder read in their place.
// - When those folders cannot be created (a read-only home, a full disk, an empty
//   `dossierUtilisateur`), the base is the shipped folder, read only, so the shipped pictures
//   and patterns still show; the message says which folder could not be created and that the
//   pupil list and pattern files of this run cannot be saved.
//
// Cost: a few file-system checks; at a first start, one copy of each shipped file (written
// whole, through EcrireFichierEntier).
[[nodiscard]] ChoixDossierDonnees ChoisirDossierDonnees(const QString& cheminProgramme,
                                                        const QString& dossierLivre,
                                                        const QString& dossierUtilisateur);
