#pragma once

#include <QString>

// What the file at the log's place is, found without writing anything: before the log takes a
// file for its own (mode 0600, WAL mode, its table), it makes sure the file is its own.

enum class NatureJournal {
    Nouveau,      // no file, an empty one, or something the opening itself will refuse
    Vistrelle,    // a log of this program, of a version it reads (or an empty database)
    PlusRecent,   // a log of a later version of the program
    Etranger,     // another program's SQLite database
    Illisible,    // not a readable SQLite database (kept aside, a new log starts)
    Inaccessible, // could not be read (busy, no permission ...)
};

struct ExamenJournal {
    NatureJournal nature = NatureJournal::Nouveau;
    int version = 0; // PRAGMA user_version, for Vistrelle and PlusRecent
    // For Etranger, the objects that are not the log's ("clients, factures"); for Illisible
    // and Inaccessible, the reason in French.
    QString detail;
};

// Looks at `chemin` through a read-only connection of its own, which waits up to
// `delaiOccupeMs` for another process: its schema version and the names of its tables and
// indexes. The log's own objects are the table seances and its index; SQLite's own (sqlite_*)
// are ignored. Nothing of the file is changed, and a -wal or -shm file that the reading made is
// removed. `versionLue` is the highest schema version the program reads. Costs one opening and
// two small reads.
[[nodiscard]] ExamenJournal ExaminerJournal(const QString& chemin, int versionLue,
                                            int delaiOccupeMs);
