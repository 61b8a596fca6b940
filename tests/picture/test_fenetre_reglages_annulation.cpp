// Escape in the settings window: the values the showing started from come back.
#include "core/dessin/description_dessin.h"
#include "core/reglages/reglages.h"
#include "reglages_test.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Escape cancels what the showing did: typed fields, a size preset (and the drawing values it
// wrote), the previous session, a folder chosen; the window closes without reading its fields,
// the drawing window's values written back only when something rewrote them. The next showing
// shows the values kept.
TEST(TForm3, EchapRemetLesReglagesDAvant) {
    const std::function<void(Banc&)> actions[] = {
        [](Banc& b) {
            b.edit("Edit2")->setText(QStringLiteral("Couleurs"));
            b.edit("Edit4")->setText(QStringLiteral("1000"));
            b.typeImage()->setItemIndex(0);
        },
        [](Banc& b) { b.cliquer("Button6"); },
        [](Banc& b) {
            b.reglages.SessionPrecedente.LargeurEcran = 1920;
            b.reglages.SessionPrecedente.NomVif = QStringLiteral("B");
            b.cliquer("Button3");
        },
        [](Banc& b) {
            b.dialogues.reponsesDossier.push_back(QStringLiteral("/ailleurs"));
            b.cliquer("Button1");
            (void)b.dialogues.prendreMessages();
        },
    };
    int rang = 0;
    for (const auto& agir : actions) {
        SCOPED_TRACE(rang++);
        Banc banc;
        banc.fenetre.hide();
        banc.reglages.qualiteJpeg = 40;
        banc.reglages.NomVif = QStringLiteral("Vif");
        banc.reglages.CheminDesFichiers = QStringLiteral("/images/");
        banc.description.LargeurEcran = 640;
        banc.description.nombreDeTraces = 4;
        banc.fenetre.open();
        const Reglages avant = banc.reglages;
        const DescriptionDessin descriptionAvant = banc.description;

        agir(banc);
        const bool champsEcrits =
            !banc.dessin.champsAppliques.empty() || banc.dessin.initialisations > 0;
        banc.reglages.mesures.distanceCm = 80; // as the calibration dialog confirms it
        QTest::keyClick(banc.edit("Edit2"), Qt::Key_Escape);

        EXPECT_FALSE(banc.fenetre.isVisible());
        EXPECT_EQ(banc.fenetre.result(), QDialog::Rejected);
        EXPECT_EQ(banc.reglages.NomVif, avant.NomVif);
        EXPECT_EQ(banc.reglages.ImageBitmap, avant.ImageBitmap);
        EXPECT_EQ(banc.reglages.qualiteJpeg, 40);
        EXPECT_EQ(banc.reglages.CheminDesFichiers, QStringLiteral("/images/"));
        EXPECT_EQ(banc.reglages.mesures.distanceCm, 80.0) << "the calibration stays";
        EXPECT_TRUE(banc.description == descriptionAvant);
        EXPECT_EQ(banc.dessin.lectures, 0);
        EXPECT_EQ(banc.dessin.prefixesAffiches, 1);
        if (champsEcrits) {
            ASSERT_FALSE(banc.dessin.champsAppliques.empty());
            const ChampsDessin& remis = banc.dessin.champsAppliques.back();
            EXPECT_EQ(remis.qualiteJpeg, 40);
            EXPECT_EQ(remis.nombreDeTraces, 4);
        } else {
            EXPECT_TRUE(banc.dessin.champsAppliques.empty());
        }
        banc.fenetre.open();
        EXPECT_EQ(banc.edit("Edit2")->text(), QStringLiteral("Vif"));
        EXPECT_EQ(banc.edit("Edit4")->text(), QStringLiteral("640"));
    }
}
