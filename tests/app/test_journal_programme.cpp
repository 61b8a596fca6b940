// The session log in the real program: a log that cannot be used is told once at start-up and
// the animation works without it; a corrupt one is kept aside and a new one records the run.
#include "app/application_vistrelle.h"
#include "core/journal/journal_seances.h"
#include "dialogues_factices.h"
#include "fichiers_test.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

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
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
        QDir(dossier.path()).mkpath(QStringLiteral("Parameters"));
        EcrireOctets(dossier.filePath(QStringLiteral("Parameters/listeEleves.lel")), "Ana\r\n");
        const QString journal = dossier.filePath(QStringLiteral("Parameters/journal.sqlite"));
        c.preparer(journal);
        DialoguesFactices dialogues;
        {
            ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), dialogues);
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
