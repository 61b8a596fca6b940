// The whole program with a pupil whose screen is locked: keys reach the screen as the window
// system delivers them (to the active window), and only the adult's hold leaves it.
#include "app/application_vistrelle.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>

namespace {
// Every file of the folder but the session log and the lock, with its content.
std::map<QString, QByteArray> Fichiers(const QString& dossier) {
    // Keyed by full path, so two snapshots compare with ==: a file added, removed or changed makes
    // them differ.
    std::map<QString, QByteArray> fichiers;
    // Hidden has to be asked for, or names starting with a dot would be left out on Unix.
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        // A match anywhere in the path also skips files named after the database with a suffix,
        // such as journal.sqlite-wal.
        if (chemin.contains(QStringLiteral("journal.sqlite")) ||
            chemin.contains(QStringLiteral(".vistrelle.verrou")))
            continue;
        QFile f(chemin);
        // A file that can't be opened keeps an entry with a marker, so losing read access to it
        // shows as a difference.
        fichiers[chemin] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("illisible");
    }
    return fichiers;
}

// The folder must exist already, since QFile creates none. A failed ASSERT_TRUE returns from this
// function only; the caller goes on.
void Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}
} // namespace

TEST(EcranVerrouille, SurvitAuxTouchesPuisLeMaintienDeLAdulteLeQuitte) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QDir(dossier.path()).mkpath(QStringLiteral("Parameters"));
    Ecrire(dossier.filePath(QStringLiteral("Parameters/listeEleves.lel")),
           "Ana\t\t\t\t\t0\t0\t2\t0\t0\t0\r\n");
    // The section bears the same name as the pupil in the list above; verrouille=1 is what the
    // check of ecran.verrouille() below relies on.
    Ecrire(dossier.filePath(QStringLiteral("Parameters/listeEleves.acces")),
           "[Ana]\r\nmode=1\r\npas=20\r\nintervalle=1500\r\nantirebond=0\r\nmaintien=0\r\n"
           "fixation=1500\r\nverrouille=1\r\n");
    DialoguesFactices dialogues;
    ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), dialogues,
                             std::make_unique<MagasinReglagesMemoire>());
    TFParametres& principale = *app.fenetres().principale;
    TFEcran& ecran = *app.fenetres().ecran;
    bool verifie = false;

    // Runs once Executer() has started the event loop. The locals captured by reference outlive
    // it, as Executer() returns in this same function.
    QTimer::singleShot(0, &principale, [&] {
        const std::map<QString, QByteArray> avant = Fichiers(dossier.path());
        principale.findChild<QComboBox*>(QStringLiteral("ComboBoxEleves"))->setCurrentIndex(0);
        principale.findChild<QPushButton*>(QStringLiteral("BoutonAnimer"))->click();
        ASSERT_TRUE(ecran.verrouille());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
        // The native window may not exist before the screen is shown, so its handle is taken after
        // the wait.
        QWindow* fenetre = ecran.windowHandle();
        ASSERT_NE(fenetre, nullptr);
        const auto toucher = [fenetre](Qt::Key touche, Qt::KeyboardModifiers m = {}) {
            QTest::keyClick(fenetre, touche, m);
        };
        toucher(Qt::Key_Escape);
        toucher(Qt::Key_P);
        toucher(Qt::Key_F4, Qt::AltModifier);
        EXPECT_FALSE(ecran.close());
        toucher(Qt::Key_Q, Qt::ControlModifier); // the main window's "Fermer la session"
        // A fixed seed gives the same keys at each run, so a failure can be replayed.
        QRandomGenerator hasard(19);
        const Qt::KeyboardModifier modificateurs[] = {Qt::ControlModifier, Qt::ShiftModifier,
                                                      Qt::AltModifier};
        for (int i = 0; i < 500; ++i) {
            // A key of the main rows (Space to "`", "{" to "~") or a named one.
            static const Qt::Key nommees[] = {
                Qt::Key_Escape, Qt::Key_Tab,    Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter,
                Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Home,      Qt::Key_End,    Qt::Key_Left,
                Qt::Key_Up,     Qt::Key_Right,  Qt::Key_Down,      Qt::Key_PageUp, Qt::Key_PageDown,
                Qt::Key_F1,     Qt::Key_F4,     Qt::Key_F10,       Qt::Key_F11,    Qt::Key_F12};
            // The draw is 0 to 100: 0 to 64 give 0x20 to 0x60, 65 to 68 give 0x7b to 0x7e, and the
            // 32 left pick a named key. For example 66 gives 0x7c, "|".
            const int tirage = hasard.bounded(0x20 + 0x41 + 4);
            const int touche = tirage < 0x41 ? 0x20 + tirage
                               : tirage < 0x41 + 4
                                   ? 0x7b + tirage - 0x41
                                   : nommees[hasard.bounded(static_cast<int>(std::size(nommees)))];
            Qt::KeyboardModifiers m;
            // Each modifier is drawn by itself, one time in four, so combinations come up as well
            // as bare keys.
            for (const auto modificateur : modificateurs)
                if (hasard.bounded(4) == 0)
                    m |= modificateur;
            toucher(static_cast<Qt::Key>(touche), m);
        }
        // Lets events still queued by the keys take effect before the state is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(ecran.isVisible());
        EXPECT_TRUE(ecran.verrouille());
        EXPECT_TRUE(ecran.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(principale.isVisible());
        EXPECT_TRUE(Fichiers(dossier.path()) == avant);

        // The adult holds Ctrl + Maj + Q: the screen goes, the main window stays.
        QTest::keyPress(fenetre, Qt::Key_Control, Qt::ControlModifier);
        // Each press carries the modifiers held so far, and no release is sent, so the keys stay
        // down during the wait.
        QTest::keyPress(fenetre, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyPress(fenetre, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        // qWaitFor keeps processing events, so timers go on running while the keys are held.
        EXPECT_TRUE(QTest::qWaitFor([&ecran] { return !ecran.isVisible(); }, 20000));
        EXPECT_FALSE(ecran.verrouille());
        EXPECT_TRUE(principale.isVisible());
        verifie = true;
        principale.findChild<QPushButton*>(QStringLiteral("BoutonFermer"))->click();
    });
    // Should the close not end the loop, the test fails instead of hanging.
    QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(99); });
    // An ASSERT that fails in the lambda leaves it before the closing click; the loop then ends
    // with 99 and verifie stays false.
    EXPECT_EQ(app.Executer(), 0);
    EXPECT_TRUE(verifie);
}
