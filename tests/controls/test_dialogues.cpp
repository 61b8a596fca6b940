#include "controls/dialogues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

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
