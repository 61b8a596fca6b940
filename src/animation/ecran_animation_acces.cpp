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

} // namespace

qint64 TFEcran::Maintenant() const {
    return animation_.horloge().Millisecondes();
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

void TFEcran::AppliquerActions(const std::vector<ActionAcces>& actions, Animation::Entree entree) {
    // By gaze a picture is taken by the point the pointer rests on.
    for (const ActionAcces& a : actions)
        animation_.AppliquerAction(a, entree,
                                   entree == Animation::Entree::Regard
                                       ? std::optional<QPoint>(regard_.centre())
                                       : std::nullopt);
    if (!actions.empty())
        AfficherFrame();
}

void TFEcran::TicAcces() {
    const qint64 t = Maintenant();
    if (enRetrait_)
        return;
    if (ModeContacteur()) {
        AppliquerActions(contacteurs_.Tic(t), Animation::Entree::Contacteur);
    } else if (acces_.mode == ModeAcces::regard) {
        AppliquerActions(regard_.Tic(t), Animation::Entree::Regard);
        animation_.EvaluerRegard();
    }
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
        garder(animation_.prochainComptageRegard());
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
