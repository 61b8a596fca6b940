// The pupil's inputs on the animation screen: each access mode owns its own. In "Clavier et
// souris" the keys and the mouse move the pictures by the input modes C, B and S; in the switch
// modes only the switches (Space, Enter) do, and by gaze only the pointer's dwell. The adult's
// keys that leave work in every mode; once the screen is left behind the main window (P) it
// takes nothing until it is shown again.
#include "animation/ecran_animation.h"

#include "core/journal/journal_seances.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace {
bool ToucheContacteur(int touche) {
    return touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

} // namespace

void TFEcran::mousePressEvent(QMouseEvent* event) {
    const QPoint p = ConvertirPointEnPixelsAppareil(event->position(), devicePixelRatioF());
    if (!AppuiPermis(p))
        return;
    AppliquerCurseur(animation_.AppuiSouris(p.x(), p.y()));
    AfficherFrame();
}

void TFEcran::mouseMoveEvent(QMouseEvent* event) {
    if (enRetrait_)
        return;
    const QPoint p = ConvertirPointEnPixelsAppareil(event->position(), devicePixelRatioF());
    // A switch pupil's pictures follow the switches alone: the mouse moves none of them.
    if (TraiterRegard(p) || acces_.mode != ModeAcces::clavierSouris ||
        animation_.modeDeplacement == 0)
        return;
    animation_.DeplacementSouris(p.x(), p.y());
    AfficherFrame();
}

void TFEcran::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (enRetrait_ || TraiterToucheAcces(event, true))
        return;
    const int touche = event->key();
    if (touche == Qt::Key_Escape) {
        // Escape leaves: the session ends as when the window is closed, and the settings window
        // comes back in front. It is no move of the pupil: nothing is placed or counted.
        close();
        Q_EMIT fenetrePrincipaleDemandee();
        return;
    }
    if (touche == Qt::Key_P) {
        // The screen stays behind the main window, deaf until it is shown again.
        TerminerSeance(FinSeance::toucheP);
        enRetrait_ = true;
        minuterieAcces_->stop();
        Q_EMIT fenetrePrincipaleDemandee();
        Q_EMIT modeDeplacementAffiche(animation_.modeDeplacement);
        return;
    }
    // A switch or gaze pupil's screen takes no other key.
    if (acces_.mode != ModeAcces::clavierSouris)
        return;
    AppliquerToucheClavier(touche);
    Q_EMIT modeDeplacementAffiche(animation_.modeDeplacement);
    AfficherFrame();
}

void TFEcran::AppliquerToucheClavier(int touche) {
    switch (touche) {
    case Qt::Key_C:
        animation_.modeDeplacement = 0;
        return;
    case Qt::Key_B:
        animation_.modeDeplacement = 1;
        return;
    case Qt::Key_S:
        animation_.modeDeplacement = 2;
        return;
    // "+" and "-" of the keypad or of the main row ("=" shifted or not, for keyboards where
    // "+" is the shifted "="): many laptops have no keypad.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        animation_.Redimensionner(animation_.spriteSelectionne, Animation::facteurAgrandir);
        return;
    case Qt::Key_Minus:
        animation_.Redimensionner(animation_.spriteSelectionne, Animation::facteurReduire);
        return;
    default:
        break;
    }
    const int dx = touche == Qt::Key_Left    ? -Animation::pasClavier
                   : touche == Qt::Key_Right ? Animation::pasClavier
                                             : 0;
    const int dy = touche == Qt::Key_Up     ? -Animation::pasClavier
                   : touche == Qt::Key_Down ? Animation::pasClavier
                                            : 0;
    if (animation_.modeDeplacement != 0 || (dx == 0 && dy == 0))
        return;
    // Keyboard only: the pointer moves by the arrow step, stays within the surface, and the
    // selected picture's held point goes there. Other keys move nothing.
    const QPoint p = animation_.PointeurLimite(LirePositionPointeur(), dx, dy);
    PlacerPointeur(p);
    animation_.PlacerPrise(p.x(), p.y());
}

bool TFEcran::focusNextPrevChild(bool) {
    return false;
}

void TFEcran::keyReleaseEvent(QKeyEvent* event) {
    if (!enRetrait_ && !TraiterToucheAcces(event, false))
        QWidget::keyReleaseEvent(event);
}

bool TFEcran::ToucheSuivie(int touche) const {
    return (ModeContacteur() && ToucheContacteur(touche)) ||
           (verrouille_ &&
            (touche == Qt::Key_Control || touche == Qt::Key_Shift || touche == Qt::Key_Q));
}

void TFEcran::SuivreToucheSortie(int touche, Qt::KeyboardModifiers modificateurs, bool appui) {
    switch (touche) {
    case Qt::Key_Control:
        ctrl_ = appui;
        break;
    case Qt::Key_Shift:
        maj_ = appui;
        break;
    case Qt::Key_Q:
        q_ = appui;
        // The modifiers may have gone down before the window had the keyboard.
        if (appui) {
            ctrl_ = modificateurs.testFlag(Qt::ControlModifier);
            maj_ = modificateurs.testFlag(Qt::ShiftModifier);
        }
        break;
    default:
        return;
    }
    sortie_.Touches(ctrl_ && maj_ && q_, Maintenant());
}

void TFEcran::AppliquerTouche(int touche, Qt::KeyboardModifiers modificateurs, bool appui) {
    if (enRetrait_) // a release held back past P
        return;
    if (verrouille_)
        SuivreToucheSortie(touche, modificateurs, appui);
    if (ModeContacteur() && ToucheContacteur(touche)) {
        const Contact contact = acces_.mode == ModeAcces::deuxContacteurs && touche == Qt::Key_Space
                                    ? Contact::avancer
                                    : Contact::agir;
        const qint64 t = Maintenant();
        AppliquerActions(appui ? contacteurs_.Appui(contact, t) : contacteurs_.Relache(contact, t),
                         Animation::Entree::Contacteur);
    }
    TicAcces();
}

void TFEcran::AppliquerRelacheDifferee() {
    if (!relacheDifferee_)
        return;
    const RelacheDifferee r = *relacheDifferee_;
    relacheDifferee_.reset();
    attenteRelache_->stop();
    AppliquerTouche(r.touche, r.modificateurs, false);
}

bool TFEcran::TraiterToucheAcces(QKeyEvent* event, bool appui) {
    const int touche = event->key();
    // A held key is one press: neither the repeats the toolkit marks, nor those it misses (a
    // release and a press of the same key at the same instant of the window system, which
    // comes with a release held back a moment) are presses or releases.
    if (ToucheSuivie(touche) && !event->isAutoRepeat()) {
        const quint64 instant = event->timestamp();
        if (appui && relacheDifferee_ && relacheDifferee_->touche == touche && instant != 0 &&
            relacheDifferee_->instant == instant) {
            relacheDifferee_.reset();
            attenteRelache_->stop();
        } else {
            AppliquerRelacheDifferee();
            if (!appui && instant != 0) {
                relacheDifferee_ = RelacheDifferee{touche, event->modifiers(), instant};
                attenteRelache_->start();
            } else {
                AppliquerTouche(touche, event->modifiers(), appui);
            }
        }
    }
    if (ModeContacteur() && ToucheContacteur(touche))
        return true;
    if (!appui)
        return false;
    if (verrouille_) {
        // Keys that would leave, hide the screen or change how the pupil works.
        static const int ignorees[] = {Qt::Key_Escape, Qt::Key_P, Qt::Key_C,
                                       Qt::Key_B,      Qt::Key_S, Qt::Key_F4};
        if (std::find(std::begin(ignorees), std::end(ignorees), touche) != std::end(ignorees) ||
            (touche == Qt::Key_Q && event->modifiers().testFlag(Qt::ControlModifier)))
            return true;
    }
    if (touche == Qt::Key_Tab && acces_.mode == ModeAcces::clavierSouris &&
        animation_.modeDeplacement == 0) {
        SelectionnerSuivante();
        return true;
    }
    return false;
}

void TFEcran::SelectionnerSuivante() {
    // Mode C: the next picture is taken where it stands, held by its centre, and the pointer
    // goes there, so the arrows move it on from its place.
    PlacerPointeur(animation_.SelectionnerSuivante());
    AfficherFrame();
}

bool TFEcran::AppuiPermis(QPoint p) const {
    // Clicks are the mouse pupil's: a switch or gaze pupil's screen takes none.
    if (enRetrait_ || acces_.mode != ModeAcces::clavierSouris)
        return false;
    return !verrouille_ || animation_.ImageSous(p) != 0;
}

bool TFEcran::TraiterRegard(QPoint p) {
    if (acces_.mode != ModeAcces::regard)
        return false;
    const qint64 t = Maintenant();
    AppliquerActions(regard_.Pointeur(p, animation_.ImageSous(p), t), Animation::Entree::Regard);
    // The held picture follows the pointer by the point where it was taken; on a target "+" or
    // "−" it stays, so that the pointer can rest there.
    if (regard_.tenue() != 0 && regard_.tenue() == animation_.spriteSelectionne &&
        regard_.cibleSous() == AccesRegard::Cible::aucune)
        animation_.PlacerPrise(p.x(), p.y(), Animation::Entree::Regard);
    ProgrammerTic();
    AfficherFrame();
    return true;
}
