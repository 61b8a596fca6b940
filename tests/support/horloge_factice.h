#pragma once

#include "core/journal/horloge.h"

// A clock the test moves by hand: no test waits for real time to pass.
class HorlogeFactice final : public Horloge {
public:
    qint64 ms = 1'000'000;
    QDateTime maintenant = QDateTime(QDate(2026, 3, 4), QTime(9, 30));

    qint64 Millisecondes() const override { return ms; }
    QDateTime Maintenant() const override { return maintenant; }
    // Moves both clocks on by `duree` milliseconds.
    void Avancer(qint64 duree) {
        ms += duree;
        maintenant = maintenant.addMSecs(duree);
    }
};
