/*
 * Runs posted tasks on one thread, in batches taken whole under verrou_ and executed outside it,
 * so that posting never waits for a running task.
 */
#include "core/journal/file_travail.h"

FileTravail::FileTravail(std::function<void()> apresLot)
    : apresLot_(std::move(apresLot))
    , fil_([this] { Travailler(); }) {}

FileTravail::~FileTravail() {
    Arreter();
}

void FileTravail::Poster(std::function<void()> tache) {
    {
        const std::lock_guard<std::mutex> garde(verrou_);
        if (arret_)
            return;
        taches_.push_back(std::move(tache));
    }
    reveil_.notify_one();
}

void FileTravail::Arreter() {
    {
        const std::lock_guard<std::mutex> garde(verrou_);
        arret_ = true;
    }
    reveil_.notify_one();
    if (fil_.joinable())
        fil_.join();
}

void FileTravail::Travailler() {
    for (;;) {
        std::deque<std::function<void()>> lot;
        bool fin = false;
        {
            std::unique_lock<std::mutex> garde(verrou_);
            reveil_.wait(garde, [this] { return arret_ || !taches_.empty(); });
            lot.swap(taches_);
            // Read under the same lock as the swap: Poster refuses tasks once arret_ is set, so
            // when fin is true this batch is the last one.
            fin = arret_;
        }
        for (std::function<void()>& tache : lot)
            tache();
        if (apresLot_)
            apresLot_();
        if (fin)
            return;
    }
}
