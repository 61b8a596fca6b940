#pragma once

#include <QDateTime>

// The clocks of the session log, behind an interface so that tests move time by hand.
class Horloge {
public:
    virtual ~Horloge() = default;
    // Milliseconds of a monotonic clock: never goes back, origin unspecified. Costs a few tens
    // of nanoseconds for the system clock.
    [[nodiscard]] virtual qint64 Millisecondes() const = 0;
    // The local wall-clock time, with its offset from UTC.
    [[nodiscard]] virtual QDateTime Maintenant() const = 0;
};

// The system's clocks. It holds no state, so one instance serves the whole run.
class HorlogeSysteme final : public Horloge {
public:
    [[nodiscard]] qint64 Millisecondes() const override;
    [[nodiscard]] QDateTime Maintenant() const override;
};

// The one system clock of the run.
[[nodiscard]] const Horloge& HorlogeDuSysteme();
