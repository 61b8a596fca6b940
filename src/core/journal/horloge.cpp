/*
 * Reads the monotonic and wall clocks through Qt, with one shared instance built on the first call
 * to HorlogeDuSysteme.
 */
#include "core/journal/horloge.h"

#include <QDeadlineTimer>

qint64 HorlogeSysteme::Millisecondes() const {
    return QDeadlineTimer::current(Qt::PreciseTimer).deadline();
}

QDateTime HorlogeSysteme::Maintenant() const {
    return QDateTime::currentDateTime();
}

const Horloge& HorlogeDuSysteme() {
    static const HorlogeSysteme horloge;
    return horloge;
}
