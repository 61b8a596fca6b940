#pragma once

// An X server of the tests' own (Xvfb), for the tests that run the real program under it.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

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
