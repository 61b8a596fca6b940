#pragma once

#include "cli/options_images.h"
#include "core/commun/resultat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The pictures of a series: the description of each, in the order they are numbered.
struct PlanSerie {
    QList<DescriptionDessin> images;
    QString dossier; // where they go, with its final separator ("" for the current folder)
    QString prefixe;
    bool bitmap = false;
    QString remarque; // lines of the file past the first 500 of a list, left out; or empty
    // The bytes of the first picture's file when they were already made (EstimerSerie encodes
    // it), written as they are instead of drawing it again; or empty.
    QByteArray premiereEncodee;
};

// Reads the pattern-and-colour file named by options.serie with the program's own reader
// (LireMotifsSerie: the colour positions of the memory once the file is loaded, a line that
// stores nothing included) and lists the pictures: each colour set with the description's
// pattern, or with --motifs each pattern × each colour set, patterns outside. Only the first 500
// lines of each list are read, as by the program; `remarque` then names what was left out (a
// French line naming the file). Fails (file unreadable, no empty line, nothing to draw, numbers
// past the 32-bit maximum) with the reader's failure or one French line naming the file or the
// option; FormulerMessage gives the line to show.
[[nodiscard]] ResultatDe<PlanSerie> PlanifierSerie(const OptionsImages& options);

// The refusal of `nombre` pictures numbered from `premier` when the last number would pass the
// 32-bit maximum (a French line naming the option); empty when they fit.
[[nodiscard]] QString RefusNumerotation(int premier, qsizetype nombre);

// What a series run did: the first `ecrites` pictures of the series are whole on disk, in
// order; on failure, the picture that stopped the series and why, and the later pictures that
// were written but could not be removed (normally none).
struct BilanSerie {
    int ecrites = 0;
    QString erreur;      // empty when every picture was written
    QString echec;       // the file name of the picture that failed ("Vif4.jpg")
    QStringList restees; // file names of later pictures left on disk
};

// Renders, encodes and writes the pictures (each file whole and flushed) on several threads,
// so that both cores work while files are flushed; the first one's bytes are
// plan.premiereEncodee when set. The bytes of each file are those of a
// one-at-a-time run. At the first picture that cannot be drawn or written no further picture
// is started; those already started finish whole, and those after the failed one are then
// removed, so that what stays is the first pictures of the series without a hole.
// `progression(n)` is called on the calling thread as the count of the first pictures all
// written grows.
BilanSerie ExecuterSerie(const PlanSerie& plan, const OptionsImages& options,
                         const std::function<void(int)>& progression);
