#include "core/memoire/memoire_motifs.h"

#include <algorithm>

namespace {

// The one listing of the six pattern fields: f(field of a, same field of b), for two values
// that name them alike (a description, a memory entry).
template <typename A, typename B, typename F> void PourChaqueChampDuMotif(A& a, B& b, F&& f) {
    f(a.NomFonte, b.NomFonte);
    f(a.lettre, b.lettre);
    f(a.tailleFonte, b.tailleFonte);
    f(a.nombreDeMotifs, b.nombreDeMotifs);
    f(a.decalageHorizontal, b.decalageHorizontal);
    f(a.decalageVertical, b.decalageVertical);
}

// The one listing of the three colours, the same way (a description, an entry, a colour set).
template <typename A, typename B, typename F> void PourChaqueCouleur(A& a, B& b, F&& f) {
    f(a.couleur1, b.couleur1);
    f(a.couleur2, b.couleur2);
    f(a.couleur3, b.couleur3);
}

// The first argument is written and the second read, so the order of the arguments in each
// PourChaque call sets the direction of the copy.
constexpr auto copier = [](auto& vers, const auto& de) {
    vers = de;
};

// The entry with its colours 0: its pattern part alone.
TMotifCouleur SansCouleurs(TMotifCouleur entree) {
    // The entry is taken by value, so the caller's own entry keeps its colours.
    AppliquerCouleurs(entree, JeuCouleurs{});
    return entree;
}

} // namespace

TMotifCouleur MotifDe(const DescriptionDessin& description) {
    TMotifCouleur motif;
    PourChaqueChampDuMotif(motif, description, copier);
    return motif;
}

void AppliquerMotif(DescriptionDessin& description, const TMotifCouleur& motif) {
    PourChaqueChampDuMotif(description, motif, copier);
}

void AppliquerMotif(TMotifCouleur& entree, const TMotifCouleur& motif) {
    PourChaqueChampDuMotif(entree, motif, copier);
}

JeuCouleurs CouleursDe(const DescriptionDessin& description) {
    JeuCouleurs couleurs;
    PourChaqueCouleur(couleurs, description, copier);
    return couleurs;
}

JeuCouleurs CouleursDe(const TMotifCouleur& entree) {
    JeuCouleurs couleurs;
    PourChaqueCouleur(couleurs, entree, copier);
    return couleurs;
}

void AppliquerCouleurs(DescriptionDessin& description, const JeuCouleurs& couleurs) {
    PourChaqueCouleur(description, couleurs, copier);
}

void AppliquerCouleurs(TMotifCouleur& entree, const JeuCouleurs& couleurs) {
    PourChaqueCouleur(entree, couleurs, copier);
}

// With the colours set to 0 on both sides, the default comparison of the whole struct sees only
// the pattern fields.
bool MemeMotif(const TMotifCouleur& a, const TMotifCouleur& b) {
    return SansCouleurs(a) == SansCouleurs(b);
}

bool MemesCouleurs(const TMotifCouleur& a, const TMotifCouleur& b) {
    return CouleursDe(a) == CouleursDe(b);
}

void MemoireMotifs::InitialiserMemoire(const QString& nomFonte, int tailleFonte,
                                       int nombreDeMotifs) {
    table_ = {};
    // The marker -1 keeps unused entries from passing for a black set: with 0, 0, 0 there,
    // MemoriserCouleurs would find black already present and not add it.
    for (int k = 0; k < entreesMemoire; ++k)
        table_[k].couleur1 = -1;
    TMotifCouleur defaut;
    defaut.NomFonte = nomFonte;
    defaut.lettre = 'C';
    defaut.tailleFonte = tailleFonte;
    defaut.nombreDeMotifs = nombreDeMotifs;
    defaut.couleur1 = 0xFFFFFF;
    table_[0] = defaut;
    table_[1] = defaut;
    // The counts stay 0 although two entries are filled. Saving the default pattern at this point
    // finds it and adds nothing; a first new pattern replaces entry 1, a second replaces entry 2,
    // and only then would the default be added again, as entry 3.
    nombreMotifs_ = 0;
    nombreCouleurs_ = 0;
    motifsRun_.reset();
    couleursRun_.reset();
}

Resultat MemoireMotifs::MemoriserMotif(const DescriptionDessin& description, int nombreDeMotifs) {
    // The room is checked before the search, so once the list is full even a pattern it already
    // holds gets the message.
    if (nombreMotifs_ >= entreesMemoire)
        return {.ok = false, .message = messageMotifsPlein};
    TMotifCouleur candidat = MotifDe(description);
    // The count given by the caller replaces the description's own before the search, so
    // duplicates are judged on the value that will be stored.
    candidat.nombreDeMotifs = nombreDeMotifs;
    // Every entry is searched, also those above the count (the defaults of the start).
    for (int k = 0; k < entreesMemoire; ++k)
        if (MemeMotif(table_[k], candidat))
            return {};
    const int k = ++nombreMotifs_;
    AppliquerMotif(table_[k - 1], candidat);
    motifsRun_.set(k - 1);
    return {.index = k};
}

Resultat MemoireMotifs::MemoriserCouleurs(const DescriptionDessin& description) {
    // A negative colour 1 marks an entry without a colour set: there is none to add.
    if (description.couleur1 < 0)
        return {};
    if (nombreCouleurs_ >= entreesMemoire)
        return {.ok = false, .message = messageCouleursPlein};
    const JeuCouleurs candidat = CouleursDe(description);
    for (int k = 0; k < entreesMemoire; ++k)
        if (CouleursDe(table_[k]) == candidat)
            return {};
    const int k = ++nombreCouleurs_;
    AppliquerCouleurs(table_[k - 1], candidat);
    couleursRun_.set(k - 1);
    return {.index = k};
}

std::optional<TMotifCouleur> MemoireMotifs::RappelerMotif(int position) const {
    if (position < 1 || position > positionRappelMax)
        return std::nullopt;
    const TMotifCouleur& entree = table_[position - 1];
    if (entree.NomFonte.isEmpty())
        return std::nullopt;
    // The colours are blanked so that the result carries none of the colour set that happens to
    // share the entry.
    return SansCouleurs(entree);
}

std::optional<JeuCouleurs> MemoireMotifs::RappelerCouleurs(int position) const {
    if (position < 1 || position > positionRappelMax)
        return std::nullopt;
    return CouleursDe(table_[position - 1]);
}

// With 400 patterns held and 501 lines read, the count stops at 500. The run records are left
// alone, so entries from a file do not count as saved in this run.
void MemoireMotifs::AjouterLignesLues(int lignesMotifs, int lignesCouleurs) {
    // Computed in 64 bits: the lines of one reading are at most 501 each, but the counts add.
    nombreMotifs_ = int(std::min<qint64>(qint64(nombreMotifs_) + lignesMotifs, entreesMemoire));
    nombreCouleurs_ =
        int(std::min<qint64>(qint64(nombreCouleurs_) + lignesCouleurs, entreesMemoire));
}
