#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

// For the start-up benchmark (bench/demarrage.py): when VISTRELLE_MESURE_DEMARRAGE is set, writes
// "peinte <ns>" on the standard output once the window's first paint has reached the screen,
// <ns> being the steady clock (CLOCK_MONOTONIC on Linux) in nanoseconds. Otherwise, or for a null
// window, it does nothing: one look at the environment.
class AnnonceDePeinture : public QObject {
public:
    explicit AnnonceDePeinture(QWidget* fenetre) {
        if (fenetre != nullptr && !qEnvironmentVariableIsEmpty("VISTRELLE_MESURE_DEMARRAGE"))
            fenetre->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint) {
            objet->removeEventFilter(this);
            // Posted: it runs once the painted window has been flushed.
            QTimer::singleShot(0, this, [] {
                const auto maintenant = std::chrono::steady_clock::now().time_since_epoch();
                std::printf(
                    "peinte %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(maintenant).count()));
                std::fflush(stdout);
            });
        }
        return false;
    }
};
