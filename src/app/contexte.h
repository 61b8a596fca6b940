#pragma once

#include "core/animation/sprite.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/fichiers/lecture_image.h"
#include "core/fichiers/liste_eleves.h"
#include "core/journal/journal_seances.h"
#include "core/reglages/dossiers_ecrits.h"
#include "core/reglages/magasin_reglages.h"

#include <QString>

#include <cassert>
#include <memory>

class Dialogues;

// The program-wide state, owned by ApplicationVistrelle and handed by reference to the windows.
struct Contexte {
    // `m`: the run's settings store, never null (the program's key, or a store in memory).
    Contexte(QString titre, Chemins c, Dialogues& d, std::unique_ptr<MagasinReglages> m)
        : titreApplication(std::move(titre))
        , chemins(std::move(c))
        , dialogues(d)
        , magasin((assert(m != nullptr), std::move(m)))
        , atelier(*magasin)
        , chargeur(chemins.fichierSpriteGris)
        , dossiersEcrits(*magasin) {}

    QString titreApplication;
    Chemins chemins;
    Dialogues& dialogues;
    // The one settings store of the run: loaded from at start-up, written at the end, and handed
    // by reference to every part that reads or writes settings (picture making through atelier,
    // the main window, the written folders). Declared before them, so it outlives them.
    const std::unique_ptr<MagasinReglages> magasin;
    // Picture making: the drawing description and the picture settings, loaded at start-up
    // and written at the end.
    AtelierImages atelier;
    ListeEleves eleves;   // the pupil list, read when the main window is first shown
    TableSprites sprites; // the picture slots of the animation
    // The picture loading of the animation (main window previews and the screen), with its
    // grey placeholder for a picture that cannot be read.
    ChargeurImages chargeur;
    // The session log of the animation, opened at start-up (journal.sqlite in Parameters); its
    // open session is closed at shutdown.
    JournalSeances journal;
    // The folders outside the program's own where the user had files written, kept with the
    // settings: the windows announce each write before it, the start-up sweeps them.
    DossiersEcrits dossiersEcrits;
};
