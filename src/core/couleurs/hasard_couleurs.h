#pragma once

#include "core/dessin/description_dessin.h"

#include <cstdint>

// The colour chooser's pseudo-random generator. On each draw the state first becomes
// state × 134775813 + 1 modulo 2^32; a draw below N is then the high 32 bits of the 64-bit
// product of the new state and N (0..N − 1). Every draw advances the state by one step,
// whatever its bound. A plain value: copying it copies the sequence.
class GenerateurHasard {
public:
    std::uint32_t etat() const { return etat_; }
    void setEtat(std::uint32_t etat) { etat_ = etat; }

    // The next number below `borne` (0 for a bound of 0).
    [[nodiscard]] std::uint32_t Tirer(std::uint32_t borne);

private:
    std::uint32_t etat_ = 0;
};

// Milliseconds since midnight, UTC, 0..86 399 999: what seeds a new run of draws.
[[nodiscard]] std::uint32_t MillisecondesDuJour();

// Colours drawn at random, with a replay from ten colours back. The replay keeps no list:
// it goes back to the seed and draws again as many numbers as lead to ten colours back.
class HasardCouleurs {
public:
    // A new run (InitialiserHasard): the generator is seeded with `horloge` (the time of day in
    // milliseconds), graineHasard := a draw below 30 000 000, the generator restarts from it and
    // nothing has been drawn since.
    void InitialiserHasard(std::uint32_t horloge);

    // TirerCouleur: three draws below 255, blue then green then red, so no channel reaches
    // 255; the colour is blue × 65536 + green × 256 + red.
    [[nodiscard]] Couleur TirerCouleur();

    // ReculerDixCouleurs: back to the seed, then the numbers drawn since, less the last 30
    // (ten colours), are drawn again. The next colour is the one drawn ten colours earlier;
    // with ten colours or fewer since the seed, the run starts again from the seed. Costs one
    // step of the generator per number replayed.
    void ReculerDixCouleurs();

    std::uint32_t graineHasard() const { return graineHasard_; }
    std::int64_t nombreTirages() const { return nombreTirages_; }

private:
    GenerateurHasard generateur_;
    std::uint32_t graineHasard_ = 0;
    std::int64_t nombreTirages_ = 0; // numbers drawn since the seed, three per colour
};
