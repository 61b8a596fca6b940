#pragma once

#include "app/contexte.h"
#include "app/fenetres.h"
#include "app/traductions_qt.h"
#include "core/commun/format_nombres.h"

#include <QStringList>

#include <memory>

class Dialogues;
class MagasinReglages;
class QLockFile;
class QSocketNotifier;

// Start-up and shutdown of the program around its event loop. The constructor runs the
// start-up steps in order (Qt's French translations first, so every standard dialog and
// button is in French; the paths; the lock of the data folder; the removal of temporary files
// that a killed write left there) and creates the window set, of which only the main window is
// made then (Fenetres); Terminer runs the closing steps once. The QApplication must exist before.
//
// When the data folder cannot be locked (another running program holds it, its lock's name is
// taken by something else, or no lock file can be made there: a full disk, a folder that takes
// no writes), the constructor says so through `dialogues` and stops there: the run is refused
// (Refusee), no window is created, Executer returns 1 at once and nothing is written, at the
// end either. The shipped folder, read only, needs no lock: that run writes nothing there.
//
// `magasin` is the run's settings store (MagasinReglagesQt for the program, a store in memory
// for a test), never null: the context owns it, the start-up loads the settings from it, the
// windows are handed it, Terminer writes the settings back into it.
class ApplicationVistrelle {
public:
    ApplicationVistrelle(const QString& cheminProgramme, Dialogues& dialogues,
                         std::unique_ptr<MagasinReglages> magasin);
    ~ApplicationVistrelle();
    ApplicationVistrelle(const ApplicationVistrelle&) = delete;
    ApplicationVistrelle& operator=(const ApplicationVistrelle&) = delete;

    // Shows the main window, runs the event loop until the session is closed, then Terminer;
    // returns the loop's exit code, or 1 for a refused run.
    int Executer();

    // Closing steps, in order; runs at most once, before the windows are destroyed.
    void Terminer();

    [[nodiscard]] bool Refusee() const { return refusee_; }
    Contexte& contexte() { return contexte_; }
    // The windows; only for a run that is not refused.
    Fenetres& fenetres() { return *fenetres_; }

private:
    // Opens the session log; a log that cannot be used is told about once, and the program
    // runs without it.
    void OuvrirJournal();
    // A message of the log after opening: shown at once, or, while the locked pupil screen
    // covers everything, kept until the adult has left it.
    void AvertirDuJournal(const QString& message);
    void MontrerMessagesJournal();
    // A SIGTERM (a kill, the end of the user's session) writes the pupil list, ends the session
    // on screen as the program's end ("fermeture") and the event loop, so the closing steps
    // run (Terminer).
    void EcouterSignalFin();
    void CesserEcouteSignalFin();

    std::unique_ptr<TraductionsQt> traductionsQt_;
    std::unique_ptr<FormatNombres> formatNombres_;
    // Released after everything else, once the last file of the run is written.
    std::unique_ptr<QLockFile> verrou_;
    // The run reads the shipped folder and writes nothing there; set before contexte_.
    bool livreSeul_ = false;
    Contexte contexte_;
    std::unique_ptr<Fenetres> fenetres_;
    QStringList messagesJournal_; // kept while the locked screen is up
    // The pair of sockets through which the SIGTERM handler wakes the event loop, and the
    // notifier that listens to it; -1 and null when not listening.
    int tubeSignal_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> signalFin_;
    bool refusee_ = false;
    bool termine_ = false;
};
