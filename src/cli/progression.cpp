/*
 * Formats a series' progress and drops announcements that follow the previous one too closely.
 */
#include "cli/progression.h"

#include <algorithm>
#include <utility>

QString LigneProgression(int faites, int total) {
    // Adding total before dividing by twice total rounds to nearest: 37 of 110 gives 7510 / 220 =
    // 34.
    int pourcent =
        total > 0 ? int((std::int64_t(faites) * 200 + total) / (2 * std::int64_t(total))) : 100;
    // 199 of 200 would otherwise round to 100.
    if (faites < total)
        pourcent = std::min(pourcent, 99);
    return QStringLiteral("Image %1 sur %2 (%3 %)").arg(faites).arg(total).arg(pourcent);
}

// derniere_ is initialised by calling horloge_, so horloge_ must stay declared before it.
AnnonceProgression::AnnonceProgression(int total, std::function<std::int64_t()> horloge,
                                       std::function<void(const QString&)> ecrire)
    : total_(total)
    , horloge_(std::move(horloge))
    , ecrire_(std::move(ecrire))
    , derniere_(horloge_()) {}

void AnnonceProgression::Avancer(int faites) {
    if (faites <= annoncees_)
        return;
    const std::int64_t maintenant = horloge_();
    // The final count bypasses the interval.
    if (faites < total_ && maintenant - derniere_ < intervalle)
        return;
    derniere_ = maintenant;
    annoncees_ = faites;
    ecrire_(LigneProgression(faites, total_) + QLatin1Char('\n'));
}
