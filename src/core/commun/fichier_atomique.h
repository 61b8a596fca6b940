#pragma once

#include "core/commun/resultat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QFile;
class QFileInfo;
class QIODevice;

// Writes `contenu` as the whole of the file `chemin`, or leaves things as they were.
//
// The bytes go to a temporary file beside `chemin`, which takes the place of `chemin` (by a
// rename) only once it is complete and on disk, so an interrupted write never leaves a half
// file and a file already there stays as it was until then. After that replacement the folder
// itself is flushed (fsync on the folder, on Unix; nothing on Windows), so a power cut cannot
// lose it. A missing folder is not created.
//
// Links: the temporary file is always a new file (never opened through a link, O_EXCL and
// O_NOFOLLOW) and the only file whose mode the writer sets. A link at `chemin` is taken as the
// user's choice of a file (a picture, a PDF, a pattern file saved where they chose): the file
// its chain of links ends at is replaced, in its own folder, and the new file gets the old
// one's permissions; a new file gets the usual mode of new files (the umask's). The files of
// the pupils' data are written with EcrireFichierPrive, which refuses a link.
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

// The private forms, for the files of the pupils' data (the pupil list and its access file,
// the session log's copies, the pattern files of Parameters, the CSV of the sessions): as
// EcrireFichierEntier and EcrireFichierEnFlux, except that
// - a link at `chemin` (to a file, to a folder, or leading nowhere) is refused with
//   MessageLienRefuse(chemin), before anything is created, and nothing is written elsewhere:
//   the file is always replaced in the folder `chemin` names;
// - the temporary file is created readable and writable by its owner only (0600, whatever the
//   umask), and the file put in place is 0600, whatever the mode of the file it replaces.
// The other failures give the messages of EcrireFichierEntier.
[[nodiscard]] Resultat EcrireFichierPrive(const QByteArray& contenu, const QString& chemin);
[[nodiscard]] Resultat EcrireFichierPriveEnFlux(const QString& chemin,
                                                const std::function<Resultat(QIODevice&)>& ecrire);

// "Le fichier <chemin> est un lien symbolique : Vistrelle n'écrit pas à travers un lien, pour
// ne pas remplacer un autre fichier. Retirez ce lien."
[[nodiscard]] QString MessageLienRefuse(const QString& chemin);

// True when a symbolic link stands at `chemin` itself (whether it leads anywhere or not).
[[nodiscard]] bool EstLienSymbolique(const QString& chemin);

// Opens `chemin` for reading into `fichier`, refusing a link at `chemin` (O_NOFOLLOW): false
// when it is a link, a folder, missing or unreadable. `fichier` must not be open.
[[nodiscard]] bool OuvrirSansSuivreLien(QFile& fichier, const QString& chemin);

// True when the file `fichier` is directly in the folder `dossier` (both made absolute, names
// compared as they are written, without following links). False for an empty `dossier`.
[[nodiscard]] bool EstDansDossier(const QString& fichier, const QString& dossier);

// Takes away every right of other accounts on the folder `dossier` (mode 0700) when it is a
// folder of this account that others could read, write or enter; a link is never followed,
// nor a folder of another account changed. True when the mode was changed. Nothing off Unix.
[[nodiscard]] bool RestreindreDossier(const QString& dossier);

// Makes the file `chemin` readable and writable by its owner only (0600) when it is a regular
// file of this account that others could read or write; a link is never followed. True when
// the mode was changed. Nothing off Unix.
[[nodiscard]] bool RestreindreFichier(const QString& chemin);

// Creates `dossier` and its missing parents, and makes it 0700 when it was created (the parents
// keep the usual modes); a folder already there keeps its mode. False when it is not a folder
// afterwards.
[[nodiscard]] bool CreerDossierPrive(const QString& dossier);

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
