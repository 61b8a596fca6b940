// The screen's calibration in device pixels: the size the screen reports and the bar matched
// against a card count the screen's own pixels, on a scaled desktop too. Run under
// QT_SCALE_FACTOR 1, 2 and 1,25 (see tests/CMakeLists.txt).
#include "core/mesures/mesures.h"
#include "core/reglages/reglages.h"
#include "dialogues_factices.h"
#include "picture/dialogue_calibration.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The black pixels of row y.
int CompterNoirs(const QImage& image, int y) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += (image.pixel(x, y) & 0xffffff) == 0;
    return n;
}
} // namespace

TEST(CalibrationPixels, LaTailleAnnonceeCompteLesPixelsDeLEcran) {
    QWidget fenetre;
    fenetre.show();
    const QScreen* ecran = fenetre.screen();
    ASSERT_NE(ecran, nullptr);
    const int appareil = int(std::lround(ecran->geometry().width() * ecran->devicePixelRatio()));
    EXPECT_DOUBLE_EQ(PixelsParMmAnnonces(&fenetre),
                     PixelsParMmDeTaille(appareil, ecran->physicalSize().width()))
        << "ratio " << ecran->devicePixelRatio();
}

// 4 px/mm: the card's bar is 342 device pixels long (85,60 mm), and one pixel longer after →.
TEST(CalibrationPixels, LaBarreMesureSesPixelsALEcran) {
    ReglagesMesures mesures;
    mesures.pixelsParMm = 4.0;
    DialoguesFactices dialogues;
    DialogueCalibration dialogue(mesures, {}, dialogues);
    dialogue.show();
    auto* barre = dialogue.findChild<QFrame*>(QStringLiteral("BarreEtalon"));
    ASSERT_NE(barre, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
    const qreal ratio = barre->devicePixelRatioF();
    for (const int attendu : {342, 343}) {
        const QImage image = barre->grab().toImage();
        EXPECT_EQ(CompterNoirs(image, image.height() / 2), attendu) << "ratio " << ratio;
        barre->setFocus();
        QTest::keyClick(barre, Qt::Key_Right);
        QCoreApplication::processEvents();
    }
}
