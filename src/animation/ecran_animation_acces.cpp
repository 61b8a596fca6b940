// The animation screen for pupils who cannot use a mouse: the switch and gaze machines fed
// with keys, pointer positions and one single-shot timer, their actions carried out through
// the usual moves and the highlight; the locked screen and the adult's way out. The dwell ring
// and the targets of the gaze are in ecran_animation_regard.cpp.
#include "animation/ecran_animation.h"

#include "core/acces/marque_acces.h"
#include "core/journal/journal_seances.h"
#include "core/mesures/mesures.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {
// The dwell ring is drawn again this often while it fills, and only then.
constexpr int pasAnneauMs = 100;

bool ToucheContacteur(int touche) {
    return touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

} // namespace

qint64 TFEcran::Maintenant() const {
    return animation_.horloge->Millisecondes();
}

bool TFEcran::ModeContacteur() const {
    return acces_.mode == ModeAcces::unContacteur || acces_.mode == ModeAcces::deuxContacteurs ||
           acces_.mode == ModeAcces::defilementAutomatique;
}

void TFEcran::CommencerAcces(const ReglagesAcces& acces) {
    acces_ = acces.Bornees();
    const qint64 t = Maintenant();
    contacteurs_ = AccesContacteurs(acces_);
    contacteurs_.Commencer(t, animation_.spriteSelectionne);
    // By gaze nothing is held at first: the pupil takes a picture by resting on it, and sees
    // where the pointer is.
    if (acces_.mode == ModeAcces::regard) {
        animation_.spriteSelectionne = 0;
        AppliquerCurseur(Animation::Curseur::Fleche);
    }
    regard_ = AccesRegard(acces_.fixationMs, acces_.rayonPx);
    regard_.Commencer(t, 0);
    sortie_ = SortieAdulte{};
    ctrl_ = maj_ = q_ = false;
    relacheDifferee_.reset();
    verrouille_ = acces_.ecranVerrouille;
    ProgrammerTic();
}

void TFEcran::AppliquerVerrouillage() {
    const Qt::WindowFlags voulus =
        verrouille_ ? Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint : flagsCadre_;
    if (windowFlags() != voulus)
        setWindowFlags(voulus);
}

void TFEcran::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The window system grants the keyboard only to a window on screen: asked again once the
    // locked screen is active, so that Alt+Tab and the like stay with it where they can.
    if (event->type() == QEvent::ActivationChange && verrouille_ && isActiveWindow())
        grabKeyboard();
}

bool TFEcran::focusNextPrevChild(bool) {
    return false;
}

void TFEcran::keyReleaseEvent(QKeyEvent* event) {
    if (!TraiterToucheAcces(event, false))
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
    if (verrouille_)
        SuivreToucheSortie(touche, modificateurs, appui);
    if (ModeContacteur() && ToucheContacteur(touche)) {
        const Contact contact = acces_.mode == ModeAcces::deuxContacteurs && touche == Qt::Key_Space
                                    ? Contact::avancer
                                    : Contact::agir;
        const qint64 t = Maintenant();
        AppliquerActions(appui ? contacteurs_.Appui(contact, t) : contacteurs_.Relache(contact, t),
                         false);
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
    if (touche == Qt::Key_Tab && animation_.modeDeplacement == 0) {
        SelectionnerSuivante();
        return true;
    }
    return false;
}

void TFEcran::SelectionnerSuivante() {
    // Mode C: the next picture is taken where it stands, held by its centre, and the pointer
    // goes there, so the arrows move it on from its place.
    const int s = animation_.spriteSelectionne % 3 + 1;
    animation_.spriteSelectionne = s;
    ++animation_.compteurs.selections;
    TSprite& t = sprites_[static_cast<size_t>(s)];
    const QPoint p = animation_.PointeurLimite(QPoint((t.rectCible.left + t.rectCible.right) / 2,
                                                      (t.rectCible.top + t.rectCible.bottom) / 2),
                                               0, 0);
    t.priseX = Borne32(qint64{p.x()} - t.rectCible.left);
    t.priseY = Borne32(qint64{p.y()} - t.rectCible.top);
    PlacerPointeur(p);
    animation_.Redessiner(s);
    AfficherFrame();
}

int TFEcran::ImageSous(QPoint p) const {
    int n = 0;
    for (size_t k = 1; k <= 3; ++k)
        if (sprites_[k].rectCible.Contient(p.x(), p.y()))
            n = static_cast<int>(k);
    return n;
}

bool TFEcran::AppuiPermis(QPoint p) const {
    if (acces_.mode == ModeAcces::regard)
        return false;
    return !verrouille_ || ImageSous(p) != 0;
}

bool TFEcran::TraiterRegard(QPoint p) {
    if (acces_.mode != ModeAcces::regard)
        return false;
    const qint64 t = Maintenant();
    AppliquerActions(regard_.Pointeur(p, ImageSous(p), t), true);
    const int tenue = regard_.tenue();
    // On a target "+" or "−" the held picture stays, so that the pointer can rest there.
    if (tenue != 0 && regard_.cibleSous() == AccesRegard::Cible::aucune) {
        // The held picture follows the pointer by the point where it was taken.
        const TSprite& s = sprites_[static_cast<size_t>(tenue)];
        Deplacer(tenue,
                 QPoint(p.x() - s.priseX - s.rectCible.left, p.y() - s.priseY - s.rectCible.top),
                 true);
    }
    ProgrammerTic();
    AfficherFrame();
    return true;
}

void TFEcran::NoterDeplacementAcces(bool parRegard) {
    CompteursSeance& c = animation_.compteurs;
    ++(parRegard ? c.deplacementsRegard : c.deplacementsContacteur);
    if (c.instantPremierDeplacement < 0)
        c.instantPremierDeplacement = Maintenant();
}

void TFEcran::Deplacer(int s, QPoint delta, bool parRegard) {
    if (s < 1 || s > 3 || delta.isNull())
        return;
    TSprite& t = sprites_[static_cast<size_t>(s)];
    // The top-left corner stays on the surface, so a picture is never lost off the screen.
    const qint64 gauche = std::clamp<qint64>(qint64{t.rectCible.left} + delta.x(), 0,
                                             std::max(0, animation_.largeurSurface() - 1));
    const qint64 haut = std::clamp<qint64>(qint64{t.rectCible.top} + delta.y(), 0,
                                           std::max(0, animation_.hauteurSurface() - 1));
    if (gauche == t.rectCible.left && haut == t.rectCible.top)
        return;
    t.rectCible = RectangleEn(gauche, haut, t.largeur, t.hauteur);
    NoterDeplacementAcces(parRegard);
    animation_.Redessiner(s);
}

void TFEcran::AppliquerActions(const std::vector<ActionAcces>& actions, bool parRegard) {
    for (const ActionAcces& a : actions) {
        switch (a.genre) {
        case ActionAcces::Genre::selectionner: {
            animation_.spriteSelectionne = a.image;
            ++animation_.compteurs.selections;
            TSprite& t = sprites_[static_cast<size_t>(a.image)];
            const QPoint c =
                parRegard ? regard_.centre() : QPoint(t.rectCible.left, t.rectCible.top);
            t.priseX = Borne32(qint64{c.x()} - t.rectCible.left);
            t.priseY = Borne32(qint64{c.y()} - t.rectCible.top);
            animation_.Redessiner(a.image);
            break;
        }
        case ActionAcces::Genre::deplacer:
            Deplacer(a.image, a.delta, parRegard);
            break;
        case ActionAcces::Genre::agrandir:
            animation_.spriteSelectionne = a.image;
            animation_.Redimensionner(a.image, Animation::facteurAgrandir);
            break;
        case ActionAcces::Genre::reduire:
            animation_.spriteSelectionne = a.image;
            animation_.Redimensionner(a.image, Animation::facteurReduire);
            break;
        case ActionAcces::Genre::deposer:
            animation_.spriteSelectionne = 0;
            animation_.Redessiner(a.image);
            break;
        }
    }
    if (!actions.empty())
        AfficherFrame();
}

void TFEcran::TicAcces() {
    const qint64 t = Maintenant();
    if (ModeContacteur())
        AppliquerActions(contacteurs_.Tic(t), false);
    else if (acces_.mode == ModeAcces::regard)
        AppliquerActions(regard_.Tic(t), true);
    if (verrouille_ && sortie_.Sortir(t)) {
        QuitterVerrouillage();
        return;
    }
    ProgrammerTic();
    update();
}

void TFEcran::ProgrammerTic() {
    const qint64 t = Maintenant();
    std::optional<qint64> prochain;
    const auto garder = [&prochain](std::optional<qint64> instant) {
        if (instant && (!prochain || *instant < *prochain))
            prochain = instant;
    };
    if (ModeContacteur())
        garder(contacteurs_.prochainTic());
    if (acces_.mode == ModeAcces::regard) {
        SuivreTenueRegard();
        garder(regard_.prochainTic());
        if (regard_.fixationEnCours())
            garder(t + pasAnneauMs);
    }
    if (verrouille_) {
        garder(sortie_.prochainTic(t));
        // The countdown on screen goes down by tenths of a second.
        if (sortie_.resteMs(t))
            garder(t + pasAnneauMs);
    }
    if (!prochain) {
        minuterieAcces_->stop();
        return;
    }
    minuterieAcces_->start(static_cast<int>(std::clamp<qint64>(*prochain - t, 0, 60'000)));
}

void TFEcran::QuitterVerrouillage() {
    verrouille_ = false;
    sortie_ = SortieAdulte{};
    ctrl_ = maj_ = q_ = false;
    releaseKeyboard();
    close();
    Q_EMIT fenetrePrincipaleDemandee();
}

void TFEcran::DessinerAcces(QPainter& peintre) {
    DessinerSurlignage(peintre);
    if (acces_.mode == ModeAcces::regard) {
        DessinerCiblesTaille(peintre);
        DessinerAnneau(peintre);
    }
    if (verrouille_)
        DessinerCompteARebours(peintre);
}

void TFEcran::DessinerSurlignage(QPainter& peintre) {
    // The lit picture with its stop's mark; the one held by gaze or chosen in mode C framed alone.
    const int s = ModeContacteur()                   ? contacteurs_.image()
                  : acces_.mode == ModeAcces::regard ? regard_.tenue()
                  : animation_.modeDeplacement == 0  ? animation_.spriteSelectionne
                                                     : 0;
    if (s < 1 || s > 3)
        return;
    const Rectangle32& r = sprites_[static_cast<size_t>(s)].rectCible;
    const QImage& vue = animation_.composition();
    DessinerCadreAcces(peintre, vue, r);
    if (ModeContacteur())
        DessinerMarqueAcces(peintre, vue, MarqueEtape(contacteurs_.etape(), r, vue.size()));
}

void TFEcran::DessinerCompteARebours(QPainter& peintre) {
    const std::optional<int> reste = sortie_.resteMs(Maintenant());
    if (!reste)
        return;
    const QString texte =
        QStringLiteral("Sortie dans %1 s").arg(TexteReel((*reste + 99) / 100 / 10.0, 1));
    peintre.save();
    QFont police = peintre.font();
    police.setPointSize(28);
    police.setBold(true);
    peintre.setFont(police);
    const QRect boite = peintre.fontMetrics().boundingRect(texte).adjusted(-20, -12, 20, 12);
    QRect place(QPoint(0, 0), boite.size());
    place.moveCenter(rect().center());
    peintre.fillRect(place, QColor(0, 0, 0));
    peintre.setPen(QColor(255, 255, 255));
    peintre.drawText(place, Qt::AlignCenter, texte);
    peintre.restore();
}
