#pragma once

#include "animation/a_propos_animation.h"
#include "animation/aide_animation.h"
#include "animation/ecran_animation.h"
#include "animation/fenetre_principale.h"
#include "animation/fenetre_progres.h"
#include "app/fenetre_plus_tard.h"
#include "picture/a_propos_images.h"
#include "picture/aide_images.h"
#include "picture/choix_couleurs.h"
#include "picture/fenetre_dessin.h"
#include "picture/fenetre_reglages.h"
#include "picture/fichier_motifs_vue.h"

#include <memory>

struct Contexte;

// The window set. The main window is made at start-up, before it is shown; every other window is
// made the first time something asks for it (a request of another window, a test, the end of the
// run), wired then as it would have been at start-up, and lives until the end of the run. The
// windows of picture making are made together, since they are wired to one another. A window
// never made owns nothing to save: the end of the run looks at it through SiConstruite, which
// makes nothing. Members are named after their role; only the types keep the historical window
// names. Members are destroyed in reverse order.
struct Fenetres {
    explicit Fenetres(Contexte& contexte);
    ~Fenetres();
    Fenetres(const Fenetres&) = delete;
    Fenetres& operator=(const Fenetres&) = delete;

    std::unique_ptr<TFParametres> principale; // pupils and their pictures
    FenetrePlusTard<TFEcran> ecran;           // the animation screen
    FenetrePlusTard<TFProgres> progres;       // a pupil's sessions
    FenetrePlusTard<TAboutBox2> aProposAnimation;
    // The colour chooser acts on the drawing window through its intents, so it is created after
    // it and destroyed before it.
    FenetrePlusTard<TForm2> dessin;         // the drawing window
    FenetrePlusTard<TForm1> choixCouleurs;  // the colour chooser, where picture making starts
    FenetrePlusTard<TForm3> reglagesImages; // picture size, file type, folder, calibration
    FenetrePlusTard<TAboutBox> aProposImages;
    FenetrePlusTard<TForm5> aideImages;        // quick help of picture making
    FenetrePlusTard<TForm6> visionneuseMotifs; // the text of a pattern-and-colour file
    FenetrePlusTard<TForm8> aideAnimation;     // quick help of the animation

private:
    // The requests of the main window, which reach windows that may not be made yet.
    void RelierPrincipale();
    // Each makes its window (or group), hands it to its holder and wires it.
    void ConstruireEcran();
    void ConstruireProgres();
    void ConstruireImages();

    Contexte& contexte_;
};
