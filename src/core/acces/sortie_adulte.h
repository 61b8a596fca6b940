#pragma once

#include <QtGlobal>

#include <optional>

// The adult's way out of the locked pupil screen: Ctrl + Maj + Q held for two seconds. A
// countdown shows from half a second on, so that a pupil's chance press of the three keys shows
// nothing and an adult sees the time left. Fed with the state of the three keys and ticks on a
// monotonic clock in milliseconds.
class SortieAdulte {
public:
    static constexpr int dureeMs = 2000;
    static constexpr int affichageMs = 500;

    // The three keys are now all down (true) or not (false).
    void Touches(bool enfoncees, qint64 t);
    // The keys have been held the whole time: leave.
    [[nodiscard]] bool Sortir(qint64 t) const;
    // The milliseconds left, to show, from half a second of holding on; none before or when
    // the keys are not held.
    [[nodiscard]] std::optional<int> resteMs(qint64 t) const;
    // When the countdown changes next (shown, then done); none while the keys are up.
    [[nodiscard]] std::optional<qint64> prochainTic(qint64 t) const;

private:
    std::optional<qint64> debut_;
};
