#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

// A thread of its own that runs tasks one after the other, in the order they were posted.
//
// The tasks that were waiting when the thread woke up run as one batch; after each batch the
// thread runs `apresLot` (the log writes there what its tasks left in memory). Poster returns
// at once; Attendre returns the task's result once it and every task posted before it have run.
// Everything a task touches belongs to the thread while the queue lives: the caller hands it
// values, never references to its own state, except through Attendre, which waits.
class FileTravail {
public:
    explicit FileTravail(std::function<void()> apresLot);
    // Arreter.
    ~FileTravail();
    FileTravail(const FileTravail&) = delete;
    FileTravail& operator=(const FileTravail&) = delete;

    // Queues `tache`; returns without waiting. Nothing once Arreter has begun.
    void Poster(std::function<void()> tache);

    // Queues `tache` and waits for its result. Not from a task, and not after Arreter.
    template <typename T> [[nodiscard]] T Attendre(std::function<T()> tache) {
        auto promesse = std::make_shared<std::promise<T>>();
        std::future<T> resultat = promesse->get_future();
        Poster([promesse, tache = std::move(tache)] { promesse->set_value(tache()); });
        return resultat.get();
    }

    // Runs what is queued, then `apresLot` a last time, and ends the thread; returns once it
    // has ended. Its wait is what the queued tasks cost. Idempotent.
    void Arreter();

private:
    void Travailler();

    std::function<void()> apresLot_;
    std::mutex verrou_;
    std::condition_variable reveil_;
    std::deque<std::function<void()>> taches_; // guarded by verrou_
    bool arret_ = false;                       // guarded by verrou_
    std::thread fil_;                          // last: started once the rest is built
};
