#pragma once

// The animation screen as the access tests drive it: shown with an access mode, fed with keys
// and pointer moves, on a clock the test moves.
#include "ecran_test.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

struct PosteAcces : PosteEcran {
    // Shows the screen with picture `selection` selected (0: none), at its design size unless
    // it is locked.
    void Demarrer(const ReglagesAcces& acces, int mode = 2, int selection = 0) {
        ecran->animation().spriteSelectionne = selection;
        ecran->Demarrer(mode, QStringLiteral("Ana"), acces);
        if (!acces.ecranVerrouille)
            RamenerATailleDeConception();
        QCoreApplication::processEvents();
    }
    // instant: the window system's time of the event (0: none, as for a synthetic event).
    void Touche(int touche, bool appui, bool repetition = false,
                Qt::KeyboardModifiers modificateurs = Qt::NoModifier, quint64 instant = 0) {
        QKeyEvent e(appui ? QEvent::KeyPress : QEvent::KeyRelease, touche, modificateurs, QString(),
                    repetition);
        e.setTimestamp(instant);
        QCoreApplication::sendEvent(ecran.get(), &e);
    }
    void Taper(int touche) {
        Touche(touche, true);
        Touche(touche, false);
    }
    // The clock moves on and the screen's timer fires.
    void Avancer(qint64 ms) {
        horloge.Avancer(ms);
        ecran->TicAcces();
    }
    void Pointer(QPoint p) { QTest::mouseMove(ecran.get(), p); }
    QPoint Coin(int s) const {
        const TSprite& t = sprites[static_cast<size_t>(s)];
        return {t.rectCible.left, t.rectCible.top};
    }
    const CompteursSeance& comptes() { return ecran->animation().compteurs(); }
};

inline ReglagesAcces Acces(ModeAcces mode, int pas = 20) {
    ReglagesAcces r;
    r.mode = mode;
    r.pas = pas;
    return r;
}
