#pragma once

#include <QString>

#include <optional>
#include <utility>

// The outcome of an operation the user may have to be told about: reading or writing a file,
// changing the pupil table. It cannot be dropped unread, since a failure ignored would look
// like success.
//
//   ok       true on success.
//   message  on failure, a French sentence for the user naming the file, line or value
//            ("Impossible de créer le fichier /home/anne/a.bmp"); empty on success, and empty
//            on a failure there is nothing to tell about (an entry that does not exist). A
//            message of the program's own that stands alone ("Fichier vide, action annulée")
//            is kept as it is, and `fichier` names the file: FormulerMessage joins them.
//   fichier  the file a reader or writer failed on; empty when no file is concerned.
//   ligne    the line, counted from 1, where a reader stopped; 0 when no line is concerned.
//   index    the table entry the operation concerns (the pupil added or renamed); -1 if none.
//
// A default Resultat is a success (`return {};`); a failure is written
// `return {.ok = false, .message = ...}`. Every member has a default, so any may be left out.
struct [[nodiscard]] Resultat {
    bool ok = true;
    QString message{};
    QString fichier{};
    int ligne = 0;
    int index = -1;

    explicit operator bool() const { return ok; }
};

// The message of a failure as one line for the user: `message` itself when it names `fichier`
// already or no file is concerned; otherwise "fichier : message", or "fichier, ligne N :
// message" when a line is concerned.
[[nodiscard]] inline QString FormulerMessage(const Resultat& resultat) {
    if (resultat.fichier.isEmpty() || resultat.message.contains(resultat.fichier))
        return resultat.message;
    if (resultat.ligne > 0)
        return QStringLiteral("%1, ligne %2 : %3")
            .arg(resultat.fichier)
            .arg(resultat.ligne)
            .arg(resultat.message);
    return QStringLiteral("%1 : %2").arg(resultat.fichier, resultat.message);
}

// Either the value an operation gives, or its failure as a Resultat (message, file, line). Built
// from a T on success, from a Resultat on failure (whose `ok` is then false whatever it said):
// `return valeur;` or `return Resultat{.ok = false, .message = ..., .fichier = chemin};`.
// `*r` and `r->` reach the value and need a success; `echec()` is a default (successful)
// Resultat on success.
template <typename T> class [[nodiscard]] ResultatDe {
public:
    ResultatDe(T valeur)
        : valeur_(std::move(valeur)) {}
    ResultatDe(Resultat echec)
        : echec_(std::move(echec)) {
        echec_.ok = false;
    }

    explicit operator bool() const { return valeur_.has_value(); }

    const T& operator*() const& { return *valeur_; }
    T& operator*() & { return *valeur_; }
    T&& operator*() && { return std::move(*valeur_); }
    const T* operator->() const { return &*valeur_; }
    T* operator->() { return &*valeur_; }

    // The failure: its message, file and line. A success gives a default Resultat.
    const Resultat& echec() const { return echec_; }

private:
    std::optional<T> valeur_;
    Resultat echec_;
};
