#pragma once

#include "core/acces/acces_contacteurs.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// Gaze access: an eye-tracker moves the pointer. The pointer resting still (within `rayon`
// pixels) on a moving picture for the dwell time takes it; the picture then follows the
// pointer. Since the held picture stays under the pointer, resting still again for the dwell
// time drops it where it is. Fed with pointer positions and ticks on a monotonic clock in
// milliseconds; prochainTic() says when the dwell in progress completes.
//
// While a picture is held, two targets stand beside it ("+" above "−", or "−" left of "+"
// below or above it): resting on one for the
// dwell time makes the held picture larger or smaller by one step and keeps it held; resting
// on it still repeats the step once per dwell. While the pointer is on a target the picture
// stays where it is. A held picture follows every move of the pointer, so the pointer can
// reach a target only by a quick move (a glance): the targets are also looked for where they
// stood at the pointer's last rest, and a move that ends there brings the picture back to that
// place (a deplacer action), so that the target is under the pointer again.
class AccesRegard {
public:
    static constexpr int rayonParDefaut = 20;
    // A target's side in device pixels, the gap between the two and between them and the
    // picture: room for the dwell ring drawn around a target.
    static constexpr int tailleCible = 72;
    static constexpr int ecartCibles = 24;
    // A pointer that stayed this long within the radius rested: the targets stand where they
    // were then until the next such rest.
    static constexpr int reposMs = 150;

    enum class Cible { aucune, agrandir, reduire };

    explicit AccesRegard(int fixationMs = 1500, int rayon = rayonParDefaut);

    // Starts (again) with `tenue` held (0: none).
    void Commencer(qint64 t, int tenue);
    // The pointer is at `position`, over the moving picture `cible` (1..3), or over the
    // background (0).
    std::vector<ActionAcces> Pointeur(QPoint position, int cible, qint64 t);
    std::vector<ActionAcces> Tic(qint64 t);
    [[nodiscard]] std::optional<qint64> prochainTic() const;

    // The held picture now covers `rectangle` of a surface of `surface` (device pixels); the
    // screen says so after every move or scaling of it. Nothing when no picture is held.
    void PlacerTenue(QRect rectangle, QSize surface);
    // The held picture's rectangle as last given by PlacerTenue; none while nothing is held.
    [[nodiscard]] std::optional<QRect> rectangleTenue() const {
        return tenue_ != 0 ? rectTenue_ : std::nullopt;
    }

    // The rectangles of the targets "+" and "−" beside `image` on a surface of `surface`: to
    // its right, else to its left, else below or above it (side by side), the first place
    // where both lie wholly on the surface and off the picture; on the surface over the
    // picture when there is none.
    [[nodiscard]] static std::array<QRect, 2> PlacerCibles(QRect image, QSize surface);
    // The targets of the held picture ([0] "+", [1] "−"); none while no picture is held.
    [[nodiscard]] std::optional<std::array<QRect, 2>> cibles() const;
    // The target under the pointer, where the held picture stays.
    [[nodiscard]] Cible cibleSous() const { return tenue_ != 0 ? cibleTaille_ : Cible::aucune; }

    // How full the dwell ring is at t, 0 to 1; 0 when no dwell is under way.
    [[nodiscard]] double progres(qint64 t) const;
    // A dwell is under way (one that would do something when complete): the ring shows and
    // fills, from 0 at its first instant.
    [[nodiscard]] bool fixationEnCours() const;
    // Where the pointer rests (the ring's centre).
    [[nodiscard]] QPoint centre() const { return ancre_.value_or(QPoint()); }
    [[nodiscard]] int tenue() const { return tenue_; }

private:
    // The target holding p, first among those of the held picture as it stands, then among
    // those of its place at the last rest (second: true).
    [[nodiscard]] std::pair<Cible, bool> TrouverCible(QPoint p) const;
    void Lacher();

    int fixationMs_;
    int rayon_;
    std::optional<QPoint> ancre_; // none before the first position
    qint64 debut_ = 0;
    int cible_ = 0;
    Cible cibleTaille_ = Cible::aucune; // the dwell's target while a picture is held
    bool enCours_ = false;              // the pointer has rested since debut_ and nothing fired yet
    int tenue_ = 0;
    QSize surface_;
    std::optional<QRect> rectTenue_; // the held picture as it stands
    std::optional<QRect> rectRepos_; // and at the pointer's last rest
};
