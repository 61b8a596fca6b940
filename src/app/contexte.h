#pragma once

#include "chemins.h"
#include "description_dessin.h"
#include "liste_eleves.h"
#include "sprite.h"

#include <QString>

class Dialogues;

// The program-wide state, owned by ApplicationVistrelle and handed by reference to the windows.
struct Contexte {
    QString titreApplication;
    Chemins chemins;
    DescriptionDessin description;
    Dialogues& dialogues;
    ListeEleves eleves;   // the pupil list, read when the main window is first shown
    TableSprites sprites; // the picture slots of the animation
};
