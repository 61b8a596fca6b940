/*
 * Draws repeatable colours by keeping a clock-derived seed and a count of draws, so that going
 * back means restarting from the seed and replaying.
 */
#include "core/couleurs/hasard_couleurs.h"

#include <QDateTime>

std::uint32_t GenerateurHasard::Tirer(std::uint32_t borne) {
    // Unsigned arithmetic wraps by itself, which gives the modulo 2^32.
    etat_ = etat_ * 134775813u + 1u;
    return static_cast<std::uint32_t>((std::uint64_t{etat_} * borne) >> 32);
}

std::uint32_t MillisecondesDuJour() {
    constexpr qint64 millisecondesParJour = 24 * 60 * 60 * 1000;
    const qint64 maintenant = QDateTime::currentMSecsSinceEpoch();
    // A clock before 1970 gives a negative remainder: -1 becomes 86 399 999.
    return static_cast<std::uint32_t>(((maintenant % millisecondesParJour) + millisecondesParJour) %
                                      millisecondesParJour);
}

void HasardCouleurs::InitialiserHasard(std::uint32_t horloge) {
    generateur_.setEtat(horloge);
    graineHasard_ = generateur_.Tirer(30000000);
    generateur_.setEtat(graineHasard_);
    nombreTirages_ = 0;
}

Couleur HasardCouleurs::TirerCouleur() {
    nombreTirages_ += 3;
    // Separate statements fix the order of the draws; inside one expression it would be
    // unspecified.
    const auto bleu = static_cast<Couleur>(generateur_.Tirer(255));
    const auto vert = static_cast<Couleur>(generateur_.Tirer(255));
    const auto rouge = static_cast<Couleur>(generateur_.Tirer(255));
    return bleu * 65536 + vert * 256 + rouge;
}

void HasardCouleurs::ReculerDixCouleurs() {
    const std::int64_t tirages = nombreTirages_;
    nombreTirages_ = 0;
    generateur_.setEtat(graineHasard_);
    // After 45 draws, 15 are replayed and the sixth colour comes next.
    for (std::int64_t i = 0; i < tirages - 30; ++i) {
        (void)generateur_.Tirer(255);
        ++nombreTirages_;
    }
}
