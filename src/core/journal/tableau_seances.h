#pragma once

#include "core/commun/resultat.h"
#include "core/journal/seance.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <vector>

// The sessions as a table of French texts: the columns of the spreadsheet export, in this order
// (the columns added later come last, so that a sheet built on the first ones still reads
// them), and of the progress window, which shows all but the access settings.
namespace ColonneSeance {
enum : int {
    Date,
    Duree,
    Delai,
    Clavier,
    Souris,
    Contacteur,
    Regard,
    Selections,
    Agrandissements,
    Reductions,
    Mode,
    Fin,
    Fond,
    Image1,
    Image2,
    Image3,
    ModeAcces,     // in words (ModeAccesEnMots)
    ReglagesAcces, // the settings text as the log keeps it
    Nombre
};
}

// The French headers of the columns.
[[nodiscard]] QStringList EnTetesSeances();

// The text of one cell: dates as "JJ/MM/AAAA HH:MM" in local time, durations in seconds with a
// decimal comma and three decimals ("12,345"), an empty delay when the pupil never moved.
[[nodiscard]] QString TexteCellule(const Seance& seance, int colonne);

// The headers and cells as the progress window shows them: the same as EnTetesSeances and
// TexteCellule, but durations read as a person says them (DureeLisible), without the unit in
// the header, and no column of access settings (colonnesAffichees of them).
[[nodiscard]] QStringList EnTetesAffiches();
[[nodiscard]] QString TexteAffiche(const Seance& seance, int colonne);
// How many columns the progress window shows: the first ones of ColonneSeance, up to the
// access mode.
inline constexpr int colonnesAffichees = ColonneSeance::ReglagesAcces;

// A duration as a person reads it: "9,6 s" under a minute (tenths, truncated), "17 min 09 s"
// under an hour, "1 h 02 min" from there on.
[[nodiscard]] QString DureeLisible(qint64 ms);

// Milliseconds as seconds with a decimal comma: 12345 gives "12,345", -5 gives "-0,005".
[[nodiscard]] QString SecondesDecimales(qint64 ms);

// The sessions as a CSV file that French spreadsheets open directly: UTF-8 with a byte-order
// mark, ";" between fields, CRLF line ends, the headers first. A field holding ";", a quote
// or a line break is quoted, its quotes doubled. A text field that begins as a formula does
// ("=", "+", "-", "@", a tab or a carriage return) gets a leading apostrophe, so that opening
// the file never runs it.
[[nodiscard]] QByteArray CsvSeances(const std::vector<Seance>& seances);

// Writes CsvSeances to `chemin` through the private whole-file writer (EcrireFichierPrive): the
// file is 0600, since it names pupils, and a link at `chemin` is refused, not written through.
[[nodiscard]] Resultat ExporterSeances(const std::vector<Seance>& seances, const QString& chemin);

// Called with each session in turn; returns false to stop the visit.
using VisiteSeance = std::function<bool(const Seance&)>;
// Hands each session, in order, to the visit it is given, and stops when the visit returns
// false; returns a failure, with its message, when the sessions cannot be read.
using ParcoursSeances = std::function<Resultat(const VisiteSeance&)>;

// Writes to `chemin` the bytes CsvSeances gives for the sessions that `parcourir` hands, batch
// by batch through the private whole-file writer (EcrireFichierPriveEnFlux: 0600, a link at
// `chemin` refused), and no file at all when `parcourir` or the disk fails (its message, or the
// writer's). Two batches of 2048 sessions at most are in memory; a second
// thread writes the text of one batch while `parcourir` hands the next (it is called in the
// caller's thread). About 1 µs a row beside the reading.
[[nodiscard]] Resultat ExporterSeancesEnFlux(const ParcoursSeances& parcourir,
                                             const QString& chemin);
