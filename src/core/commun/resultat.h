#pragma once

#include <QString>

// The outcome of an operation the user may have to be told about: reading or writing a file,
// changing the pupil table. It cannot be dropped unread, since a failure ignored would look
// like success.
//
//   ok       true on success.
//   message  on failure, a French sentence for the user naming the file, line or value
//            ("Impossible de créer le fichier /home/anne/a.bmp"); empty on success, and empty
//            on a failure there is nothing to tell about (an entry that does not exist).
//   ligne    the line, counted from 1, where a reader stopped; 0 when no line is concerned.
//   index    the table entry the operation concerns (the pupil added or renamed); -1 if none.
//
// A default Resultat is a success (`return {};`); a failure is written
// `return {.ok = false, .message = ...}`. Every member has a default, so any may be left out.
struct [[nodiscard]] Resultat {
    bool ok = true;
    QString message{};
    int ligne = 0;
    int index = -1;

    explicit operator bool() const { return ok; }
};
