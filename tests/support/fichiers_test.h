#pragma once

// Small file fixtures of the tests: a file written whole, a file read whole, a folder listed.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Writes `octets` as the whole of `chemin`; a file that cannot be written fails the test.
inline void EcrireOctets(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    ASSERT_EQ(f.write(octets), octets.size()) << chemin.toStdString();
}

// The bytes of `chemin`; nothing when it cannot be read.
inline QByteArray LireOctets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry of `dossier`, hidden ones included: a temporary file left behind shows.
inline QStringList ListerDossier(const QString& dossier) {
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot);
}
