/*
 * Checks two small windows of the picture part, the quick help and the about box, by building each
 * one and finding its controls by object name. The help is tested twice: once for its layout, the
 * order of its topics and its refusal of typed keys, and once against the bytes of the resource it
 * shows. Each test builds its own window, so no state passes between them.
 */
#include "picture/a_propos_images.h"
#include "picture/aide_images.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(TForm5, AideEnLectureSeuleDansLOrdreDesSujets) {
    TForm5 aide;
    EXPECT_TRUE(aide.windowTitle().startsWith(QStringLiteral("  Aide rapide.")));
    EXPECT_EQ(aide.size(), QSize(697, 526));
    aide.show();

    auto* texte = aide.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    auto* bande = aide.findChild<QWidget*>(QStringLiteral("Panel1"));
    ASSERT_NE(texte, nullptr);
    ASSERT_NE(bande, nullptr);
    EXPECT_LT(bande->x(), texte->x());
    EXPECT_LE(bande->width(), 16);
    EXPECT_EQ(texte->font().pointSize(), 12);
    EXPECT_EQ(texte->font().styleHint(), QFont::SansSerif);

    const QString contenu = texte->toPlainText();
    EXPECT_TRUE(contenu.startsWith(QStringLiteral("Aide rapide.\n")));
    // One mark per topic, in the order the user meets them.
    const char* const sujets[] = {
        "fontes spéciales",    "travail de la vue",        "bitmap ou Jpeg",
        "Charger motifs et",   "menu \"Paramètres\"",      "cible de centrage",
        "exemple.jop",         "Retour en arrière",        "Choisir la fonte",
        "800 images",          "bordure noire ou blanche", "remettre à zéro",
        "1/4 pour le Full HD",
    };
    // Starting at -1 makes the first search begin at index 0.
    qsizetype position = -1;
    for (const char* sujet : sujets) {
        // Each search starts just after the last topic found, so a topic that stands only earlier
        // in the text gives -1 and fails like a missing one.
        const qsizetype trouve = contenu.indexOf(QString::fromUtf8(sujet), position + 1);
        EXPECT_GT(trouve, position) << sujet;
        // A topic not found gives -1; the maximum keeps the last good position, so the topics
        // after it are still checked in order.
        position = std::max(position, trouve);
    }

    texte->setFocus();
    QTest::keyClicks(texte, QStringLiteral("xyz"));
    EXPECT_EQ(texte->toPlainText(), contenu);
}

// The help is the compiled-in text file, shown byte for byte; without it the window would open
// on an empty field.
TEST(TForm5, TexteAfficheEstCeluiDuFichierDAide) {
    TForm5 aide;
    QFile fichier(QStringLiteral(":/vistrelle/aide/aide_images.txt"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    EXPECT_GT(octets.size(), 1000);
    // The text field gives its line ends back as a line feed alone, so a carriage return in the
    // file would break the byte comparison below.
    EXPECT_FALSE(octets.contains('\r'));
    auto* texte = aide.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->toPlainText().toUtf8(), octets);
    EXPECT_TRUE(texte->toPlainText().endsWith(QStringLiteral("travail de la vue.\n\n\n")));
}

TEST(TAboutBox, VersionEtFermetureParOK) {
    TAboutBox boite;
    EXPECT_EQ(boite.windowTitle(), QStringLiteral("A propos"));
    EXPECT_EQ(boite.size(), QSize(298, 213));
    auto* version = boite.findChild<QLabel*>(QStringLiteral("Version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Version 3.4.0"));

    // The icon comes from the program's resources; without them the place stays empty.
    auto* icone = boite.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    ASSERT_NE(icone, nullptr);
    if (QFile::exists(QStringLiteral(":/vistrelle/icone.png")))
        EXPECT_EQ(icone->pixmap().size(), QSize(32, 32));
    else
        EXPECT_TRUE(icone->pixmap().isNull());

    // open() returns at once, where exec() would block here before the click.
    boite.open();
    QTest::mouseClick(boite.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    EXPECT_FALSE(boite.isVisible());
    // Cancelling would hide the box too; the result tells OK from that.
    EXPECT_EQ(boite.result(), QDialog::Accepted);
}
