#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The peak resident memory of the process, in MB, since the start or the last
// RemettrePicMemoire (VmHWM of /proc/self/status); 0 where there is none.
inline double PicMemoireMo() {
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : statut.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Starts the peak of PicMemoireMo again from the present memory (Linux 4.0 and later).
inline void RemettrePicMemoire() {
    QFile effacer(QStringLiteral("/proc/self/clear_refs"));
    if (effacer.open(QIODevice::WriteOnly))
        effacer.write("5");
}
