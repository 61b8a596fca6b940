#pragma once

#include <QString>
#include <QStringList>

class MagasinReglages;

// The folders where the user had the program write a file of their choosing (an export of
// sessions, a pattern-and-colour file, a PDF page), beside those it writes into by itself:
// a start removes the temporary files that a write cut short by a kill left there. They are
// kept with the settings, the most recent first, as texts "DossierEcrit1" ..
// "DossierEcrit16".
inline constexpr int nombreDossiersEcrits = 16;

// The one owner of that list for a run (held by the program's context; no window keeps it).
class DossiersEcrits {
public:
    // `magasin`: the run's settings store, which keeps the list; it must outlive this.
    explicit DossiersEcrits(MagasinReglages& magasin)
        : magasin_(magasin) {}

    // To be called before a file is written at `fichier`: its folder is put first in the list
    // (an earlier place of the same folder dropped, compared as absolute cleaned paths), the
    // list cut to nombreDossiersEcrits, and the store written and handed over at once, so
    // that a kill during the write finds it kept. Nothing is written when the folder is
    // already first, nor when the store cannot be written.
    void RetenirAvantEcriture(const QString& fichier);

    // The folders kept, most recent first: empty entries skipped, each folder once.
    [[nodiscard]] QStringList Dossiers() const;

private:
    MagasinReglages& magasin_;
};
