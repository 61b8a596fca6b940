/*
 * Turns a resting pointer into taking and dropping a picture. Pointeur starts a dwell whenever the
 * pointer leaves the circle around ancre_, and otherwise hands over to Tic, which fires once the
 * dwell is complete. tenue_ decides whether that takes cible_ or drops the held picture.
 */
#include "core/acces/acces_regard.h"

#include <algorithm>

AccesRegard::AccesRegard(int fixationMs, int rayon)
    : fixationMs_(std::clamp(fixationMs, ReglagesAcces::fixationMin, ReglagesAcces::fixationMax))
    , rayon_(rayon) {}

void AccesRegard::Commencer(qint64 t, int tenue) {
    tenue_ = tenue >= 1 && tenue <= 3 ? tenue : 0;
    enCours_ = false;
    // Without an anchor the next position starts a new dwell, even if the pointer has not moved.
    ancre_.reset();
    debut_ = t;
}

bool AccesRegard::FixationUtile() const {
    return enCours_ && (tenue_ != 0 || cible_ != 0);
}

std::vector<ActionAcces> AccesRegard::Pointeur(QPoint position, int cible, qint64 t) {
    const QPoint ecart = ancre_ ? position - *ancre_ : QPoint();
    // Squared distances avoid a root. With a radius of 20, a shift of (12, 16) gives 400 and still
    // counts as resting.
    if (!ancre_ || ecart.x() * ecart.x() + ecart.y() * ecart.y() > rayon_ * rayon_) {
        // A new resting place: the dwell starts again from here.
        ancre_ = position;
        debut_ = t;
        cible_ = cible;
        enCours_ = true;
        return {};
    }
    return Tic(t);
}

std::vector<ActionAcces> AccesRegard::Tic(qint64 t) {
    if (!FixationUtile() || t - debut_ < fixationMs_)
        return {};
    enCours_ = false; // once per resting: the pointer must move on to dwell again
    if (tenue_ != 0) {
        const int deposee = tenue_;
        tenue_ = 0;
        return {{ActionAcces::Genre::deposer, deposee, {}}};
    }
    tenue_ = cible_;
    return {{ActionAcces::Genre::selectionner, tenue_, {}}};
}

std::optional<qint64> AccesRegard::prochainTic() const {
    if (!FixationUtile())
        return std::nullopt;
    return debut_ + fixationMs_;
}

double AccesRegard::progres(qint64 t) const {
    if (!FixationUtile())
        return 0.0;
    // fixationMs_ is at least fixationMin, so the divisor is not zero.
    return std::clamp(static_cast<double>(t - debut_) / fixationMs_, 0.0, 1.0);
}
