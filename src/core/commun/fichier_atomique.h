#pragma once

#include "core/commun/resultat.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes `contenu` as the whole of the file `chemin`, or leaves things as they were.
//
// The bytes go to a temporary file beside `chemin` (QSaveFile), which takes the place of
// `chemin` only once it is complete and on disk, so an interrupted write never leaves a half
// file and a file already there stays as it was until then. After that replacement the folder
// itself is flushed (fsync on the folder, on Unix; nothing on Windows), so a power cut cannot
// lose it. A missing folder is not created.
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
