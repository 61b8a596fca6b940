#include "core/memoire/memoire_motifs.h"

#include <algorithm>

bool MemeMotif(const TMotifCouleur& a, const TMotifCouleur& b) {
    return a.NomFonte == b.NomFonte && a.lettre == b.lettre && a.tailleFonte == b.tailleFonte &&
           a.nombreDeMotifs == b.nombreDeMotifs && a.decalageHorizontal == b.decalageHorizontal &&
           a.decalageVertical == b.decalageVertical;
}

bool MemesCouleurs(const TMotifCouleur& a, const TMotifCouleur& b) {
    return a.couleur1 == b.couleur1 && a.couleur2 == b.couleur2 && a.couleur3 == b.couleur3;
}

void MemoireMotifs::InitialiserMemoire(const QString& nomFonte, int tailleFonte,
                                       int nombreDeMotifs) {
    table_ = {};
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
    nombreMotifs_ = 0;
    nombreCouleurs_ = 0;
    motifsRun_.reset();
    couleursRun_.reset();
}

Resultat MemoireMotifs::MemoriserMotif(const DescriptionDessin& description, int nombreDeMotifs) {
    if (nombreMotifs_ >= entreesMemoire)
        return {.ok = false, .message = messageMotifsPlein};
    TMotifCouleur candidat;
    candidat.NomFonte = description.NomFonte;
    candidat.lettre = description.lettre;
    candidat.tailleFonte = description.tailleFonte;
    candidat.nombreDeMotifs = nombreDeMotifs;
    candidat.decalageHorizontal = description.decalageHorizontal;
    candidat.decalageVertical = description.decalageVertical;
    // Every entry is searched, also those above the count (the defaults of the start).
    for (int k = 0; k < entreesMemoire; ++k)
        if (MemeMotif(table_[k], candidat))
            return {};
    const int k = ++nombreMotifs_;
    TMotifCouleur& entree = table_[k - 1];
    entree.NomFonte = candidat.NomFonte;
    entree.lettre = candidat.lettre;
    entree.tailleFonte = candidat.tailleFonte;
    entree.nombreDeMotifs = candidat.nombreDeMotifs;
    entree.decalageHorizontal = candidat.decalageHorizontal;
    entree.decalageVertical = candidat.decalageVertical;
    motifsRun_.set(k - 1);
    return {.index = k};
}

Resultat MemoireMotifs::MemoriserCouleurs(const DescriptionDessin& description) {
    if (nombreCouleurs_ >= entreesMemoire)
        return {.ok = false, .message = messageCouleursPlein};
    TMotifCouleur candidat;
    candidat.couleur1 = description.couleur1;
    candidat.couleur2 = description.couleur2;
    candidat.couleur3 = description.couleur3;
    for (int k = 0; k < entreesMemoire; ++k)
        if (MemesCouleurs(table_[k], candidat))
            return {};
    const int k = ++nombreCouleurs_;
    TMotifCouleur& entree = table_[k - 1];
    entree.couleur1 = candidat.couleur1;
    entree.couleur2 = candidat.couleur2;
    entree.couleur3 = candidat.couleur3;
    couleursRun_.set(k - 1);
    return {.index = k};
}

std::optional<TMotifCouleur> MemoireMotifs::RappelerMotif(int position) const {
    if (position < 1 || position > positionRappelMax)
        return std::nullopt;
    const TMotifCouleur& entree = table_[position - 1];
    if (entree.NomFonte.isEmpty())
        return std::nullopt;
    TMotifCouleur motif = entree;
    motif.couleur1 = motif.couleur2 = motif.couleur3 = 0;
    return motif;
}

std::optional<JeuCouleurs> MemoireMotifs::RappelerCouleurs(int position) const {
    if (position < 1 || position > positionRappelMax)
        return std::nullopt;
    const TMotifCouleur& entree = table_[position - 1];
    return JeuCouleurs{entree.couleur1, entree.couleur2, entree.couleur3};
}

void MemoireMotifs::AjouterLignesLues(int lignesMotifs, int lignesCouleurs) {
    // Computed in 64 bits: the lines of one reading are at most 501 each, but the counts add.
    nombreMotifs_ = int(std::min<qint64>(qint64(nombreMotifs_) + lignesMotifs, entreesMemoire));
    nombreCouleurs_ =
        int(std::min<qint64>(qint64(nombreCouleurs_) + lignesCouleurs, entreesMemoire));
}
