// One run of the program, driven through its main window by lines on its standard input, for
// the tests that start several runs at once as separate processes (test_instances.cpp).
//
//   instance_programme <folder>
//
// The program file is <folder>/vistrelle and the settings go to <folder>/config. Every message
// is written to the standard output as "<kind> : <text>" (DialoguesImprimes). Once the
// main window is shown it writes "prete"; a refused run writes "refusee" and ends with code 1.
// Commands: "ajouter <name>" adds a pupil through the name field and the add button, then
// writes "ajoute <name>"; "animer" selects the first pupil, presses "Mettre en mouvement les
// images de l'élève" and waits until the log has written the session, then writes "anime";
// "fermer" presses "X  Fermer la session". Any question is answered No.
#include "app/application_vistrelle.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_imprimes.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {
void Ecrire(const QString& ligne) {
    std::fputs((ligne + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Carries out one command line on the main window; `journal` is the run's session log.
void Agir(QWidget& principale, JournalSeances& journal, const QString& commande) {
    if (commande.startsWith(QStringLiteral("ajouter "))) {
        const QString nom = commande.mid(8);
        principale.findChild<QLineEdit*>(QStringLiteral("EditNom"))->setText(nom);
        principale.findChild<QPushButton*>(QStringLiteral("BoutonAjouter"))->click();
        Ecrire(QStringLiteral("ajoute ") + nom);
    } else if (commande == QStringLiteral("animer")) {
        principale.findChild<QComboBox*>(QStringLiteral("ComboBoxEleves"))->setCurrentIndex(0);
        principale.findChild<QPushButton*>(QStringLiteral("BoutonAnimer"))->click();
        // The screen does not wait for the log; the test, which may kill the run next, does.
        (void)journal.AttendreEcritures();
        Ecrire(QStringLiteral("anime"));
    } else if (commande == QStringLiteral("fermer")) {
        principale.findChild<QPushButton*>(QStringLiteral("BoutonFermer"))->click();
    }
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage : instance_programme <dossier>\n", stderr);
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dossier + QStringLiteral("/config"));
    DialoguesImprimes dialogues;
    ApplicationVistrelle app(dossier + QStringLiteral("/vistrelle"), dialogues,
                             std::make_unique<MagasinReglagesQt>());
    if (app.Refusee()) {
        Ecrire(QStringLiteral("refusee"));
        return app.Executer();
    }
    QWidget& principale = *app.fenetres().principale;
    QSocketNotifier entree(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray recu;
    QObject::connect(&entree, &QSocketNotifier::activated, &principale, [&] {
        char octets[256];
        const ssize_t lus = ::read(STDIN_FILENO, octets, sizeof octets);
        if (lus <= 0) {
            entree.setEnabled(false);
            return;
        }
        recu.append(octets, lus);
        for (qsizetype fin = recu.indexOf('\n'); fin >= 0; fin = recu.indexOf('\n')) {
            const QString commande = QString::fromUtf8(recu.left(fin));
            recu.remove(0, fin + 1);
            Agir(principale, app.contexte().journal, commande);
        }
    });
    QTimer::singleShot(0, &principale, [] { Ecrire(QStringLiteral("prete")); });
    return app.Executer();
}
