#pragma once

#include <QString>

#include <memory>

// The end of the tool on SIGINT, SIGTERM or SIGHUP (Ctrl+C, a kill, the end of the terminal):
// the temporary files it is writing go with it, so an interrupted write leaves neither a half
// file nor its temporary, and the tool ends with status 128 + the signal's number, as a shell
// reports a process ended by a signal.
//
// The constructor blocks the three signals in the calling thread, so in every thread made
// after it: it must run first thing in main, before any thread exists (Qt's included). A
// thread of its own waits for them (sigwait), which lets the removal run outside any signal
// handler. Off Unix it does nothing.
class ArretSurSignal {
public:
    ArretSurSignal();
    // The waiting thread is left to the end of the process: a signal that comes during the
    // exit still removes the temporaries.
    ~ArretSurSignal();
    ArretSurSignal(const ArretSurSignal&) = delete;
    ArretSurSignal& operator=(const ArretSurSignal&) = delete;

    // Adds the folder `dossier` to those where, on a signal, this process's temporary files
    // (RetirerTemporairesDuProcessus) are removed. Call it before writing there.
    void Surveiller(const QString& dossier);

private:
    struct Etat;
    std::shared_ptr<Etat> etat_; // shared with the waiting thread
};
