#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// The progress line of a series: "Image 37 sur 110 (34 %)". The share is rounded, but never
// reads 100 % before the last picture.
[[nodiscard]] QString LigneProgression(int faites, int total);

// Announces the progress of a series of `total` pictures at most once a second, plus the last
// picture's line, whatever stderr is. `horloge` gives milliseconds on a steady clock; the first
// line may come one second after construction. `ecrire` receives whole lines (with their line
// end).
class AnnonceProgression {
public:
    AnnonceProgression(int total, std::function<std::int64_t()> horloge,
                       std::function<void(const QString&)> ecrire);

    // `faites` pictures are done (it grows from call to call).
    void Avancer(int faites);

    // Milliseconds between two lines, at least.
    static constexpr std::int64_t intervalle = 1000;

private:
    int total_;
    std::function<std::int64_t()> horloge_;
    std::function<void(const QString&)> ecrire_;
    std::int64_t derniere_;
    int annoncees_ = 0;
};
