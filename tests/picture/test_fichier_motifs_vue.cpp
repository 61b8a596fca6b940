// The viewer of pattern-and-colour files: the text as it was read, and a table whose columns
// line up and whose colour codes carry swatches of their colours.
#include "controles_test.h"
#include "fenetres_test.h"
#include "picture/fichier_motifs_vue.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// The colour of the swatch of a cell (the middle of its square), or nothing without a swatch.
std::optional<QColor> Echantillon(const QTableWidgetItem* item) {
    if (item == nullptr || item->icon().isNull())
        return std::nullopt;
    const QImage carre = item->icon().pixmap(QSize(12, 12)).toImage();
    return carre.pixelColor(carre.width() / 2, carre.height() / 2);
}

QStringList Rangee(const QTableWidget& tableau, int r) {
    QStringList cellules;
    for (int c = 0; c < tableau.columnCount(); ++c) {
        const QTableWidgetItem* item = tableau.item(r, c);
        cellules << (item != nullptr ? item->text() : QString());
    }
    while (!cellules.isEmpty() && cellules.constLast().isEmpty())
        cellules.removeLast();
    return cellules;
}
} // namespace

// One row per line as the reader splits them (CR LF, lone CR, lone LF), one field per column,
// whatever the length of a font name; the colour codes after the first empty line have swatches
// of their colour (blue in the high byte), the pattern fields have none.
TEST(TForm6, TableauAligneAvecEchantillons) {
    TForm6 vue;
    const QString texte = QStringLiteral("Vistrelle1\tC\t250\t1\t0\t0\n"
                                         "Une fonte au nom très long\ta\t120\t3\t-10\t4\n"
                                         "\r"
                                         "FFFFFF\t000000\t000000\r\n"
                                         "0000FF\t00FFFF\tFF0000\n"
                                         "abc\txyz\t");
    vue.AfficherTexte(texte);
    auto* tableau = ChercherControle<QTableWidget>(vue, "StringGrid1");
    ASSERT_NE(tableau, nullptr);
    ASSERT_EQ(tableau->rowCount(), 6);

    const struct {
        QStringList cellules;
        std::vector<std::optional<QColor>> echantillons;
    } rangees[] = {
        {{"Vistrelle1", "C", "250", "1", "0", "0"}, {{}, {}, {}, {}, {}, {}}},
        {{"Une fonte au nom très long", "a", "120", "3", "-10", "4"}, {{}, {}, {}, {}, {}, {}}},
        {{"Couleurs 1, 2 et 3 : bleu, vert, rouge en base 16"}, {{}}},
        {{"FFFFFF", "000000", "000000"}, {QColor(Qt::white), QColor(Qt::black), QColor(Qt::black)}},
        {{"0000FF", "00FFFF", "FF0000"}, {QColor(Qt::red), QColor(Qt::yellow), QColor(Qt::blue)}},
        {{"abc", "xyz"}, {QColor(0xbc, 0x0a, 0x00), {}}},
    };
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        const auto& attendue = rangees[r];
        EXPECT_EQ(Rangee(*tableau, r), attendue.cellules);
        for (std::size_t c = 0; c < attendue.echantillons.size(); ++c)
            EXPECT_EQ(Echantillon(tableau->item(r, static_cast<int>(c))), attendue.echantillons[c])
                << "colonne " << c;
    }
    // The separating line spans the table.
    EXPECT_EQ(tableau->columnSpan(2, 0), tableau->columnCount());
    // Each field sits in its own column: the columns line up whatever the lengths.
    EXPECT_GE(tableau->columnCount(), 6);
    EXPECT_GT(tableau->columnWidth(0),
              tableau->fontMetrics().horizontalAdvance(QStringLiteral("Une fonte au nom")));
    // In the text below, the tab stops are past the longest field: its columns line up too.
    const auto* edition = ChercherControle<QPlainTextEdit>(vue, "RichEdit1");
    ASSERT_NE(edition, nullptr);
    EXPECT_GT(edition->tabStopDistance(),
              QFontMetricsF(edition->font())
                  .horizontalAdvance(QStringLiteral("Une fonte au nom très long")));
}

// The table follows the text: a new file read replaces it, the user's edits show in it, and a
// text without an empty line has no colour section.
TEST(TForm6, TableauSuitLeTexte) {
    TForm6 vue;
    auto* tableau = ChercherControle<QTableWidget>(vue, "StringGrid1");
    auto* texte = ChercherControle<QPlainTextEdit>(vue, "RichEdit1");
    ASSERT_NE(tableau, nullptr);
    ASSERT_NE(texte, nullptr);
    vue.AfficherTexte(QStringLiteral("\n123456\t0000FF\t000000\n"));
    ASSERT_EQ(tableau->rowCount(), 2);
    EXPECT_EQ(Echantillon(tableau->item(1, 1)), QColor(Qt::red));

    vue.AfficherTexte(QStringLiteral("Arial\ta\t10\t1\t0\t0\n"));
    ASSERT_EQ(tableau->rowCount(), 1);
    EXPECT_EQ(tableau->columnSpan(0, 0), 1);
    EXPECT_EQ(Rangee(*tableau, 0), (QStringList{"Arial", "a", "10", "1", "0", "0"}));
    EXPECT_FALSE(Echantillon(tableau->item(0, 2)).has_value());

    texte->setPlainText(QStringLiteral("123456\t0000FF\n"));
    ASSERT_EQ(tableau->rowCount(), 1);
    EXPECT_FALSE(Echantillon(tableau->item(0, 1)).has_value()); // a pattern line, no colours
    // An empty line typed before it: the line becomes a colour set, with its swatches.
    texte->moveCursor(QTextCursor::Start);
    QTest::keyClick(texte, Qt::Key_Return);
    ASSERT_EQ(tableau->rowCount(), 2);
    EXPECT_EQ(Echantillon(tableau->item(1, 1)), QColor(Qt::red));
    EXPECT_EQ(Echantillon(tableau->item(1, 0)), QColor(0x56, 0x34, 0x12));

    vue.AfficherTexte(QString());
    EXPECT_EQ(tableau->rowCount(), 0);
}

// Title and controls stay; every control says what it does, under its own name; F1 asks for
// the help; "Fermer la fenêtre" closes.
TEST(TForm6, ControlesInfobullesEtAide) {
    TForm6 vue;
    EXPECT_EQ(vue.windowTitle(),
              QStringLiteral("Fichier motifs et couleurs (en base 16, sur 3 octets)"));
    const QStringList defauts = DefautsDesControles(vue);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
    auto* texte = ChercherControle<QPlainTextEdit>(vue, "RichEdit1");
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->lineWrapMode(), QPlainTextEdit::NoWrap);

    vue.show();
    QApplication::setActiveWindow(&vue);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vue));
    QSignalSpy aide(&vue, &TForm6::aideDemandee);
    QTest::keyClick(texte, Qt::Key_F1);
    EXPECT_EQ(aide.count(), 1);
    QTest::mouseClick(ChercherControle<QPushButton>(vue, "Button1"), Qt::LeftButton);
    EXPECT_FALSE(vue.isVisible());
}
