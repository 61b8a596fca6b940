#pragma once

// A program of the project run to its end, with what it said.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Execution {
    int code = -1; // -1 when the program crashed or did not end within two minutes
    QString sortie, erreurs;
};

// `dossier`, when not empty, is the folder the program runs in.
inline Execution
LancerProgramme(const QString& programme, const QStringList& arguments,
                const QProcessEnvironment& environnement = QProcessEnvironment::systemEnvironment(),
                const QString& dossier = QString()) {
    QProcess outil;
    if (!dossier.isEmpty())
        outil.setWorkingDirectory(dossier);
    outil.setProcessEnvironment(environnement);
    outil.start(programme, arguments);
    Execution e;
    if (!outil.waitForFinished(120000))
        return e;
    e.code = outil.exitStatus() == QProcess::NormalExit ? outil.exitCode() : -1;
    e.sortie = QString::fromUtf8(outil.readAllStandardOutput());
    e.erreurs = QString::fromUtf8(outil.readAllStandardError());
    return e;
}
