#pragma once

#include "app/contexte.h"
#include "app/fenetres.h"
#include "core/commun/format_nombres.h"

#include <memory>

class Dialogues;
class QTranslator;

// Start-up and shutdown of the program around its event loop. The constructor runs the
// start-up steps in order (Qt's French translations first, so every standard dialog and
// button is in French) and creates the window set; Terminer runs the closing steps once.
// The QApplication must exist before.
class ApplicationVistrelle {
public:
    ApplicationVistrelle(const QString& cheminProgramme, Dialogues& dialogues);
    ~ApplicationVistrelle();
    ApplicationVistrelle(const ApplicationVistrelle&) = delete;
    ApplicationVistrelle& operator=(const ApplicationVistrelle&) = delete;

    // Shows the main window, runs the event loop until the session is closed, then Terminer.
    int Executer();

    // Closing steps, in order; runs at most once, before the windows are destroyed.
    void Terminer();

    Contexte& contexte() { return contexte_; }
    Fenetres& fenetres() { return *fenetres_; }

private:
    std::unique_ptr<QTranslator> traductionQt_; // null when Qt's translations are not installed
    std::unique_ptr<FormatNombres> formatNombres_;
    Contexte contexte_;
    std::unique_ptr<Fenetres> fenetres_;
    bool termine_ = false;
};
