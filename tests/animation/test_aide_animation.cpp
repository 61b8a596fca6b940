#include "animation/a_propos_animation.h"
#include "animation/aide_animation.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(TForm8, TexteDAideModifiableNonEnregistre) {
    TForm8 aide;
    EXPECT_EQ(aide.size(), QSize(522, 482));
    auto* texte = aide.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(texte, nullptr);
    EXPECT_FALSE(texte->isReadOnly());
    const QStringList lignes = texte->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lignes.size(), 26);
    EXPECT_EQ(lignes[6], QString(75, QLatin1Char('*')));
    EXPECT_EQ(lignes[12], QStringLiteral(" p : Retour à la fenêtre des paramètres"));
    // The scaling keys work on the keypad and on the main row; the help says both.
    for (int i : {13, 14}) {
        EXPECT_TRUE(lignes[i].contains(QStringLiteral("pavé numérique"))) << i;
        EXPECT_TRUE(lignes[i].contains(QStringLiteral("rangée du haut"))) << i;
    }
    EXPECT_TRUE(lignes[13].startsWith(QStringLiteral(" + ou = : agrandissement")));
    EXPECT_TRUE(lignes[14].startsWith(QStringLiteral(" - : réduction")));
    EXPECT_EQ(lignes[25], QStringLiteral(" "));

    // Every line can be read without scrolling sideways: long lines wrap at the field's width.
    aide.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&aide));
    EXPECT_EQ(texte->horizontalScrollBar()->maximum(), 0);
    const QFontMetrics mesure(texte->font());
    EXPECT_GT(mesure.horizontalAdvance(lignes[0]), texte->viewport()->width());
    EXPECT_GT(texte->document()->lineCount(), 26); // the first line takes more than one row
}

// The help is the compiled-in text file, shown byte for byte; without it the window would open
// on an empty field.
TEST(TForm8, TexteAfficheEstCeluiDuFichierDAide) {
    TForm8 aide;
    QFile fichier(QStringLiteral(":/vistrelle/aide/aide_animation.txt"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    EXPECT_GT(octets.size(), 500);
    EXPECT_FALSE(octets.contains('\r'));
    auto* texte = aide.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->toPlainText().toUtf8(), octets);
}

TEST(TAboutBox2, MiseEnPageEtOK) {
    TAboutBox2 boite;
    EXPECT_EQ(boite.size(), QSize(298, 213));
    auto* icone = boite.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    ASSERT_NE(icone, nullptr);
    EXPECT_EQ(icone->pixmap().size(), QSize(64, 64)); // the program's own icon, compiled in
    EXPECT_EQ(boite.findChild<QLabel*>(QStringLiteral("Version"))->text(),
              QStringLiteral("Version 1.7.5"));
    EXPECT_EQ(boite.findChild<QLabel*>(QStringLiteral("ProductName"))->text(),
              QStringLiteral("Réalisation d'images de Vistrelle, animation à la souris, ou au "
                             "clavier."));
    auto* ok = boite.findChild<QPushButton*>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
    EXPECT_EQ(boite.exec(), QDialog::Accepted);
}
