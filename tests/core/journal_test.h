#pragma once

// The session log of a test in a folder of its own, read back through connections of the
// test's own.
#include "core/journal/journal_seances.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

#include <sys/stat.h>

// A log file in a temporary folder, read back through a connection of the test's own.
struct Dossier {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath(QStringLiteral("journal.sqlite"));
};

// Runs `sql` on `chemin` through a connection of its own; every row, its columns joined by
// "|" (NULL as "∅").
inline QStringList Lignes(const QString& chemin, const QString& sql) {
    QStringList lignes;
    {
        QSqlDatabase base =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("verification"));
        base.setDatabaseName(chemin);
        EXPECT_TRUE(base.open());
        QSqlQuery q(base);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList champs;
            for (int i = 0; i < q.record().count(); ++i)
                champs << (q.value(i).isNull() ? QStringLiteral("∅") : q.value(i).toString());
            lignes << champs.join(QLatin1Char('|'));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("verification"));
    return lignes;
}

inline int Mode(const QString& chemin) {
    struct stat etat {};
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return -1;
    return static_cast<int>(etat.st_mode & 0777);
}

inline const std::array<QString, 3> images = {QStringLiteral("Pictures/a.bmp"),
                                              QStringLiteral("Pictures/b.bmp"),
                                              QStringLiteral("/home/x/c;d.bmp")};

// Another process that holds the file for writing, in a transaction begun at construction and
// ended by Relacher (or the destructor); it reads through the same connection meanwhile.
class AutreProcessus {
public:
    explicit AutreProcessus(const QString& chemin) {
        base_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom_);
        base_.setDatabaseName(chemin);
        EXPECT_TRUE(base_.open());
        EXPECT_TRUE(QSqlQuery(base_).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    ~AutreProcessus() {
        Relacher();
        base_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nom_);
    }
    // The rows of `sql` as the holder sees them, their columns joined by "|".
    QStringList Lignes(const QString& sql) {
        QStringList lignes;
        QSqlQuery q(base_);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList champs;
            for (int i = 0; i < q.record().count(); ++i)
                champs << (q.value(i).isNull() ? QStringLiteral("∅") : q.value(i).toString());
            lignes << champs.join(QLatin1Char('|'));
        }
        return lignes;
    }
    void Relacher() {
        if (base_.isOpen()) {
            EXPECT_TRUE(QSqlQuery(base_).exec(QStringLiteral("COMMIT")));
        }
        base_.close();
    }

private:
    QString nom_ = QStringLiteral("autre-processus");
    QSqlDatabase base_;
};
