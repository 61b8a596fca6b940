#pragma once

#include "core/acces/acces_contacteurs.h"

#include <QPoint>
#include <QtGlobal>

#include <optional>
#include <vector>

// Gaze access: an eye-tracker moves the pointer. The pointer resting still (within `rayon`
// pixels) on a moving picture for the dwell time takes it; the picture then follows the
// pointer. Since the held picture stays under the pointer, resting still again for the dwell
// time drops it where it is. Fed with pointer positions and ticks on a monotonic clock in
// milliseconds; prochainTic() says when the dwell in progress completes.
class AccesRegard {
public:
    static constexpr int rayonParDefaut = 20;

    explicit AccesRegard(int fixationMs = 1500, int rayon = rayonParDefaut);

    // Starts (again) with `tenue` held (0: none).
    void Commencer(qint64 t, int tenue);
    // The pointer is at `position`, over the moving picture `cible` (1..3), or over the
    // background (0).
    std::vector<ActionAcces> Pointeur(QPoint position, int cible, qint64 t);
    std::vector<ActionAcces> Tic(qint64 t);
    [[nodiscard]] std::optional<qint64> prochainTic() const;

    // How full the dwell ring is at t, 0 to 1; 0 when no dwell is under way.
    [[nodiscard]] double progres(qint64 t) const;
    // Where the pointer rests (the ring's centre).
    [[nodiscard]] QPoint centre() const { return ancre_.value_or(QPoint()); }
    [[nodiscard]] int tenue() const { return tenue_; }

private:
    // A dwell under way: one that would do something when complete.
    [[nodiscard]] bool FixationUtile() const;

    int fixationMs_;
    int rayon_;
    std::optional<QPoint> ancre_; // none before the first position
    qint64 debut_ = 0;
    int cible_ = 0;
    bool enCours_ = false; // the pointer has rested since debut_ and nothing fired yet
    int tenue_ = 0;
};
