#include "app/application_vistrelle.h"
#include "core/journal/journal_seances.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The real program object: a pupil added through the controls reaches the file when the
// session is closed with "X  Fermer la session", and the event loop ends.
TEST(ProgrammeEleves, AjoutPuisFermetureEcritLeFichier) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QDir(dossier.path()).mkpath(QStringLiteral("Parameters"));
    const QString fichier = dossier.filePath(QStringLiteral("Parameters/listeEleves.lel"));
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Zo\xe9\r\n");
    }
    DialoguesFactices dialogues;
    ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), dialogues,
                             std::make_unique<MagasinReglagesMemoire>());
    TFParametres& principale = *app.fenetres().principale;

    QTimer::singleShot(0, &principale, [&principale] {
        auto* boite = principale.findChild<QComboBox*>(QStringLiteral("ComboBoxEleves"));
        auto* nom = principale.findChild<QLineEdit*>(QStringLiteral("EditNom"));
        auto* ajouter = principale.findChild<QPushButton*>(QStringLiteral("BoutonAjouter"));
        auto* fermer = principale.findChild<QPushButton*>(QStringLiteral("BoutonFermer"));
        ASSERT_TRUE(boite && nom && ajouter && fermer);
        EXPECT_EQ(boite->count(), 1);
        nom->selectAll();
        QTest::keyClicks(nom, QStringLiteral("Paul"));
        QTest::mouseClick(ajouter, Qt::LeftButton);
        EXPECT_EQ(boite->currentText(), QStringLiteral("Paul"));
        QTest::mouseClick(fermer, Qt::LeftButton);
    });
    // Should the close not end the loop, the test fails instead of hanging.
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(app.Executer(), 0);
    EXPECT_TRUE(dialogues.messages.empty());

    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Paul\t\t\t\t\t0\t0\t2\t0\t0\t0\r\n"
                                      "Zo\xe9\t\t\t\t\t0\t0\t0\t0\t0\t0\r\n"));
}

// A pupil list that exists but cannot be read (here a folder under its name): the program runs
// with an empty list, "Mettre en mouvement les images de l'élève" cannot start a session
// without a pupil (the log stays empty), and nothing is written over what stands at the list's
// path.
TEST(ProgrammeEleves, ListeIllisibleSansEleveRienNEstEcrit) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fichier = dossier.filePath(QStringLiteral("Parameters/listeEleves.lel"));
    ASSERT_TRUE(QDir().mkpath(fichier));
    {
        QFile garde(fichier + QStringLiteral("/garde"));
        ASSERT_TRUE(garde.open(QIODevice::WriteOnly));
        garde.write("à garder");
    }
    DialoguesFactices dialogues;
    ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), dialogues,
                             std::make_unique<MagasinReglagesMemoire>());
    TFParametres& principale = *app.fenetres().principale;
    TFEcran& ecran = *app.fenetres().ecran;
    JournalSeances& journal = app.contexte().journal;

    QTimer::singleShot(0, &principale, [&] {
        const QStringList textes = dialogues.textes();
        ASSERT_EQ(textes.size(), 1);
        EXPECT_TRUE(
            textes[0].startsWith(QStringLiteral("Impossible de lire le fichier ") + fichier));
        auto* animer = principale.findChild<QPushButton*>(QStringLiteral("BoutonAnimer"));
        ASSERT_NE(animer, nullptr);
        EXPECT_FALSE(animer->isEnabled());
        QTest::mouseClick(animer, Qt::LeftButton);
        animer->click();
        EXPECT_FALSE(ecran.isVisible());
        EXPECT_TRUE(journal.AttendreEcritures());
        EXPECT_EQ(journal.NombreSeances(QStringLiteral("")), 0);
        QTest::mouseClick(principale.findChild<QPushButton*>(QStringLiteral("BoutonFermer")),
                          Qt::LeftButton);
    });
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(app.Executer(), 0);

    EXPECT_TRUE(QFileInfo(fichier).isDir());
    QFile garde(fichier + QStringLiteral("/garde"));
    ASSERT_TRUE(garde.open(QIODevice::ReadOnly));
    EXPECT_EQ(garde.readAll(), QByteArray("à garder"));
}
