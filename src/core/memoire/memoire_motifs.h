#pragma once

#include "core/commun/resultat.h"
#include "core/dessin/description_dessin.h"

#include <QString>

#include <array>
#include <bitset>
#include <optional>

// One entry of the memory of patterns and colours. The first six fields are the pattern part,
// the three colours the colour part; entry k holds the k-th pattern and the k-th colour set,
// each list with its own count. A couleur1 of -1 marks an entry without a colour set, an empty
// NomFonte one without a pattern.
struct TMotifCouleur {
    QString NomFonte;
    char lettre = 0; // one byte of the 8-bit code page, as DescriptionDessin::lettre
    int tailleFonte = 0;
    int nombreDeMotifs = 0;
    int decalageHorizontal = 0;
    int decalageVertical = 0;
    Couleur couleur1 = 0;
    Couleur couleur2 = 0;
    Couleur couleur3 = 0;

    bool operator==(const TMotifCouleur&) const = default;
};

// True when the six pattern fields are equal (the font name compared exactly, case counting).
[[nodiscard]] bool MemeMotif(const TMotifCouleur& a, const TMotifCouleur& b);
// True when the three colours are equal.
[[nodiscard]] bool MemesCouleurs(const TMotifCouleur& a, const TMotifCouleur& b);

// The three colours of a colour set, as a recall applies them.
struct JeuCouleurs {
    Couleur couleur1 = 0;
    Couleur couleur2 = 0;
    Couleur couleur3 = 0;

    bool operator==(const JeuCouleurs&) const = default;
};

// A pattern and a colour set as values: these are the only places that name the six pattern
// fields and the three colours, so that a new field is added here once.

// The pattern part of a description (NomFonte, lettre, tailleFonte, nombreDeMotifs,
// decalageHorizontal, decalageVertical); its colours are 0.
[[nodiscard]] TMotifCouleur MotifDe(const DescriptionDessin& description);
// Writes the pattern part of `motif` into `description`, whose colours stay.
void AppliquerMotif(DescriptionDessin& description, const TMotifCouleur& motif);
// Writes the pattern part of `motif` into a memory entry, whose colour set stays.
void AppliquerMotif(TMotifCouleur& entree, const TMotifCouleur& motif);

// The three colours of a description or of a memory entry.
[[nodiscard]] JeuCouleurs CouleursDe(const DescriptionDessin& description);
[[nodiscard]] JeuCouleurs CouleursDe(const TMotifCouleur& entree);
// Writes the three colours into a description or a memory entry; nothing else changes.
void AppliquerCouleurs(DescriptionDessin& description, const JeuCouleurs& couleurs);
void AppliquerCouleurs(TMotifCouleur& entree, const JeuCouleurs& couleurs);

// Entries 1..500 are used; a recall accepts positions up to 1000, whose entries above 500 stay
// empty (no name, every number 0).
inline constexpr int entreesMemoire = 500;
inline constexpr int positionRappelMax = 1000;

inline const QString messageMotifsPlein = QStringLiteral("Le tableau de motifs est plein");
inline const QString messageCouleursPlein = QStringLiteral("Le tableau de couleurs est plein");

// The memory of patterns and colours: two lists of at most 500 entries without duplicates,
// filled by picture saves (recorded for this run) and by pattern-and-colour files (not
// recorded). A plain value with no window; the counts never go down.
class MemoireMotifs {
public:
    // Every entry empty (no name, numbers 0), counts 0, nothing recorded. InitialiserMemoire
    // gives the state of a program start.
    MemoireMotifs() = default;

    // Start-up state: couleur1 of entries 1..500 becomes -1; entries 1 and 2 both hold the
    // default pattern (the given font name, size and glyph count, the letter C, offsets 0)
    // and the default colour set (white, black, black); counts 0; nothing recorded. While a
    // list is empty, positions 1 and 2 thus apply the default, and the first pattern or colour
    // set added overwrites entry 1.
    void InitialiserMemoire(const QString& nomFonte, int tailleFonte, int nombreDeMotifs);

    // Adds the pattern of `description` with `nombreDeMotifs` (the drawing window's glyph count
    // field, already read as a whole number) when no entry 1..500 holds it, whatever the count:
    // the count goes up to k, entry k gets the pattern, pattern k is recorded. Full (500): ok
    // false and messageMotifsPlein, nothing changes. `index` is k, or -1 when nothing was added.
    [[nodiscard]] Resultat MemoriserMotif(const DescriptionDessin& description, int nombreDeMotifs);

    // The same for the three colours of `description` (messageCouleursPlein when full). A
    // negative couleur1 (a colour set recalled from an entry without one) adds nothing, full or
    // not: `index` is -1.
    [[nodiscard]] Resultat MemoriserCouleurs(const DescriptionDessin& description);

    // The pattern of position `position` to apply (NomFonte, lettre, tailleFonte,
    // nombreDeMotifs, decalageHorizontal, decalageVertical of the entry; its colours are not
    // part of it), or nothing when the position is outside 1..1000 or the entry has no font name.
    [[nodiscard]] std::optional<TMotifCouleur> RappelerMotif(int position) const;

    // The colours of position `position`, taken as they are (-1, 0, 0 for an entry without a
    // colour set, 0, 0, 0 above 500), or nothing outside 1..1000.
    [[nodiscard]] std::optional<JeuCouleurs> RappelerCouleurs(int position) const;

    // Entry `position`, 1..1000. Reading a file writes entries above the counts through it.
    const TMotifCouleur& entree(int position) const { return table_[position - 1]; }
    TMotifCouleur& entree(int position) { return table_[position - 1]; }

    int nombreMotifsMemorises() const { return nombreMotifs_; }
    int nombreCouleursMemorisees() const { return nombreCouleurs_; }

    // True when pattern (colour set) k, 1..500, was added by a save of this run.
    bool MotifEnregistre(int k) const { return k >= 1 && k <= entreesMemoire && motifsRun_[k - 1]; }
    bool CouleursEnregistrees(int k) const {
        return k >= 1 && k <= entreesMemoire && couleursRun_[k - 1];
    }

    // Adds the lines read from a file to the counts, each lowered to 500 (AjusterMaxima).
    void AjouterLignesLues(int lignesMotifs, int lignesCouleurs);

private:
    std::array<TMotifCouleur, positionRappelMax> table_{};
    int nombreMotifs_ = 0;
    int nombreCouleurs_ = 0;
    std::bitset<entreesMemoire> motifsRun_;   // one run record per list: patterns
    std::bitset<entreesMemoire> couleursRun_; // colour sets
};
