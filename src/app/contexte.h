#pragma once

#include "chemins.h"
#include "description_dessin.h"
#include "reglages.h"

#include <QString>

class Dialogues;

// The program-wide state, owned by ApplicationVistrelle and handed by reference to the windows.
struct Contexte {
    QString titreApplication;
    Chemins chemins;
    DescriptionDessin description;
    Dialogues& dialogues;
    Reglages reglages; // picture settings, loaded at start-up and written at the end
};
