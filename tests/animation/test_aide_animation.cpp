#include "animation/a_propos_animation.h"
#include "animation/aide_animation.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

TEST(TForm8, TexteDAideModifiableNonEnregistre) {
    TForm8 aide;
    EXPECT_EQ(aide.size(), QSize(522, 482));
    auto* texte = aide.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(texte, nullptr);
    EXPECT_FALSE(texte->isReadOnly());
    const QStringList lignes = texte->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GT(lignes.size(), 20);
    EXPECT_TRUE(lignes.contains(QString(75, QLatin1Char('*'))));
    // One line per key of the animation screen, each saying what it does.
    const struct {
        const char* debut;
        const char* dit;
    } touches[] = {
        {" p : Retour à la fenêtre des paramètres", "reste ouverte"},
        {" Échap : ", "retour à la fenêtre des paramètres"},
        {" + ou = : agrandissement", "sélectionnée"},
        {" - : réduction", "sélectionnée"},
        {" c : ", "seul le clavier"},
        {" b : ", "sans ses boutons"},
        {" s : ", "souris complète"},
        {" Tab : ", "image mobile suivante"},
    };
    for (const auto& t : touches) {
        const QString debut = QString::fromUtf8(t.debut);
        SCOPED_TRACE(debut.toStdString());
        const auto ligne = std::find_if(lignes.begin(), lignes.end(),
                                        [&](const QString& l) { return l.startsWith(debut); });
        ASSERT_NE(ligne, lignes.end());
        EXPECT_TRUE(ligne->contains(QString::fromUtf8(t.dit)));
    }
    // The scaling keys work on the keypad and on the main row; the help says both.
    for (const QString& l : lignes)
        if (l.startsWith(QStringLiteral(" + ou = :")) || l.startsWith(QStringLiteral(" - :"))) {
            EXPECT_TRUE(l.contains(QStringLiteral("pavé numérique"))) << l.toStdString();
            EXPECT_TRUE(l.contains(QStringLiteral("rangée du haut"))) << l.toStdString();
        }
    EXPECT_EQ(lignes.last(), QStringLiteral(" "));

    // It says what the program offers and where things are, and points to nothing that is not
    // shipped (no "Help" folder of Word files).
    const QString tout = texte->toPlainText();
    for (const char* mot : {"liste des élèves", "quatre images", "Progrès de l'élève", "Exporter",
                            "journal des séances", "Parameters", "Pictures", "Un contacteur",
                            "Deux contacteurs", "Défilement automatique", "Regard",
                            "Réglages d'accès", "Écran verrouillé", "Ctrl + Maj + Q"})
        EXPECT_TRUE(tout.contains(QString::fromUtf8(mot))) << mot;
    for (const char* mot : {"Help", "Word"})
        EXPECT_FALSE(tout.contains(QString::fromUtf8(mot))) << mot;

    // Every line can be read without scrolling sideways: long lines wrap at the field's width.
    aide.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&aide));
    EXPECT_EQ(texte->horizontalScrollBar()->maximum(), 0);
    const QFontMetrics mesure(texte->font());
    EXPECT_GT(mesure.horizontalAdvance(lignes[0]), texte->viewport()->width());
    EXPECT_GT(texte->document()->lineCount(), lignes.size()); // the first line takes two rows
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

// A newcomer reads the first steps right after the opening paragraph, with the labels the main
// window shows; and no sentence is cut by a line break, which the field would show as a short
// line in mid-sentence (the field wraps long lines itself).
TEST(TForm8, PremiersPasEtPhrasesEntieres) {
    const QString texte =
        FenetreAide::LireTexteAide(QStringLiteral(":/vistrelle/aide/aide_animation.txt"));
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    ASSERT_GT(lignes.size(), 3);
    EXPECT_EQ(lignes[2], QStringLiteral("Premiers pas :"));
    for (const char* pas :
         {" 1. Ajoutez un élève : tapez son nom", "« Nom de l'élève »", "Entrée",
          "« Mettre en mouvement les images de l'élève »", "« X  Fermer la session »"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(pas))) << pas;
    EXPECT_LT(texte.indexOf(QStringLiteral("Premiers pas")),
              texte.indexOf(QStringLiteral("Dans la fenêtre des paramètres")));

    // A line that goes on a sentence starts with a small letter; a key's line ("c : ...") is
    // a line of its own.
    static const QRegularExpression suite(QStringLiteral("^\\s*\\p{Ll}"));
    static const QRegularExpression touche(QStringLiteral("^\\s*\\S+ : "));
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        if (lignes[i - 1].trimmed().isEmpty() || !suite.match(lignes[i]).hasMatch())
            continue;
        EXPECT_TRUE(touche.match(lignes[i]).hasMatch()) << lignes[i - 1].toStdString() << "\n"
                                                        << lignes[i].toStdString();
    }
}
