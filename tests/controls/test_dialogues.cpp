#include "controls/dialogues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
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
