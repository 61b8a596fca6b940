#pragma once

// Many sessions of one pupil written at once into a log that JournalSeances opened: one
// transaction through a connection of the test's own (a transaction per row would take
// seconds for 20 000 rows).
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

// The rank of a session in date order, from 0, is `rang`: its start is 2026-01-01 00:00 UTC
// plus rang / 3 minutes (three sessions share each start, so their ids decide), its duration
// rang × 1000 + 7 ms, its background "fond <rang>.jpg", a delay on every second session.
// Blocks of three are written from the newest, so ids do not follow the dates.
inline qint64 DebutDuRang(int rang) {
    return 1767225600000LL + 60000LL * (rang / 3);
}

inline QString FondDuRang(int rang) {
    return QStringLiteral("fond %1.jpg").arg(rang);
}

inline void RemplirSeances(const QString& chemin, const QString& eleve, int nombre) {
    const QString nom = QStringLiteral("remplissage-test");
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        base.setDatabaseName(chemin);
        ASSERT_TRUE(base.open()) << base.lastError().text().toStdString();
        ASSERT_TRUE(base.transaction());
        QSqlQuery q(base);
        ASSERT_TRUE(q.prepare(QStringLiteral(
            "INSERT INTO seances (eleve, debut, debut_epoch_ms, duree_ms, fond, mode, "
            "deplacements_souris, delai_premier_deplacement_ms, fin) "
            "VALUES (?, '', ?, ?, ?, 'S', ?, ?, 'P')")));
        for (int bloc = (nombre - 1) / 3; bloc >= 0; --bloc)
            for (int rang = bloc * 3; rang < std::min(nombre, bloc * 3 + 3); ++rang) {
                q.bindValue(0, eleve);
                q.bindValue(1, DebutDuRang(rang));
                q.bindValue(2, rang * 1000LL + 7);
                q.bindValue(3, FondDuRang(rang));
                q.bindValue(4, rang % 300);
                q.bindValue(5, rang % 2 == 0 ? QVariant(QMetaType::fromType<qint64>())
                                             : QVariant(500 + rang % 4000));
                ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
            }
        ASSERT_TRUE(base.commit());
    }
    QSqlDatabase::removeDatabase(nom);
}
