#pragma once

#include <QString>

class QSqlError;

// The file side of the session log: its mode, its failures in French, a corrupt file kept aside.

// Creates `chemin` readable and writable by its owner only (0600), or takes an existing file
// back to that mode, before SQLite opens it. A link at `chemin` or at the files SQLite keeps
// beside it (-wal, -shm, -journal), leading somewhere or nowhere, is refused: nothing is
// created, opened or chmodded through it. Returns the reason of a failure in French
// ("le dossier n'existe pas", "un dossier porte ce nom", "<chemin> est un lien symbolique ;
// ..."), empty on success.
[[nodiscard]] QString PreparerFichierPrive(const QString& chemin);

// The reason, in French, for which the log `chemin` is not opened when a link stands at its
// name or at one of the files SQLite keeps beside it (-wal, -shm, -journal); empty when there
// is none. Nothing is opened: a link is refused before anything reads through it.
[[nodiscard]] QString RefusDesLiens(const QString& chemin);

// True for an error that says the file is not a readable SQLite database.
[[nodiscard]] bool EstCorruption(const QSqlError& erreur);

// The reason of an SQLite error for the user, in French where it is a known case.
[[nodiscard]] QString RaisonSql(const QSqlError& erreur);

// Renames the corrupt log `chemin` to the first free name of chemin.bak, chemin.2.bak,
// chemin.3.bak ..., its -wal file beside it, and removes its -shm file. Returns the new name,
// empty when the rename failed (the file is then left as it was) or when `chemin` is a link.
// A name taken by a link, even one leading nowhere, is not used; the copies are made 0600,
// whatever mode the damaged file had.
[[nodiscard]] QString MettreJournalDeCote(const QString& chemin);
