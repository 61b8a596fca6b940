/*
 * Fills a Seance from the row a query stands on, taking each value by its position in
 * colonnesLues, so a column inserted or moved there shifts every index after it here. The query is
 * not advanced; that is left to the caller.
 */
#include "core/journal/ligne_seance.h"

#include <QSqlQuery>
#include <QVariant>

Seance LireSeance(const QSqlQuery& q) {
    Seance s;
    s.id = q.value(0).toLongLong();
    s.eleve = q.value(1).toString();
    // Kept in UTC: a local time costs a time-zone look-up per row; shown in local time.
    s.debut = QDateTime::fromMSecsSinceEpoch(q.value(2).toLongLong(), Qt::UTC);
    s.dureeMs = q.value(3).toLongLong();
    s.fond = q.value(4).toString();
    for (int i = 0; i < 3; ++i)
        s.images[static_cast<size_t>(i)] = q.value(5 + i).toString();
    s.mode = q.value(8).toString();
    CompteursSeance& c = s.compteurs;
    c.deplacementsClavier = q.value(9).toInt();
    c.deplacementsSouris = q.value(10).toInt();
    c.deplacementsContacteur = q.value(11).toInt();
    c.deplacementsRegard = q.value(12).toInt();
    c.selections = q.value(13).toInt();
    c.agrandissements = q.value(14).toInt();
    c.reductions = q.value(15).toInt();
    // toLongLong would turn NULL into 0, a move at the very start, so the optional stays empty
    // instead.
    if (!q.value(16).isNull())
        s.delaiPremierDeplacementMs = q.value(16).toLongLong();
    s.fin = q.value(17).toString();
    return s;
}
