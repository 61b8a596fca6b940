/*
 * Checks that a radio group's index, its buttons and its signals agree after a change by program,
 * by mouse, by replaced items or by keyboard focus. The tests that count signals make the starting
 * selection first and attach the counter afterwards, so that setup is left out of the counts. A
 * click is expected when another item becomes selected, and none when the selection stays, is
 * cleared or is carried over to new items.
 */
#include "controls/radio_group.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
const QStringList fonds = {QStringLiteral("Fond 1"), QStringLiteral("Bleu"), QStringLiteral("Vert"),
                           QStringLiteral("Rouge")};

// The slots capture this, so a counter must stay at its address and the group must emit nothing
// once the counter is gone. Each test declares it after the group, which destroys it first.
struct Compteur {
    int clics = 0;
    int sorties = 0;
    std::vector<int> indexVus;

    explicit Compteur(TRadioGroup& groupe) {
        QObject::connect(&groupe, &TRadioGroup::OnClick, [this](TRadioGroup* g) {
            ++clics;
            indexVus.push_back(g->ItemIndex());
        });
        QObject::connect(&groupe, &TRadioGroup::OnExit, [this](TRadioGroup*) { ++sorties; });
    }
};
} // namespace

TEST(RadioGroup, SelectionParLeProgramme) {
    struct Cas {
        const char* nom;
        int depart;
        int demande;
        int obtenu;
        int clics;
    };
    // Requests are clamped to -1..3 for the four items: 9 becomes 3 and clicks once, while -5
    // becomes -1, which clears the selection without a click.
    const Cas cas[] = {
        {"autre item", 0, 2, 2, 1},    {"meme item", 2, 2, 2, 0},
        {"aucun item", 2, -1, -1, 0},  {"au-dela du dernier", 0, 9, 3, 1},
        {"depuis aucun", -1, 1, 1, 1}, {"sous -1", 1, -5, -1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TRadioGroup groupe(QStringLiteral(" Couleur de fond "), fonds, 4);
        groupe.setItemIndex(c.depart);
        Compteur compteur(groupe);
        groupe.setItemIndex(c.demande);
        EXPECT_EQ(groupe.ItemIndex(), c.obtenu);
        EXPECT_EQ(compteur.clics, c.clics);
        // When obtenu is -1 no i matches, so the loop then requires all four buttons to be
        // unchecked.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(groupe.Bouton(i)->isChecked(), i == c.obtenu) << i;
    }
}

TEST(RadioGroup, ClicDeLUtilisateur) {
    TRadioGroup groupe(QStringLiteral(" Plume "),
                       {QStringLiteral("Noir"), QStringLiteral("Blanc")});
    groupe.setItemIndex(0);
    groupe.show();
    Compteur compteur(groupe);

    QTest::mouseClick(groupe.Bouton(1), Qt::LeftButton);
    EXPECT_EQ(groupe.ItemIndex(), 1);
    // The index is read inside the slot, so this also proves that ItemIndex() already holds the
    // new value when OnClick is emitted.
    EXPECT_EQ(compteur.indexVus, std::vector<int>{1});

    QTest::mouseClick(groupe.Bouton(1), Qt::LeftButton); // already selected
    EXPECT_EQ(compteur.clics, 1);
}

TEST(RadioGroup, RemplacerLesItemsNeCliquePas) {
    TRadioGroup groupe(QStringLiteral(" Préfixe du nom du fichier "),
                       {QStringLiteral("NetB"), QStringLiteral("Vif"), QStringLiteral("Pastel")});
    groupe.setItemIndex(2);
    Compteur compteur(groupe);

    // Same number of items: the selection is kept by position, not by caption, so index 2 now
    // means "C".
    groupe.setItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    EXPECT_EQ(groupe.ItemIndex(), 2);
    EXPECT_TRUE(groupe.Bouton(2)->isChecked());
    EXPECT_EQ(groupe.Bouton(0)->text(), QStringLiteral("A"));

    // Index 2 no longer exists with two items, so the selection falls back to the last one, 1,
    // still without a click.
    groupe.setItems({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(groupe.ItemIndex(), 1);
    EXPECT_TRUE(groupe.Bouton(1)->isChecked());

    // Emptied then refilled, the group has no selection; choosing one then clicks.
    groupe.setItems({});
    groupe.setItems({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    EXPECT_EQ(groupe.ItemIndex(), -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(groupe.Bouton(i)->isChecked());
    EXPECT_EQ(compteur.clics, 0);
    groupe.setItemIndex(0);
    EXPECT_EQ(compteur.clics, 1);

    groupe.setItem(1, QStringLiteral("Vert"));
    EXPECT_EQ(groupe.Items().at(1), QStringLiteral("Vert"));
    EXPECT_EQ(groupe.Bouton(1)->text(), QStringLiteral("Vert"));
    EXPECT_EQ(groupe.ItemIndex(), 0);
    EXPECT_EQ(compteur.clics, 1);
}

TEST(RadioGroup, ColonnesRempliesDeHautEnBas) {
    TRadioGroup groupe(QStringLiteral(" Type "),
                       {"Rayures verticales", "Rayures horizontales", "Carrés", "Rectangles",
                        "Cercles", "Ellipses", "Losanges", "Triangles"},
                       2);
    groupe.resize(400, 200);
    groupe.show();
    // Lets the pending resize and layout events run, since the positions read below are those the
    // layout assigns.
    QApplication::processEvents();
    // Items 0..3 in the first column, 4..7 in the second.
    EXPECT_EQ(groupe.Bouton(3)->x(), groupe.Bouton(0)->x());
    EXPECT_GT(groupe.Bouton(3)->y(), groupe.Bouton(2)->y());
    EXPECT_GT(groupe.Bouton(4)->x(), groupe.Bouton(3)->x());
    EXPECT_EQ(groupe.Bouton(4)->y(), groupe.Bouton(0)->y());
}

TEST(RadioGroup, SortieDuFocus) {
    QWidget fenetre;
    auto* groupe =
        new TRadioGroup(QStringLiteral(" Type de dessin "),
                        {QStringLiteral("Tracés"), QStringLiteral("Motifs")}, 1, &fenetre);
    auto* autre = new QLineEdit(&fenetre);
    auto* disposition = new QVBoxLayout(&fenetre);
    disposition->addWidget(groupe);
    disposition->addWidget(autre);
    groupe->setItemIndex(0);
    fenetre.show();
    // Qt gives a widget keyboard focus only in the active window, so the test stops at the
    // assertion below if activation fails.
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    Compteur compteur(*groupe);

    groupe->Bouton(0)->setFocus(Qt::TabFocusReason);
    groupe->Bouton(1)->setFocus(Qt::TabFocusReason); // inside the group
    EXPECT_EQ(compteur.sorties, 0);
    // Focus now goes to a widget outside the group, which counts as one exit; the move between the
    // two buttons did not.
    autre->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(compteur.sorties, 1);
}
