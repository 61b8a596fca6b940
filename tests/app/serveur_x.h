#pragma once

// An X server of the tests' own (Xvfb), for the tests that run the real program under it.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QtEndian>

#include <cstring>
#include <functional>

// How long any awaited state may take to come: generous, for a loaded machine. Only a broken
// run waits that long.
inline constexpr int delaiEtatMs = 30000;

// Polls `condition` until it holds; false when the deadline passed first.
inline bool Attendre(const std::function<bool()>& condition, int delaiMs = delaiEtatMs) {
    const QDeadlineTimer fin(delaiMs);
    while (!condition()) {
        if (fin.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// An X server on a free display with the screens of `ecrans` ("-screen 0 1600x1000x24"),
// stopped with the object.
class ServeurX {
public:
    ServeurX(const QString& xvfb, const QStringList& ecrans) {
        processus_.setStandardErrorFile(QProcess::nullDevice());
        // -displayfd 1: the server picks a free display and writes its number on its standard
        // output once it accepts clients.
        processus_.start(xvfb, QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")} +
                                   ecrans);
        if (!processus_.waitForStarted())
            return;
        QByteArray lu;
        Attendre([&] {
            processus_.waitForReadyRead(100);
            lu += processus_.readAllStandardOutput();
            return lu.contains('\n') || processus_.state() == QProcess::NotRunning;
        });
        bool nombre = false;
        const int numero = lu.trimmed().toInt(&nombre);
        if (lu.contains('\n') && nombre)
            affichage_ = QStringLiteral(":%1").arg(numero);
    }
    ~ServeurX() {
        if (processus_.state() == QProcess::NotRunning)
            return;
        processus_.terminate();
        if (!processus_.waitForFinished(10000)) {
            processus_.kill();
            processus_.waitForFinished();
        }
    }
    ServeurX(const ServeurX&) = delete;
    ServeurX& operator=(const ServeurX&) = delete;

    // ":n", empty when the server did not start.
    const QString& affichage() const { return affichage_; }

private:
    QProcess processus_;
    QString affichage_;
};

// A dump of xwd (ZPixmap, 32 bits a pixel, least significant byte first, as Xvfb's 24-bit
// screens give) as an image; null for any other form.
inline QImage LireXwd(const QByteArray& octets) {
    const auto champ = [&](int i) {
        return qFromBigEndian<quint32>(octets.constData() + 4 * i);
    };
    if (octets.size() < 100 || champ(1) != 7 || champ(2) != 2 || champ(11) != 32 || champ(7) != 0)
        return {};
    const int largeur = int(champ(4));
    const int hauteur = int(champ(5));
    const qsizetype ligne = champ(12);
    const qsizetype debut = qsizetype(champ(0)) + 12 * qsizetype(champ(19));
    if (debut + ligne * hauteur > octets.size() || ligne < 4 * largeur)
        return {};
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        memcpy(image.scanLine(y), octets.constData() + debut + ligne * y, size_t(4 * largeur));
    return image;
}
