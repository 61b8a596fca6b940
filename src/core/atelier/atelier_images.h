#pragma once

#include "core/couleurs/reglage_couleurs.h"
#include "core/dessin/description_dessin.h"
#include "core/fichiers/enregistrement_image.h"
#include "core/fichiers/fichier_motifs.h"
#include "core/memoire/memoire_motifs.h"
#include "core/reglages/reglages.h"

#include <QObject>

#include <utility>

class MagasinReglages;

// What picture making shares, with one owner: the drawing description, the picture settings
// and the memory of patterns and colours. The windows of picture making read and write these values
// through it, and learn from its signals what another part changed. It knows no window.
//
// The values are plain: whoever writes one directly (a window reading its fields) says nothing;
// the operations below change several values at once and say so. The colours are the exception:
// the colour chooser changes them through DefinirCouleur and PermuterCouleurs, and the drawing
// window repaints its colour groups from couleursModifiees.
class AtelierImages : public QObject {
    Q_OBJECT
public:
    // `magasin`: the run's settings store (the context's), which the counters are written to
    // after each save and the windows of picture making read and write their settings through;
    // it must outlive this object.
    explicit AtelierImages(MagasinReglages& magasin)
        : magasin_(magasin) {}

    MagasinReglages& magasin() const { return magasin_; }

    DescriptionDessin& description() { return description_; }
    const DescriptionDessin& description() const { return description_; }
    Reglages& reglages() { return reglages_; }
    const Reglages& reglages() const { return reglages_; }
    MemoireMotifs& memoire() { return memoire_; }
    const MemoireMotifs& memoire() const { return memoire_; }

    // The picture size, file type, prefixes and folder loaded at start-up become the current
    // ones again (reglagesModifies follows). The counters, the quality and the prefix in use
    // stay.
    void AppliquerSessionPrecedente();

    // Picture making opens (the colour chooser is shown): true the first time in the run, when
    // the drawing window is filled in and the values loaded at start-up apply. At a later
    // opening the windows keep what the user chose in an earlier visit (picture size, file
    // type, folder, prefixes, quality, the drawing fields).
    bool OuvrirCreationImages() { return !std::exchange(creationOuverte_, true); }

    // "Aperçu Impression" was asked for once more: the count of this run, from 1. The printer
    // is read at the first.
    int CompterApercuImpression() { return ++nombreApercusImpression_; }
    int nombreApercusImpression() const { return nombreApercusImpression_; }

    // Colour k (1, 2 or 3) of the description becomes `couleur`; couleursModifiees follows when
    // it changed.
    void DefinirCouleur(int k, Couleur couleur);
    // The three colours become those of `couleurs` (a colour set recalled from the memory);
    // couleursModifiees follows once when one of them changed.
    void DefinirCouleurs(const JeuCouleurs& couleurs);
    // Colours k and k + 1 (k = 1 or 2) of the description trade places, and so do their bases
    // and arrow positions in `reglage` (the colour chooser's); couleursModifiees follows when the
    // two colours differ.
    void PermuterCouleurs(int k, ReglageCouleurs& reglage);

    // The memory's start-up state from the settings as loaded (InitialiserMemoire).
    void InitialiserMemoire();

    // The save command (EnregistrerImage of enregistrement_image.h) on the description, the
    // settings and the memory; memoireModifiee follows when a count changed. A counter that
    // moved is written to the settings store at once (EnregistrerCompteurs).
    ResultatEnregistrement EnregistrerImage(const DemandeEnregistrement& demande);

    // Reading a pattern-and-colour file chosen by the user, or the default file, into the
    // memory (fichier_motifs.h); memoireModifiee follows when a count changed.
    ResultatDe<LectureMotifs> ChargerMotifsCouleurs(const QString& chemin, QString& texteLu);
    ResultatDe<LectureMotifs> ChargerFichierParDefaut(const QString& fichierMotifsDefaut,
                                                      QString& texteLu);

Q_SIGNALS:
    // The picture size, file type, prefixes or folder changed as a whole: the windows that show
    // them show them again.
    void reglagesModifies();

    // A colour of the description changed through DefinirCouleur or PermuterCouleurs: the
    // windows that paint with the colours paint again.
    void couleursModifiees();

    // A count of the memory changed: the position arrows take the counts as their maxima.
    void memoireModifiee();

private:
    DescriptionDessin description_;
    Reglages reglages_;
    MemoireMotifs memoire_;
    int nombreApercusImpression_ = 0;
    MagasinReglages& magasin_;
    bool creationOuverte_ = false;

    // Emits memoireModifiee when the counts differ from `motifs` and `couleurs`.
    void SignalerSiCompteChange(int motifs, int couleurs);
};
