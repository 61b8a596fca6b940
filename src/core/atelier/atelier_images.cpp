/*
 * Runs the changes that picture making's windows ask for on the shared description, settings and
 * memory, then tells the other windows by signal. The work is done by free functions; the methods
 * here add the notifications. Signals leave after the new state is in place, so a slot that reads
 * back through this object finds the new values. Colour changes are compared beforehand, while
 * saving and loading take the memory's counts first and compare them afterwards.
 */
#include "core/atelier/atelier_images.h"

#include "core/reglages/magasin_reglages.h"

void AtelierImages::AppliquerSessionPrecedente() {
    AppliquerSession(reglages_.SessionPrecedente, {.tailleImage = true, .fichiers = true},
                     reglages_, description_);
    Q_EMIT reglagesModifies();
}

void AtelierImages::DefinirCouleur(int k, Couleur couleur) {
    // A reference into description_, so the assignment below changes the drawing itself.
    Couleur& c = CouleurNumero(description_, k);
    if (c == couleur)
        return;
    c = couleur;
    Q_EMIT couleursModifiees();
}

void AtelierImages::DefinirCouleurs(const JeuCouleurs& couleurs) {
    if (CouleursDe(description_) == couleurs)
        return;
    AppliquerCouleurs(description_, couleurs);
    Q_EMIT couleursModifiees();
}

void AtelierImages::PermuterCouleurs(int k, ReglageCouleurs& reglage) {
    // Equal colours still go through the swap, since their bases and arrow positions in `reglage`
    // may differ; only the signal depends on this test. Colour k + 1 is read, so k stops at 2.
    const bool differentes = CouleurNumero(description_, k) != CouleurNumero(description_, k + 1);
    ::PermuterCouleurs(description_, reglage, k);
    if (differentes)
        Q_EMIT couleursModifiees();
}

void AtelierImages::InitialiserMemoire() {
    const SessionReglages& s = reglages_.SessionPrecedente;
    memoire_.InitialiserMemoire(s.NomFonte, s.tailleFonte, s.nombreDeMotifs);
}

ResultatEnregistrement AtelierImages::EnregistrerImage(const DemandeEnregistrement& demande) {
    const int motifs = memoire_.nombreMotifsMemorises();
    const int couleurs = memoire_.nombreCouleursMemorisees();
    // Taken before the save, so that the settings store is written only when the counter of the
    // prefix in use has moved.
    const int compteur = CompteurDuPrefixe(reglages_, reglages_.choixPrefixe);
    ResultatEnregistrement resultat =
        ::EnregistrerImage(description_, reglages_, memoire_, demande);
    if (CompteurDuPrefixe(reglages_, reglages_.choixPrefixe) != compteur)
        EnregistrerCompteurs(magasin_, reglages_);
    SignalerSiCompteChange(motifs, couleurs);
    return resultat;
}

ResultatDe<LectureMotifs> AtelierImages::ChargerMotifsCouleurs(const QString& chemin,
                                                               QString& texteLu) {
    const int motifs = memoire_.nombreMotifsMemorises();
    const int couleurs = memoire_.nombreCouleursMemorisees();
    ResultatDe<LectureMotifs> lecture = ::ChargerMotifsCouleurs(chemin, memoire_, texteLu);
    SignalerSiCompteChange(motifs, couleurs);
    return lecture;
}

ResultatDe<LectureMotifs> AtelierImages::ChargerFichierParDefaut(const QString& fichierMotifsDefaut,
                                                                 QString& texteLu) {
    const int motifs = memoire_.nombreMotifsMemorises();
    const int couleurs = memoire_.nombreCouleursMemorisees();
    ResultatDe<LectureMotifs> lecture =
        ::ChargerFichierParDefaut(fichierMotifsDefaut, memoire_, texteLu);
    SignalerSiCompteChange(motifs, couleurs);
    return lecture;
}

// The caller reads both counts before its operation and passes them here. Content replaced without
// a change in either count emits nothing.
void AtelierImages::SignalerSiCompteChange(int motifs, int couleurs) {
    if (motifs != memoire_.nombreMotifsMemorises() ||
        couleurs != memoire_.nombreCouleursMemorisees())
        Q_EMIT memoireModifiee();
}
