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
// run. TFParametres comes first and is the main window. Members are destroyed in reverse order.
struct Fenetres {
    explicit Fenetres(Contexte& contexte);
    ~Fenetres();

    std::unique_ptr<TFParametres> parametres;
    std::unique_ptr<TFEcran> ecran;
    std::unique_ptr<TFProgres> progres;
    std::unique_ptr<TAboutBox2> aboutBox2;
    // The colour chooser acts on the drawing window through its intents, so it is created after
    // it and destroyed before it.
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TForm5> form5;
    std::unique_ptr<TForm6> form6;
    std::unique_ptr<TForm8> form8;
};
