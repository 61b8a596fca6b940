#pragma once

#include "core/journal/seance.h"

#include <QString>

class QSqlQuery;

// How a row of the table seances is read back, shared by the log and its readers.

// The columns a query selects, in the order LireSeance reads them.
inline const QString colonnesLues = QStringLiteral(
    "id, eleve, debut_epoch_ms, duree_ms, fond, image1, image2, image3, mode, "
    "deplacements_clavier, deplacements_souris, deplacements_contacteur, deplacements_regard, "
    "selections, agrandissements, reductions, delai_premier_deplacement_ms, fin");

// The session of the current row of `q`, which selected colonnesLues; the start in UTC.
// Cost: 18 values read, about a microsecond.
[[nodiscard]] Seance LireSeance(const QSqlQuery& q);
