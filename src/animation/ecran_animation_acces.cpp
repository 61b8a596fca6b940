// The animation screen for pupils who cannot use a mouse: the switch and gaze machines fed
// with keys, pointer positions and one single-shot timer, their actions carried out through
// the usual moves, the highlight and the dwell ring; the locked screen and the adult's way out.
#include "animation/ecran_animation.h"

#include "core/journal/journal_seances.h"
#include "core/mesures/mesures.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QTransform>

#include <algorithm>

namespace {
// The dwell ring is drawn again this often while it fills, and only then.
constexpr int pasAnneauMs = 100;
constexpr int epaisseurCadre = 6;
// The highlight's colour on dark pictures (black on light ones), and of the dwell ring.
const QColor jaune(255, 220, 0);

// Black on a light background, yellow on a dark one: the average luminance of the frame's
// border in the composed picture decides.
QColor CouleurContrastee(const QImage& image, const QRect& cadre) {
    const QRect r = cadre.intersected(image.rect());
    if (r.isEmpty())
        return jaune;
    qint64 somme = 0;
    int n = 0;
    const auto ajouter = [&](int x, int y) {
        somme += qGray(image.pixel(x, y));
        ++n;
    };
    for (int x = r.left(); x <= r.right(); x += std::max(1, r.width() / 16)) {
        ajouter(x, r.top());
        ajouter(x, r.bottom());
    }
    for (int y = r.top(); y <= r.bottom(); y += std::max(1, r.height() / 16)) {
        ajouter(r.left(), y);
        ajouter(r.right(), y);
    }
    return somme / n > 128 ? QColor(0, 0, 0) : jaune;
}
// The arrow of a move: from c - d to c + d along the x axis, turned by `degres` about c.
QPainterPath Fleche(QPointF c, double d, double degres) {
    QPainterPath fleche;
    fleche.moveTo(-d, 0);
    fleche.lineTo(d, 0);
    fleche.moveTo(d / 3, -d / 1.5);
    fleche.lineTo(d, 0);
    fleche.lineTo(d / 3, d / 1.5);
    return QTransform().translate(c.x(), c.y()).rotate(degres).map(fleche);
}

// The mark of a stop at c, the picture's centre, d its half size: an arrow, + or -, or >> for
// the next picture; the choice of a picture has none (the frame alone).
QPainterPath MarqueEtape(Etape etape, QPointF c, double d) {
    QPainterPath marque;
    switch (etape) {
    case Etape::droite:
        return Fleche(c, d, 0);
    case Etape::bas:
        return Fleche(c, d, 90);
    case Etape::gauche:
        return Fleche(c, d, 180);
    case Etape::haut:
        return Fleche(c, d, 270);
    case Etape::agrandir:
        marque.moveTo(c - QPointF(0, d));
        marque.lineTo(c + QPointF(0, d));
        [[fallthrough]];
    case Etape::reduire:
        marque.moveTo(c - QPointF(d, 0));
        marque.lineTo(c + QPointF(d, 0));
        break;
    case Etape::imageSuivante:
        for (const double x : {-d, 0.0}) {
            marque.moveTo(c + QPointF(x, -d / 1.5));
            marque.lineTo(c + QPointF(x + d, 0));
            marque.lineTo(c + QPointF(x, d / 1.5));
        }
        break;
    default:
        break;
    }
    return marque;
}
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
        garder(regard_.prochainTic());
        garder(animation_.prochainComptageRegard());
        if (regard_.progres(t) > 0)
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
    if (ModeContacteur())
        DessinerSurlignage(peintre);
    if (acces_.mode == ModeAcces::regard)
        DessinerAnneau(peintre);
    if (verrouille_)
        DessinerCompteARebours(peintre);
}

void TFEcran::DessinerSurlignage(QPainter& peintre) {
    const int s = contacteurs_.image();
    if (s < 1 || s > 3)
        return;
    const Rectangle32& r = sprites_[static_cast<size_t>(s)].rectCible;
    const QRect cadre =
        QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1))
            .adjusted(-epaisseurCadre, -epaisseurCadre, epaisseurCadre, epaisseurCadre);
    const QColor couleur = CouleurContrastee(animation_.composition(), cadre);
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    QPen stylo(couleur, epaisseurCadre);
    stylo.setJoinStyle(Qt::MiterJoin);
    peintre.setPen(stylo);
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRect(cadre.adjusted(epaisseurCadre / 2, epaisseurCadre / 2, -epaisseurCadre / 2,
                                    -epaisseurCadre / 2));
    const QPainterPath marque = MarqueEtape(contacteurs_.etape(), QPointF(cadre.center()), 18);
    if (!marque.isEmpty()) {
        // Drawn twice, wide in the other colour then narrow, so it shows on any picture.
        peintre.setRenderHint(QPainter::Antialiasing, true);
        const QColor fond = couleur == jaune ? QColor(0, 0, 0) : jaune;
        peintre.strokePath(marque, QPen(fond, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        peintre.strokePath(marque, QPen(couleur, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    peintre.restore();
}

void TFEcran::DessinerAnneau(QPainter& peintre) {
    const double progres = regard_.progres(Maintenant());
    if (progres <= 0)
        return;
    const QPoint c = regard_.centre();
    const QRect cercle(c.x() - 24, c.y() - 24, 48, 48);
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setPen(QPen(QColor(0, 0, 0), 10));
    peintre.drawEllipse(cercle);
    peintre.setPen(QPen(jaune, 6, Qt::SolidLine, Qt::FlatCap));
    peintre.drawArc(cercle, 90 * 16, -static_cast<int>(progres * 360 * 16));
    peintre.restore();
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
