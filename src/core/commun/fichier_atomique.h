#pragma once

#include "core/commun/resultat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QFileInfo;
class QIODevice;

// Writes `contenu` as the whole of the file `chemin`, or leaves things as they were.
//
// The bytes go to a temporary file beside `chemin`, which takes the place of `chemin` (by a
// rename) only once it is complete and on disk, so an interrupted write never leaves a half
// file and a file already there stays as it was until then. After that replacement the folder
// itself is flushed (fsync on the folder, on Unix; nothing on Windows), so a power cut cannot
// lose it. A missing folder is not created. A link is written through: the file it points to
// is replaced, and keeps its permissions.
//
// On Unix the temporary file is named "<name>.vistrelle-<process id>-<6 letters or digits>.tmp"
// (the name shortened when too long), so that a write cut short by a kill or a power cut leaves
// a file that RetirerTemporairesAbandonnes recognises; elsewhere it is QSaveFile's.
//
// On failure, `message` is "Impossible de créer le fichier <chemin>" when the file cannot be
// opened for writing (missing or read-only folder, a folder under that name), and "Impossible
// d'écrire le fichier <chemin>" when the bytes cannot be written or put in place (disk full).
// A folder that cannot be flushed is not a failure: the new file is already whole in place.
[[nodiscard]] Resultat EcrireFichierEntier(const QByteArray& contenu, const QString& chemin);

// Writes the file `chemin` from what `ecrire` puts, piece by piece, into the device it is handed,
// with the guarantees and messages of EcrireFichierEntier: the file takes its place whole once
// `ecrire` has succeeded, then the folder is flushed. Nothing is held in memory but what
// `ecrire` holds. When `ecrire` fails, nothing is put in place; its message is returned when it
// has one, "Impossible d'écrire le fichier <chemin>" otherwise. `ecrire` is not called when the
// file cannot be created.
[[nodiscard]] Resultat EcrireFichierEnFlux(const QString& chemin,
                                           const std::function<Resultat(QIODevice&)>& ecrire);

// Flushes the folder that holds `chemin` (the folder of the file a link points to), so that a
// replace already done there survives a power cut. Best effort, and nothing on Windows.
void SynchroniserDossierDuFichier(const QString& chemin);

// "Impossible de créer le fichier <chemin>", for a caller that reports every failure to write a
// file in those words.
[[nodiscard]] QString MessageCreationImpossible(const QString& chemin);

// True for a file that a whole-file write of this program left behind: a regular file (not a
// link) named as its temporary files are, whose writing process no longer runs. A temporary
// file of a running process (this one, another window of the program, the command-line tool,
// another account's) is not abandoned, nor is any other file. Always false off Unix.
[[nodiscard]] bool EstTemporaireAbandonne(const QFileInfo& fichier);

// Removes from `dossier` (not its sub-folders) every file EstTemporaireAbandonne recognises,
// and returns their names. Nothing else is touched; a missing folder gives an empty list.
// Cost: one listing of the folder.
QStringList RetirerTemporairesAbandonnes(const QString& dossier);

// Removes from the folder `dossier` (its name in the file system's encoding, QFile::encodeName)
// every temporary file of a whole-file write of this very process: the regular files named
// "*.vistrelle-<this process id>-<6 letters or digits>.tmp". For a process about to end while
// it may be writing (a signal), so that its writes leave nothing behind. Uses system calls
// only, no Qt, so it may run on a thread of its own while other threads are anywhere. Returns
// how many files it removed; nothing off Unix. Cost: one listing of the folder.
int RetirerTemporairesDuProcessus(const QByteArray& dossier);
