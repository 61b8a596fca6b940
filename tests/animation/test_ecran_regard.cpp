// The animation screen driven by gaze on a clock the test moves, its timer fired as the event
// loop would fire it: the dwell ring as the pupil sees it with a perfectly still pointer, the
// stillness radius of the pupil's settings, and the targets "+" and "−" of the held picture.
#include "ecran_test.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// Counts the paints of the screen: what the pupil sees changes only at a paint.
class CompteurPeintures : public QObject {
public:
    int peintures = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++peintures;
        return false;
    }
};

struct Poste : PosteEcran {
    QTimer* minuterie = nullptr;
    qint64 echeance = 0; // when the screen's single-shot timer fires, on the test's clock

    // Picture 3 (40 x 30) stands at (140, 80), in the middle of the 330 x 212 surface.
    explicit Poste(int rayon = AccesRegard::rayonParDefaut) {
        sprites[3].rectCible = RectangleEn(140, 80, 0, 0);
        ReglagesAcces acces;
        acces.mode = ModeAcces::regard;
        acces.fixationMs = 1500;
        acces.rayonPx = rayon;
        ecran->Demarrer(2, QStringLiteral("Ana"), acces);
        RamenerATailleDeConception();
        minuterie = ecran->findChild<QTimer*>(QStringLiteral("MinuterieAcces"));
        QCoreApplication::processEvents();
    }
    void NoterEcheance() { echeance = horloge.ms + minuterie->interval(); }
    void Pointer(QPoint p) {
        QTest::mouseMove(ecran.get(), p);
        NoterEcheance();
    }
    // The clock moves on by ms; the timer fires if it was due by then.
    void Avancer(qint64 ms) {
        horloge.Avancer(ms);
        if (minuterie->isActive() && horloge.ms >= echeance) {
            ecran->TicAcces();
            NoterEcheance();
        }
    }
    QRect Rectangle(int s) const {
        const Rectangle32& r = sprites[static_cast<size_t>(s)].rectCible;
        return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }
};

// The pixels of the dwell ring's yellow arc in a view of the screen: yellow ones, within 40 px
// of c, that the composed frame does not have.
int PixelsArc(const QImage& vue, const QImage& composition, QPoint c) {
    int n = 0;
    for (int y = std::max(0, c.y() - 40); y < std::min(vue.height(), c.y() + 40); ++y)
        for (int x = std::max(0, c.x() - 40); x < std::min(vue.width(), c.x() + 40); ++x) {
            const QColor v = vue.pixelColor(x, y);
            if (v.red() > 200 && v.green() > 170 && v.blue() < 90 &&
                vue.pixel(x, y) != composition.pixel(x, y))
                ++n;
        }
    return n;
}
} // namespace

// An eye-tracker holds the pointer perfectly still: no mouse event comes after the first. The
// ring must still grow on screen at every step of 100 ms, and no timer runs once nothing
// waits.
TEST(EcranRegard, LAnneauSeRemplitSousUnPointeurImmobile) {
    Poste poste;
    CompteurPeintures compteur;
    poste.ecran->installEventFilter(&compteur);
    const QPoint c(160, 95); // the middle of picture 3
    poste.Pointer(c);
    QCoreApplication::processEvents();
    int arc = PixelsArc(poste.ecran->grab().toImage(), poste.ecran->animation().composition(), c);
    int croissances = 0;
    for (int pas = 1; pas < 15; ++pas) {
        compteur.peintures = 0;
        poste.Avancer(100);
        QCoreApplication::processEvents();
        // Without a paint, the screen still shows the previous frame.
        if (compteur.peintures == 0)
            continue;
        const int vu =
            PixelsArc(poste.ecran->grab().toImage(), poste.ecran->animation().composition(), c);
        croissances += vu > arc;
        arc = vu;
    }
    EXPECT_GE(croissances, 10);
    EXPECT_GT(arc, 200);
    poste.Avancer(100);
    EXPECT_EQ(poste.ecran->regard().tenue(), 3);
    // Taken: no dwell waits until the pointer moves on, and no timer runs.
    EXPECT_FALSE(poste.minuterie->isActive());
}

// A pupil's tremor of 15 px about the point looked at: a stillness radius of 30 px sees a
// rest and takes the picture, one of 10 px sees none.
TEST(EcranRegard, LeRayonDesReglagesToléreLeTremblement) {
    for (const auto& [rayon, prise] : {std::pair{30, true}, std::pair{10, false}}) {
        SCOPED_TRACE(rayon);
        Poste poste(rayon);
        const QPoint c(160, 95);
        const QPoint tremblement[] = {{15, 0}, {0, 15}, {-15, 0}, {0, -15}};
        poste.Pointer(c);
        for (int k = 0; k < 40; ++k) {
            poste.Avancer(50);
            poste.Pointer(c + tremblement[k % 4]);
        }
        EXPECT_EQ(poste.ecran->regard().tenue() == 3, prise);
        EXPECT_EQ(poste.ecran->animation().compteurs().selections, prise ? 1 : 0);
    }
}

TEST(EcranRegard, LesCiblesAgrandissentEtReduisentLImageTenue) {
    Poste poste;
    const auto cibles = [&poste] {
        return poste.ecran->regard().cibles().value();
    };
    poste.Pointer({160, 95});
    EXPECT_FALSE(poste.ecran->regard().cibles().has_value());
    for (int pas = 0; pas < 15; ++pas)
        poste.Avancer(100);
    ASSERT_EQ(poste.ecran->regard().tenue(), 3);
    // Drawn beside the picture: a yellow disc ringed with black around a black sign.
    const QImage vue = poste.ecran->grab().toImage();
    const QPoint plus = cibles()[0].center();
    EXPECT_EQ(vue.pixelColor(plus + QPoint(-20, -20)), QColor(255, 220, 0));
    EXPECT_EQ(vue.pixelColor(plus), QColor(0, 0, 0));
    EXPECT_EQ(vue.pixelColor(plus + QPoint(cibles()[0].width() / 2 - 3, 0)), QColor(0, 0, 0));

    // A dwell on "+": the picture grows where it stands and stays held.
    poste.Pointer(plus);
    EXPECT_EQ(poste.Rectangle(3), QRect(140, 80, 40, 30));
    for (int pas = 0; pas < 15; ++pas)
        poste.Avancer(100);
    EXPECT_EQ(poste.Rectangle(3), QRect(140, 80, 50, 37));
    EXPECT_EQ(poste.ecran->regard().tenue(), 3);
    EXPECT_EQ(poste.ecran->animation().spriteSelectionne, 3);
    EXPECT_EQ(poste.ecran->animation().compteurs().agrandissements, 1);
    // "−", then the picture follows the pointer again, and its targets with it.
    poste.Pointer(cibles()[1].center());
    for (int pas = 0; pas < 15; ++pas)
        poste.Avancer(100);
    EXPECT_EQ(poste.Rectangle(3), QRect(140, 80, 40, 30));
    EXPECT_EQ(poste.ecran->animation().compteurs().reductions, 1);
    // Held by the point where it was taken (20, 15), give or take the rounding of the sizes.
    poste.Pointer({60, 150});
    EXPECT_LE((poste.Rectangle(3).topLeft() - QPoint(40, 135)).manhattanLength(), 1);
    EXPECT_EQ(cibles()[0].left(), poste.Rectangle(3).right() + 1 + AccesRegard::ecartCibles);
    for (int pas = 0; pas < 15; ++pas)
        poste.Avancer(100);
    EXPECT_EQ(poste.ecran->regard().tenue(), 0);
    EXPECT_FALSE(poste.ecran->regard().cibles().has_value());
    EXPECT_FALSE(poste.minuterie->isActive());
}
