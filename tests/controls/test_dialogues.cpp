#include "controls/dialogues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Every message box carries the application title it was given, not the name of the program
// file ("vistrelle") that Qt would use by itself, and the icon and buttons of its kind.
TEST(DialoguesQt, BoitesDeMessageTitreesDuTitreDeLApplication) {
    DialoguesQt dialogues(QStringLiteral("Vistrelle"));
    ASSERT_NE(QApplication::applicationDisplayName(), QStringLiteral("Vistrelle"));
    const struct {
        QMessageBox::Icon icone;
        QMessageBox::StandardButtons boutons;
    } cas[] = {
        {QMessageBox::Information, QMessageBox::Ok},
        {QMessageBox::Warning, QMessageBox::Ok},
        {QMessageBox::Critical, QMessageBox::Ok},
        {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.icone);
        const auto boite =
            dialogues.BoiteMessage(nullptr, c.icone, QStringLiteral("Un texte"), c.boutons);
        EXPECT_EQ(boite->windowTitle(), QStringLiteral("Vistrelle"));
        EXPECT_EQ(boite->icon(), c.icone);
        EXPECT_EQ(boite->text(), QStringLiteral("Un texte"));
        EXPECT_EQ(boite->standardButtons(), c.boutons);
    }
    const auto question = dialogues.BoiteMessage(nullptr, QMessageBox::Question, QString(),
                                                 QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(static_cast<QAbstractButton*>(question->defaultButton()),
              question->button(QMessageBox::Yes));
}

// Enter presses the default button of a question: Yes, or No for a question that asks it.
TEST(DialoguesQt, EntreeRepondLeBoutonParDefaut) {
    DialoguesQt dialogues(QStringLiteral("Vistrelle"));
    const struct {
        Dialogues::ReponseParDefaut defaut;
        bool reponse;
    } cas[] = {{Dialogues::ReponseParDefaut::Oui, true}, {Dialogues::ReponseParDefaut::Non, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.reponse);
        bool vue = false;
        QTimer::singleShot(0, [&vue] {
            QWidget* boite = QApplication::activeModalWidget();
            ASSERT_NE(boite, nullptr);
            vue = true;
            QTest::keyClick(boite, Qt::Key_Return);
        });
        EXPECT_EQ(dialogues.Question(nullptr, QStringLiteral("Retirer ?"), c.defaut), c.reponse);
        EXPECT_TRUE(vue);
    }
}

// The folder choice is a real folder picker: titled as asked, opened on the initial folder,
// showing folders; accepting gives the folder, cancelling an empty text.
TEST(DialoguesQt, ChoixDeDossier) {
    DialoguesQt dialogues(QStringLiteral("Vistrelle"));
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    ASSERT_TRUE(QDir(racine.path()).mkdir(QStringLiteral("mes images")));
    const QString initial = QDir(racine.path()).filePath(QStringLiteral("mes images"));
    for (const bool accepter : {true, false}) {
        SCOPED_TRACE(accepter);
        bool vu = false;
        QTimer::singleShot(0, [&vu, &initial, accepter] {
            auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogue, nullptr);
            vu = true;
            EXPECT_EQ(dialogue->windowTitle(), QStringLiteral("Choisir un dossier"));
            EXPECT_EQ(dialogue->fileMode(), QFileDialog::Directory);
            EXPECT_TRUE(dialogue->testOption(QFileDialog::ShowDirsOnly));
            EXPECT_EQ(QDir(dialogue->directory()).canonicalPath(), QDir(initial).canonicalPath());
            if (accepter)
                static_cast<QDialog*>(dialogue)->accept();
            else
                dialogue->reject();
        });
        const QString choisi =
            dialogues.ChoisirDossier(nullptr, QStringLiteral("Choisir un dossier"), initial);
        EXPECT_TRUE(vu);
        if (accepter)
            EXPECT_EQ(QDir(choisi).canonicalPath(), QDir(initial).canonicalPath());
        else
            EXPECT_TRUE(choisi.isEmpty());
    }
}
