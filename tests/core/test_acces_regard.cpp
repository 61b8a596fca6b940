// The gaze machine on an injected clock, as the animation screen drives it: the dwell ring,
// the targets "+" and "−" of the held picture and where they stand.
#include "core/acces/acces_regard.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {
using Cible = AccesRegard::Cible;

// A 1920 x 1080 screen as the machine sees it: the actions are carried out as the animation
// screen does (a scaling keeps the top-left corner and the held point's place within the
// picture), the held picture follows the pointer by its held point unless the pointer is on a
// target, and the machine is told where the held picture stands after each change.
struct Scene {
    AccesRegard m{1500};
    QSize surface{1920, 1080};
    std::array<QRect, 4> images{QRect(), QRect(800, 400, 300, 200), QRect(), QRect()};
    QPoint prise;
    QStringList actions;

    Scene() { m.Commencer(0, 0); }
    int Sous(QPoint p) const {
        for (int k = 3; k >= 1; --k)
            if (images[static_cast<size_t>(k)].contains(p))
                return k;
        return 0;
    }
    void Appliquer(const std::vector<ActionAcces>& faites) {
        for (const ActionAcces& a : faites) {
            actions << TexteAction(a);
            QRect& r = images[static_cast<size_t>(a.image)];
            const double f = a.genre == ActionAcces::Genre::agrandir ? 1.25 : 0.8;
            const QSize taille(static_cast<int>(r.width() * f), static_cast<int>(r.height() * f));
            switch (a.genre) {
            case ActionAcces::Genre::selectionner:
                prise = m.centre() - r.topLeft();
                break;
            case ActionAcces::Genre::deplacer:
                r.translate(a.delta);
                break;
            case ActionAcces::Genre::agrandir:
            case ActionAcces::Genre::reduire:
                prise = {prise.x() * taille.width() / r.width(),
                         prise.y() * taille.height() / r.height()};
                r.setSize(taille);
                break;
            case ActionAcces::Genre::deposer:
                break;
            }
        }
        if (m.tenue() != 0)
            m.PlacerTenue(images[static_cast<size_t>(m.tenue())], surface);
    }
    // The ticks the machine asks for, up to and including t.
    void Attendre(qint64 t) {
        for (int tics = 0; tics < 1000; ++tics) {
            const std::optional<qint64> prochain = m.prochainTic();
            if (!prochain || *prochain > t)
                return;
            Appliquer(m.Tic(*prochain));
        }
        ADD_FAILURE() << "ticks without end before " << t;
    }
    void Pointer(QPoint p, qint64 t) {
        Attendre(t);
        Appliquer(m.Pointeur(p, Sous(p), t));
        if (m.tenue() != 0 && m.cibleSous() == Cible::aucune) {
            QRect& r = images[static_cast<size_t>(m.tenue())];
            r.moveTopLeft(p - prise);
            m.PlacerTenue(r, surface);
        }
    }
    QRect Plus() const { return m.cibles().value_or(std::array<QRect, 2>{})[0]; }
    QRect Moins() const { return m.cibles().value_or(std::array<QRect, 2>{})[1]; }
};
} // namespace

// An eye-tracker holds the pointer perfectly still: no position comes after the first, and
// the ring fills from that first instant on.
TEST(AccesRegardCibles, UnPointeurImmobileRemplitLAnneauDesLePremierInstant) {
    Scene s;
    s.Pointer({900, 450}, 0);
    EXPECT_TRUE(s.m.fixationEnCours());
    EXPECT_DOUBLE_EQ(s.m.progres(0), 0.0);
    for (qint64 t = 100; t < 1500; t += 100)
        EXPECT_GT(s.m.progres(t), s.m.progres(t - 100)) << t;
    s.Attendre(1500);
    EXPECT_EQ(s.actions, QStringList{QStringLiteral("sélectionner 1")});
}

TEST(AccesRegardCibles, LesCiblesAgrandissentEtReduisentLImageTenue) {
    Scene s;
    s.Pointer({900, 450}, 0);
    EXPECT_FALSE(s.m.cibles().has_value()); // nothing held, no target
    s.Attendre(1500);
    ASSERT_EQ(s.m.tenue(), 1);
    // Beside the picture, on its right.
    EXPECT_EQ(s.Plus().left(), 1100 + AccesRegard::ecartCibles);
    EXPECT_LT(s.Plus().bottom(), s.Moins().top());

    // A glance at "+": the picture stays, and grows once per dwell, still held.
    s.Pointer(s.Plus().center(), 1700);
    EXPECT_EQ(s.m.cibleSous(), Cible::agrandir);
    EXPECT_EQ(s.images[1].topLeft(), QPoint(800, 400));
    s.Attendre(3199);
    EXPECT_EQ(s.images[1].size(), QSize(300, 200));
    s.Attendre(3200);
    EXPECT_EQ(s.images[1], QRect(800, 400, 375, 250));
    EXPECT_EQ(s.m.tenue(), 1);
    // The targets moved with the picture's right side, from under the pointer: the ring
    // stops until the pupil looks at "+" again.
    EXPECT_EQ(s.Plus().left(), 800 + 375 + AccesRegard::ecartCibles);
    EXPECT_FALSE(s.m.fixationEnCours());
    s.Attendre(6000);
    s.Pointer(s.Plus().center() + QPoint(10, 5), 6000);
    s.Attendre(7500);
    EXPECT_EQ(s.images[1].size(), QSize(468, 312));

    // "−", then back on the picture: it follows again, and a rest drops it.
    s.Pointer(s.Moins().center(), 8000);
    EXPECT_EQ(s.m.cibleSous(), Cible::reduire);
    s.Attendre(9500);
    EXPECT_EQ(s.images[1].size(), QSize(374, 249));
    const QPoint prise = s.prise;
    s.Pointer({700, 300}, 10000);
    EXPECT_EQ(s.images[1].topLeft(), QPoint(700, 300) - prise);
    s.Attendre(11500);
    EXPECT_EQ(s.m.tenue(), 0);
    EXPECT_FALSE(s.m.cibles().has_value());
    EXPECT_EQ(s.actions, (QStringList{QStringLiteral("sélectionner 1"),
                                      QStringLiteral("agrandir 1"), QStringLiteral("agrandir 1"),
                                      QStringLiteral("réduire 1"), QStringLiteral("déposer 1")}));
}

// The held picture follows every position the pointer goes through: a glance at "+" that the
// pointer makes in small steps drags the picture and its targets along. The target is found
// where it stood at the pointer's last rest, and the picture goes back there. A slow drag rests
// at every step, and moves the picture as far as it goes.
TEST(AccesRegardCibles, UnCoupDOeilEnPetitsPasAtteintLaCible) {
    const struct {
        const char* cas;
        int intervalleMs; // between the steps of 20 px to where "+" stood
        bool atteinte;
    } cas[] = {
        {"coup d'œil : un pas toutes les 10 ms", 10, true},
        {"glissé lent : un pas toutes les 300 ms", 300, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Scene s;
        s.Pointer({950, 500}, 0);
        s.Attendre(1500);
        ASSERT_EQ(s.m.tenue(), 1);
        const QPoint visee = s.Plus().center();
        const QPoint depart(950, 500);
        qint64 t = 1800;
        const int pas = (visee.x() - depart.x()) / 20;
        for (int k = 1; k <= pas; ++k, t += c.intervalleMs)
            s.Pointer(depart + QPoint(20 * k, 0), t);
        s.Pointer(visee, t);
        EXPECT_EQ(s.m.cibleSous() == Cible::agrandir, c.atteinte);
        // Back where it rested (give or take the pointer's stillness radius), or dragged along.
        const QPoint place = c.atteinte ? QPoint(800, 400) : QPoint(800, 400) + visee - depart;
        EXPECT_LE((s.images[1].topLeft() - place).manhattanLength(), c.atteinte ? 20 : 0);
        s.Attendre(t + 1500);
        EXPECT_EQ(s.actions.contains(QStringLiteral("agrandir 1")), c.atteinte);
        EXPECT_EQ(s.m.tenue(), c.atteinte ? 1 : 0);
    }
}

TEST(AccesRegardCibles, LesCiblesRestentSurLEcranPresDeLImage) {
    const QSize grand(1920, 1080);
    const QSize petit(330, 212);
    const struct {
        const char* cas;
        QSize surface;
        QRect image;
        bool aCote; // room beside it
    } cas[] = {
        {"au milieu", grand, {800, 400, 300, 200}, true},
        {"coin haut gauche", grand, {0, 0, 300, 200}, true},
        {"coin haut droit", grand, {1620, 0, 300, 200}, true},
        {"coin bas gauche", grand, {0, 880, 300, 200}, true},
        {"coin bas droit", grand, {1620, 880, 300, 200}, true},
        {"dépasse en bas à droite", grand, {1900, 1060, 300, 200}, true},
        {"bord haut", grand, {800, 0, 300, 50}, true},
        {"bord bas", grand, {800, 1040, 300, 40}, true},
        {"bord gauche", grand, {0, 400, 40, 300}, true},
        {"bord droit", grand, {1880, 400, 40, 300}, true},
        {"toute la largeur, en haut", grand, {0, 0, 1920, 300}, true},
        {"toute la largeur, en bas", grand, {0, 700, 1920, 380}, true},
        {"tout l'écran", grand, {0, 0, 1920, 1080}, false},
        {"petit écran, coin bas droit", petit, {290, 172, 40, 40}, true},
        {"petit écran, coin haut gauche", petit, {0, 0, 40, 40}, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const std::array<QRect, 2> cibles = AccesRegard::PlacerCibles(c.image, c.surface);
        int ecartMin = INT_MAX;
        for (const QRect& r : cibles) {
            EXPECT_GE(r.width(), 64);
            EXPECT_EQ(r.width(), r.height());
            EXPECT_TRUE(QRect(QPoint(0, 0), c.surface).contains(r)) << r.x() << ", " << r.y();
            if (c.aCote) {
                EXPECT_FALSE(r.intersects(c.image)) << r.x() << ", " << r.y();
            }
            const int dx = std::max({0, r.left() - c.image.right(), c.image.left() - r.right()});
            const int dy = std::max({0, r.top() - c.image.bottom(), c.image.top() - r.bottom()});
            ecartMin = std::min(ecartMin, std::max(dx, dy));
        }
        EXPECT_FALSE(cibles[0].intersects(cibles[1]));
        if (c.aCote) {
            EXPECT_LE(ecartMin, AccesRegard::ecartCibles + 1);
        }
    }
}
