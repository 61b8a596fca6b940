/*
 * Drives a pair of arrows tied to a text field and checks the number that the field ends up with.
 * A step starts from the field's text, brought into the range first, and stops at the bounds
 * instead of wrapping round. The steps come from clicks on the arrows or from Up and Down keys
 * sent to the field, and the second test also checks the signals that they raise.
 */
#include "controls/edit_entier.h"
#include "controls/updown.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
enum class Geste { Haut, Bas, ToucheHaut, ToucheBas };

// Keys are sent to the field, not to the arrows, so they have an effect only if the arrows act on
// the key presses of their associated field.
void faire(TUpDown& fleches, QLineEdit& champ, Geste g) {
    switch (g) {
    case Geste::Haut:
        QTest::mouseClick(fleches.BoutonHaut(), Qt::LeftButton);
        break;
    case Geste::Bas:
        QTest::mouseClick(fleches.BoutonBas(), Qt::LeftButton);
        break;
    case Geste::ToucheHaut:
        QTest::keyClick(&champ, Qt::Key_Up);
        break;
    case Geste::ToucheBas:
        QTest::keyClick(&champ, Qt::Key_Down);
        break;
    }
}
} // namespace

TEST(UpDown, PasDansLesBornesSansBoucler) {
    struct Cas {
        const char* nom;
        int min, max, pas;
        bool touches;
        const char* texte;
        Geste geste;
        const char* attendu;
    };
    // Clamping happens before and after the step: 5000 is first brought to 2000, then 2 is taken
    // off, giving 1998; 1999 + 2 = 2001 is cut to 2000. With min above max, a step leaves the text
    // alone.
    const Cas cas[] = {
        {"monte", -2000, 2000, 2, true, "0", Geste::Haut, "2"},
        {"descend", -2000, 2000, 2, true, "0", Geste::Bas, "-2"},
        {"arrete au maximum", -2000, 2000, 2, true, "1999", Geste::Haut, "2000"},
        {"ne boucle pas en haut", -2000, 2000, 2, true, "2000", Geste::Haut, "2000"},
        {"ne boucle pas en bas", -2000, 2000, 2, true, "-2000", Geste::Bas, "-2000"},
        {"texte hors bornes", -2000, 2000, 2, true, "5000", Geste::Bas, "1998"},
        {"texte non numerique", 1, 250, 1, true, "abc", Geste::Haut, "8"},
        {"touche haut", -2000, 2000, 2, true, "4", Geste::ToucheHaut, "6"},
        {"touche bas", -2000, 2000, 2, true, "4", Geste::ToucheBas, "2"},
        {"touches coupees", -2000, 2000, 2, false, "4", Geste::ToucheHaut, "4"},
        {"plage vide", 1, 0, 1, true, "1", Geste::Haut, "1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QLineEdit champ;
        TUpDown fleches;
        fleches.setMin(c.min);
        fleches.setMax(c.max);
        fleches.setIncrement(c.pas);
        fleches.setAssociate(&champ);
        // Gives the position a known value before the text is overwritten. "abc" cannot be read as
        // a number, so the step starts from this 7 and gives 8.
        fleches.setPosition(7);
        fleches.setArrowKeys(c.touches);
        champ.setText(QString::fromLatin1(c.texte));
        faire(fleches, champ, c.geste);
        EXPECT_EQ(champ.text(), QString::fromLatin1(c.attendu));
    }
}

TEST(UpDown, FlechesHorizontalesEtChampEntier) {
    QWidget fenetre;
    auto* champ = new TEditN(&fenetre);
    auto* fleches = new TUpDown(&fenetre);
    fleches->setMin(-2000);
    fleches->setMax(2000);
    fleches->setIncrement(2);
    fleches->setOrientation(Qt::Horizontal);
    fleches->setArrowKeys(false);
    fleches->setAssociate(champ);
    fleches->move(0, 40);
    fenetre.show();
    // Laid out horizontally, the arrow that increases is on the right.
    EXPECT_GT(fleches->BoutonHaut()->x(), fleches->BoutonBas()->x());

    int agir = 0;
    int relaches = 0;
    // Connected after the setup, so the counters see just the three clicks: 0 to 2, 2 to 4, then
    // back to 2.
    QObject::connect(champ, &TCustomEditEntier::OnDoitAgir, [&] { ++agir; });
    QObject::connect(fleches, &TUpDown::OnMouseUp, [&] { ++relaches; });
    QTest::mouseClick(fleches->BoutonHaut(), Qt::LeftButton);
    QTest::mouseClick(fleches->BoutonHaut(), Qt::LeftButton);
    QTest::mouseClick(fleches->BoutonBas(), Qt::LeftButton);
    EXPECT_EQ(champ->NombreEntier(), 2);
    EXPECT_EQ(fleches->Position(), 2);
    EXPECT_EQ(agir, 3); // each step is a change of the field, as typing would be
    EXPECT_EQ(relaches, 3);

    // A typed value is where the next step starts from.
    champ->setText(QStringLiteral("2500"));
    // The position follows the text without waiting for a step, and is held to the maximum even
    // when the typed number is beyond it.
    EXPECT_EQ(fleches->Position(), 2000);
    champ->setText(QStringLiteral("41"));
    EXPECT_EQ(fleches->Position(), 41);
    QTest::mouseClick(fleches->BoutonBas(), Qt::LeftButton);
    // The step is taken from 41 as typed, without aligning to a multiple of the increment.
    EXPECT_EQ(champ->text(), QStringLiteral("39"));
}
