/*
 * Times how long the exit keys are held: debut_ keeps the first instant they were all down, and
 * the queries compare it with t.
 */
#include "core/acces/sortie_adulte.h"

void SortieAdulte::Touches(bool enfoncees, qint64 t) {
    // Repeated "down" reports leave debut_ alone; any release starts over.
    if (!enfoncees)
        debut_.reset();
    else if (!debut_)
        debut_ = t;
}

bool SortieAdulte::Sortir(qint64 t) const {
    return debut_ && t - *debut_ >= dureeMs;
}

std::optional<int> SortieAdulte::resteMs(qint64 t) const {
    if (!debut_ || t - *debut_ < affichageMs)
        return std::nullopt;
    return static_cast<int>(qMax<qint64>(0, dureeMs - (t - *debut_)));
}

std::optional<qint64> SortieAdulte::prochainTic(qint64 t) const {
    if (!debut_)
        return std::nullopt;
    if (t - *debut_ < affichageMs)
        return *debut_ + affichageMs;
    return *debut_ + dureeMs;
}
