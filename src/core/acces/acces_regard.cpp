#include "core/acces/acces_regard.h"

#include <algorithm>

AccesRegard::AccesRegard(int fixationMs, int rayon)
    : fixationMs_(std::clamp(fixationMs, ReglagesAcces::fixationMin, ReglagesAcces::fixationMax))
    , rayon_(rayon) {}

void AccesRegard::Commencer(qint64 t, int tenue) {
    Lacher();
    tenue_ = tenue >= 1 && tenue <= 3 ? tenue : 0;
    enCours_ = false;
    ancre_.reset();
    debut_ = t;
}

void AccesRegard::Lacher() {
    tenue_ = 0;
    cibleTaille_ = Cible::aucune;
    rectTenue_.reset();
    rectRepos_.reset();
}

bool AccesRegard::fixationEnCours() const {
    return enCours_ && (tenue_ != 0 || cible_ != 0);
}

std::array<QRect, 2> AccesRegard::PlacerCibles(QRect image, QSize surface) {
    constexpr int d = tailleCible;
    constexpr int e = ecartCibles;
    const QRect ecran(QPoint(0, 0), surface);
    // The pair along one side of the picture, centred on it and slid to stay on the surface.
    const auto PlacerLeLong = [](int centre, int longueur, int etendue) {
        return std::max(0, std::min(centre - longueur / 2, etendue - longueur));
    };
    const int y = PlacerLeLong(image.center().y(), 2 * d + e, surface.height());
    const int x = PlacerLeLong(image.center().x(), 2 * d + e, surface.width());
    const std::array<QRect, 2> places[] = {
        {QRect(image.right() + 1 + e, y, d, d), QRect(image.right() + 1 + e, y + d + e, d, d)},
        {QRect(image.left() - e - d, y, d, d), QRect(image.left() - e - d, y + d + e, d, d)},
        {QRect(x + d + e, image.bottom() + 1 + e, d, d), QRect(x, image.bottom() + 1 + e, d, d)},
        {QRect(x + d + e, image.top() - e - d, d, d), QRect(x, image.top() - e - d, d, d)},
    };
    for (const std::array<QRect, 2>& place : places)
        if (std::all_of(place.begin(), place.end(),
                        [&](const QRect& r) { return ecran.contains(r) && !r.intersects(image); }))
            return place;
    // No room beside it: at its right, on the surface.
    const int xDroite = std::max(0, std::min(image.right() + 1 + e, surface.width() - d));
    return {QRect(xDroite, y, d, d), QRect(xDroite, y + d + e, d, d)};
}

std::optional<std::array<QRect, 2>> AccesRegard::cibles() const {
    if (tenue_ == 0 || !rectTenue_)
        return std::nullopt;
    return PlacerCibles(*rectTenue_, surface_);
}

std::pair<AccesRegard::Cible, bool> AccesRegard::TrouverCible(QPoint p) const {
    if (tenue_ == 0 || !rectTenue_)
        return {Cible::aucune, false};
    for (const bool auRepos : {false, true}) {
        const std::array<QRect, 2> c =
            PlacerCibles(auRepos ? rectRepos_.value_or(*rectTenue_) : *rectTenue_, surface_);
        if (c[0].contains(p))
            return {Cible::agrandir, auRepos};
        if (c[1].contains(p))
            return {Cible::reduire, auRepos};
    }
    return {Cible::aucune, false};
}

void AccesRegard::PlacerTenue(QRect rectangle, QSize surface) {
    if (tenue_ == 0)
        return;
    surface_ = surface;
    rectTenue_ = rectangle;
    // On a target the picture rests where it is.
    if (!rectRepos_ || cibleTaille_ != Cible::aucune)
        rectRepos_ = rectangle;
    // A scaling moved the targets from under a pointer still resting: it must look at them
    // again to go on.
    if (cibleTaille_ != Cible::aucune && ancre_ && TrouverCible(*ancre_).first != cibleTaille_)
        enCours_ = false;
}

std::vector<ActionAcces> AccesRegard::Pointeur(QPoint position, int cible, qint64 t) {
    const QPoint ecart = ancre_ ? position - *ancre_ : QPoint();
    if (ancre_ && ecart.x() * ecart.x() + ecart.y() * ecart.y() <= rayon_ * rayon_)
        return Tic(t);
    // A new resting place: the dwell starts again from here. The place left was a rest of the
    // held picture if the pointer stayed there long enough, off the targets.
    if (ancre_ && rectTenue_ && cibleTaille_ == Cible::aucune && t - debut_ >= reposMs)
        rectRepos_ = rectTenue_;
    ancre_ = position;
    debut_ = t;
    cible_ = cible;
    enCours_ = true;
    const auto [cibleTaille, auRepos] = TrouverCible(position);
    cibleTaille_ = cibleTaille;
    if (!auRepos || !rectRepos_ || !rectTenue_ || rectRepos_ == rectTenue_)
        return {};
    // A glance at a target as it stood: the picture goes back to that place.
    const QPoint retour = rectRepos_->topLeft() - rectTenue_->topLeft();
    rectTenue_ = rectRepos_;
    return {{ActionAcces::Genre::deplacer, tenue_, retour}};
}

std::vector<ActionAcces> AccesRegard::Tic(qint64 t) {
    if (!fixationEnCours() || t - debut_ < fixationMs_)
        return {};
    if (tenue_ != 0 && cibleTaille_ != Cible::aucune) {
        // One step per dwell, the picture still held: resting on the target goes on.
        debut_ = t;
        return {{cibleTaille_ == Cible::agrandir ? ActionAcces::Genre::agrandir
                                                 : ActionAcces::Genre::reduire,
                 tenue_,
                 {}}};
    }
    enCours_ = false; // once per resting: the pointer must move on to dwell again
    if (tenue_ != 0) {
        const int deposee = tenue_;
        Lacher();
        return {{ActionAcces::Genre::deposer, deposee, {}}};
    }
    tenue_ = cible_;
    return {{ActionAcces::Genre::selectionner, tenue_, {}}};
}

std::optional<qint64> AccesRegard::prochainTic() const {
    if (!fixationEnCours())
        return std::nullopt;
    return debut_ + fixationMs_;
}

double AccesRegard::progres(qint64 t) const {
    if (!fixationEnCours())
        return 0.0;
    return std::clamp(static_cast<double>(t - debut_) / fixationMs_, 0.0, 1.0);
}
