#pragma once

// BMP fixtures written byte by byte, for the reader's tests and the fuzz seeds.

#include <QByteArray>
#include <QtEndian>

// A 6 x 3 run-length BMP (8 or 4 bits) whose palette is black, red, green, blue. Bottom row
// all red; middle row blue, blue, blue, black, red, green; top row all green.
inline QByteArray BmpRle(bool quatreBits) {
    const QByteArray donnees =
        quatreBits ? QByteArray::fromHex("0611 0000 0333 0003 0120 0000 0622 0001")
                   : QByteArray::fromHex("0601 0000 0303 0003 000102 00 0000 0602 0001");
    QByteArray octets(14 + 40 + 16, '\0');
    auto* o = reinterpret_cast<uchar*>(octets.data());
    o[0] = 'B';
    o[1] = 'M';
    qToLittleEndian<quint32>(quint32(octets.size() + donnees.size()), o + 2);
    qToLittleEndian<quint32>(14 + 40 + 16, o + 10);
    qToLittleEndian<quint32>(40, o + 14);
    qToLittleEndian<qint32>(6, o + 18);
    qToLittleEndian<qint32>(3, o + 22);
    qToLittleEndian<quint16>(1, o + 26);
    qToLittleEndian<quint16>(quatreBits ? 4 : 8, o + 28);
    qToLittleEndian<quint32>(quatreBits ? 2 : 1, o + 30);
    qToLittleEndian<quint32>(quint32(donnees.size()), o + 34);
    qToLittleEndian<quint32>(4, o + 46);
    const quint32 palette[] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}; // stored B, G, R, 0
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint32>(palette[i], o + 54 + 4 * i);
    return octets + donnees;
}
