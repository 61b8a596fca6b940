#pragma once

#include "animation/a_propos_animation.h"
#include "animation/aide_animation.h"
#include "animation/ecran_animation.h"
#include "animation/fenetre_principale.h"
#include "animation/fenetre_progres.h"
#include "picture/a_propos_images.h"
#include "picture/aide_images.h"
#include "picture/choix_couleurs.h"
#include "picture/fenetre_dessin.h"
#include "picture/fenetre_reglages.h"
#include "picture/fichier_motifs_vue.h"

#include <memory>

struct Contexte;

// The window set: every window is created once, in this order, and lives until the end of the
// run. Members are named after their role; only the types keep the historical window names.
// TFParametres comes first and is the main window. Members are destroyed in reverse order.
struct Fenetres {
    explicit Fenetres(Contexte& contexte);
    ~Fenetres();

    std::unique_ptr<TFParametres> principale; // pupils and their pictures
    std::unique_ptr<TFEcran> ecran;           // the animation screen
    std::unique_ptr<TFProgres> progres;       // a pupil's sessions
    std::unique_ptr<TAboutBox2> aProposAnimation;
    // The colour chooser acts on the drawing window through its intents, so it is created after
    // it and destroyed before it.
    std::unique_ptr<TForm2> dessin;         // the drawing window
    std::unique_ptr<TForm1> choixCouleurs;  // the colour chooser, where picture making starts
    std::unique_ptr<TForm3> reglagesImages; // picture size, file type, folder, calibration
    std::unique_ptr<TAboutBox> aProposImages;
    std::unique_ptr<TForm5> aideImages;        // quick help of picture making
    std::unique_ptr<TForm6> visionneuseMotifs; // the text of a pattern-and-colour file
    std::unique_ptr<TForm8> aideAnimation;     // quick help of the animation
};
