#include "cli/arret_signal.h"

#include "core/commun/fichier_atomique.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <mutex>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <pthread.h>
#include <unistd.h>
#endif

struct ArretSurSignal::Etat {
    std::mutex garde;
    std::vector<QByteArray> dossiers; // encoded names, absolute
};

namespace {
#ifdef Q_OS_UNIX
sigset_t SignauxDArret() {
    sigset_t signaux;
    sigemptyset(&signaux);
    sigaddset(&signaux, SIGINT);
    sigaddset(&signaux, SIGTERM);
    sigaddset(&signaux, SIGHUP);
    return signaux;
}
#endif
} // namespace

ArretSurSignal::ArretSurSignal()
    : etat_(std::make_shared<Etat>()) {
#ifdef Q_OS_UNIX
    const sigset_t signaux = SignauxDArret();
    if (::pthread_sigmask(SIG_BLOCK, &signaux, nullptr) != 0)
        return;
    std::thread([etat = etat_, signaux] {
        int numero = 0;
        while (::sigwait(&signaux, &numero) != 0) {
        }
        // Held to the end: a folder being added waits, and the process ends. A write that
        // opens its temporary file between the removal and the end leaves it to the next run,
        // which removes it as abandoned.
        const std::lock_guard<std::mutex> verrou(etat->garde);
        for (const QByteArray& dossier : etat->dossiers)
            (void)RetirerTemporairesDuProcessus(dossier);
        ::_exit(128 + numero);
    }).detach();
#endif
}

ArretSurSignal::~ArretSurSignal() = default;

void ArretSurSignal::Surveiller(const QString& dossier) {
    const QByteArray nom = QFile::encodeName(QDir(dossier).absolutePath());
    const std::lock_guard<std::mutex> verrou(etat_->garde);
    for (const QByteArray& deja : etat_->dossiers)
        if (deja == nom)
            return;
    etat_->dossiers.push_back(nom);
}
