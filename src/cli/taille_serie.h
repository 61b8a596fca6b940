#pragma once

#include "cli/serie_images.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// What a series of pictures will put on disk, said before it starts: at least
// `fichiersAnnonces` files or about `octetsAnnonces` bytes are announced; past `fichiersMax`
// files or `octetsMax` bytes the series is written only when asked (--accepterGrandeSerie).
inline constexpr qsizetype fichiersAnnonces = 100;
inline constexpr std::int64_t octetsAnnonces = 100'000'000;
inline constexpr qsizetype fichiersMax = 500;
inline constexpr std::int64_t octetsMax = 500'000'000;

struct TailleSerie {
    qsizetype fichiers = 0;
    std::int64_t octets = 0; // exact for bitmaps, the first picture's JPEG times the count else
    QByteArray premiere;     // that JPEG, when it was made: the series writes it as it is
};

// The files of `plan` and their size. Bitmaps are counted from their sizes alone; a JPEG series
// that may reach the announced bounds (its bitmaps would) costs one render and one encoding of
// its first picture (kept in `premiere`, so that the series does not make it again), otherwise
// its bitmap size stands for it.
[[nodiscard]] TailleSerie EstimerSerie(const PlanSerie& plan, int qualiteJpeg);

// The French line that announces `taille` ("série de 770 fichiers, environ 915 Mo, dans
// series/"), or empty for a small series.
[[nodiscard]] QString AnnonceSerie(const TailleSerie& taille, const PlanSerie& plan);

// The French line that refuses a series past the bounds without --accepterGrandeSerie, or
// empty when it may be written.
[[nodiscard]] QString RefusGrandeSerie(const TailleSerie& taille, bool accepter);
