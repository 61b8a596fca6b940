#pragma once

#include "cli/options_images.h"

#include <QList>
#include <QString>

#include <functional>

// The pictures of a series: the description of each, in the order they are numbered.
struct PlanSerie {
    QList<DescriptionDessin> images;
    QString dossier; // where they go, with its final separator ("" for the current folder)
    QString prefixe;
    bool bitmap = false;
};

// Reads the pattern-and-colour file named by options.serie with the program's own reader and
// lists the pictures: each colour set stored by the file with the description's pattern, or
// with --motifs each stored pattern × each colour set, patterns outside. On failure (file
// unreadable, no empty line, nothing to draw, numbers past the 32-bit maximum) the result is
// empty and `erreur` holds one French line naming the file.
[[nodiscard]] std::optional<PlanSerie> PlanifierSerie(const OptionsImages& options,
                                                      QString& erreur);

// What a series run did: how many files are whole on disk, and the first failure.
struct BilanSerie {
    int ecrites = 0;
    QString erreur; // empty when every picture was written
};

// Renders, encodes and writes the pictures (each file whole and flushed) on several threads,
// so that both cores work while files are flushed. The bytes of each file are those of a
// one-at-a-time run. At the first picture that cannot be drawn or written no further picture
// is started; those already started finish whole and count in `ecrites`. `progression(n)` is
// called on the calling thread as the count of files written grows.
BilanSerie ExecuterSerie(const PlanSerie& plan, const OptionsImages& options,
                         const std::function<void(int)>& progression);
