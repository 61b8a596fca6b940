#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Checked 32-bit arithmetic of the renderers. Every operation throws DepassementCalcul when
// its exact result does not fit in a 32-bit signed integer (or on a division by zero); the
// renderer catches it and ends the drawing there, keeping what it has drawn.
struct DepassementCalcul {};

namespace calcul {

inline int Verifie(std::int64_t v) {
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw DepassementCalcul{};
    return int(v);
}

inline int Plus(std::int64_t a, std::int64_t b) {
    return Verifie(Verifie(a) + std::int64_t(Verifie(b)));
}
inline int Moins(std::int64_t a, std::int64_t b) {
    return Verifie(Verifie(a) - std::int64_t(Verifie(b)));
}
inline int Fois(std::int64_t a, std::int64_t b) {
    return Verifie(std::int64_t(Verifie(a)) * Verifie(b));
}

// Integer division truncated toward zero.
inline int Div(std::int64_t a, std::int64_t b) {
    if (Verifie(b) == 0)
        throw DepassementCalcul{};
    return Verifie(std::int64_t(Verifie(a)) / b);
}

// Integer part of a real (toward zero), which must fit in 32 bits.
inline int Tronque(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0))
        throw DepassementCalcul{};
    return int(std::trunc(v));
}

// True when `calculer` runs without overflow.
template <typename F> bool SansDepassement(F&& calculer) {
    try {
        calculer();
        return true;
    } catch (const DepassementCalcul&) {
        return false;
    }
}

// For a condition that fails from some index on (and then for all later ones): the first
// index in [0, n) where it fails, or n.
template <typename F> std::int64_t PremierEnDepassement(std::int64_t n, F&& sansDepassement) {
    if (n <= 0 || sansDepassement(n - 1))
        return std::max<std::int64_t>(n, 0);
    std::int64_t bas = 0, haut = n - 1; // haut fails
    while (bas < haut) {
        const std::int64_t milieu = bas + (haut - bas) / 2;
        if (sansDepassement(milieu))
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return haut;
}

} // namespace calcul
