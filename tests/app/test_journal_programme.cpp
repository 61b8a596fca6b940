// The session log in the real program: a log that cannot be used is told once at start-up and
// the animation works without it; a corrupt one is kept aside and a new one records the run.
#include "app/application_vistrelle.h"
#include "core/journal/journal_seances.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"
#include "fichiers_test.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
// Runs `sql` on the file `chemin` as another program would, through a connection of its own.
void Executer(const QString& chemin, const char* sql) {
    {
        QSqlDatabase base =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("autre"));
        base.setDatabaseName(chemin);
        ASSERT_TRUE(base.open());
        ASSERT_TRUE(QSqlQuery(base).exec(QString::fromUtf8(sql)));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("autre"));
}
} // namespace

TEST(JournalProgramme, JournalInutilisableOuCorrompu) {
    const struct {
        const char* cas;
        std::function<void(const QString& journal)> preparer;
        const char* message; // what the one message says besides the file's name
        int seancesApres;    // rows of Ana in the log after the run; -1: no log
    } cas[] = {
        {"corrompu", [](const QString& journal) { EcrireOctets(journal, QByteArray(4096, 'x')); },
         "journal.sqlite.bak", 1},
        {"un dossier à sa place", [](const QString& journal) { QDir().mkpath(journal); },
         "ne peut pas être ouvert", -1},
        {"la base d'un autre programme",
         [](const QString& journal) { Executer(journal, "CREATE TABLE clients (nom TEXT)"); },
         "n'est pas le journal des séances", -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        QDir(dossier.path()).mkpath(QStringLiteral("Parameters"));
        EcrireOctets(dossier.filePath(QStringLiteral("Parameters/listeEleves.lel")), "Ana\r\n");
        const QString journal = dossier.filePath(QStringLiteral("Parameters/journal.sqlite"));
        c.preparer(journal);
        DialoguesFactices dialogues;
        {
            ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), dialogues,
                                     std::make_unique<MagasinReglagesMemoire>());
            const QStringList messages = dialogues.prendreMessages();
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(journal)) << messages[0].toStdString();
            EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.message)))
                << messages[0].toStdString();

            TFParametres& principale = *app.fenetres().principale;
            TFEcran& ecran = *app.fenetres().ecran;
            QTimer::singleShot(0, &principale, [&] {
                principale.findChild<QComboBox*>(QStringLiteral("ComboBoxEleves"))
                    ->setCurrentIndex(0);
                principale.findChild<QPushButton*>(QStringLiteral("BoutonAnimer"))->click();
                EXPECT_TRUE(ecran.isVisible()); // the animation works without the log
                principale.findChild<QPushButton*>(QStringLiteral("BoutonFermer"))->click();
            });
            QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(99); });
            EXPECT_EQ(app.Executer(), 0);
        }
        EXPECT_TRUE(dialogues.messages.empty()); // nothing more said during the run
        if (c.seancesApres < 0)
            continue;
        JournalSeances relu;
        ASSERT_EQ(relu.Ouvrir(journal), QString());
        const std::vector<Seance> seances = relu.Seances(QStringLiteral("Ana"));
        ASSERT_EQ(static_cast<int>(seances.size()), c.seancesApres);
        EXPECT_EQ(seances[0].fin, FinSeance::fermeture);
    }
}

// The log fails while the pupil's screen is locked: no box comes up behind it, where no key
// reaches; the message waits for the adult, who sees it once they have left the screen.
TEST(JournalProgramme, EchecSousLEcranVerrouilleDitALAdulteEnSortant) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QDir(dossier.path()).mkpath(QStringLiteral("Parameters"));
    EcrireOctets(dossier.filePath(QStringLiteral("Parameters/listeEleves.lel")),
                 "Ana\t\t\t\t\t0\t0\t2\t0\t0\t0\r\n");
    EcrireOctets(dossier.filePath(QStringLiteral("Parameters/listeEleves.acces")),
                 "[Ana]\r\nmode=1\r\npas=20\r\nintervalle=1500\r\nantirebond=0\r\n"
                 "maintien=0\r\nfixation=1500\r\nverrouille=1\r\n");
    const QString journal = dossier.filePath(QStringLiteral("Parameters/journal.sqlite"));
    DialoguesFactices dialogues;
    ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), dialogues,
                             std::make_unique<MagasinReglagesMemoire>());
    ASSERT_TRUE(dialogues.messages.empty());
    TFParametres& principale = *app.fenetres().principale;
    TFEcran& ecran = *app.fenetres().ecran;
    JournalSeances& seances = app.contexte().journal;
    bool verifie = false;
    QTimer::singleShot(0, &principale, [&] {
        principale.findChild<QComboBox*>(QStringLiteral("ComboBoxEleves"))->setCurrentIndex(0);
        principale.findChild<QPushButton*>(QStringLiteral("BoutonAnimer"))->click();
        ASSERT_TRUE(ecran.verrouille());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
        ASSERT_TRUE(seances.AttendreEcritures());
        Executer(journal, "DROP TABLE seances");
        ecran.EnregistrerSeanceEnCours(); // what the screen's timer does
        EXPECT_TRUE(QTest::qWaitFor([&seances] { return !seances.enService(); }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogues.messages.empty());

        // The adult holds Ctrl + Maj + Q: the screen goes, and the message comes.
        QWindow* fenetre = ecran.windowHandle();
        QTest::keyPress(fenetre, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(fenetre, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyPress(fenetre, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([&ecran] { return !ecran.isVisible(); }, 20000));
        EXPECT_TRUE(QTest::qWaitFor([&dialogues] { return dialogues.messages.size() > 0; }));
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_TRUE(dialogues.messages[0].texte.contains(QStringLiteral("ne peut pas être écrit")))
            << dialogues.messages[0].texte.toStdString();
        verifie = true;
        principale.findChild<QPushButton*>(QStringLiteral("BoutonFermer"))->click();
    });
    QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(app.Executer(), 0);
    EXPECT_TRUE(verifie);
}
