// The animation screen by gaze: the held picture's place handed to the gaze machine, the two
// targets "+" and "−" beside it, and the dwell ring that fills while the pointer rests.
#include "animation/ecran_animation.h"

#include "core/acces/marque_acces.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The highlight's two colours.
const QColor jaune(jauneAcces);
const QColor noir(noirAcces);

// The sign of a target on the disc of centre c and radius r: a bar, crossed for "+".
QPainterPath SigneCible(QPointF c, double r, bool plus) {
    const double d = r * 0.55;
    QPainterPath signe;
    signe.moveTo(c - QPointF(d, 0));
    signe.lineTo(c + QPointF(d, 0));
    if (plus) {
        signe.moveTo(c - QPointF(0, d));
        signe.lineTo(c + QPointF(0, d));
    }
    return signe;
}
} // namespace

void TFEcran::SuivreTenueRegard() {
    const int s = regard_.tenue();
    if (s < 1 || s > 3)
        return;
    const Rectangle32& r = sprites_[static_cast<size_t>(s)].rectCible;
    const QRect rectangle(r.left, r.top, r.right - r.left, r.bottom - r.top);
    regard_.PlacerTenue(rectangle, QSize(animation_.largeurSurface(), animation_.hauteurSurface()));
}

void TFEcran::DessinerCiblesTaille(QPainter& peintre) {
    const std::optional<std::array<QRect, 2>> cibles = regard_.cibles();
    if (!cibles)
        return;
    // Black on a yellow disc ringed with black: it shows on any picture and background.
    constexpr double bord = 6;
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    for (size_t k = 0; k < cibles->size(); ++k) {
        const QRectF disque =
            QRectF((*cibles)[k]).adjusted(bord / 2, bord / 2, -bord / 2, -bord / 2);
        peintre.setPen(QPen(noir, bord));
        peintre.setBrush(jaune);
        peintre.drawEllipse(disque);
        peintre.strokePath(SigneCible(disque.center(), disque.width() / 2, k == 0),
                           QPen(noir, 10, Qt::SolidLine, Qt::FlatCap));
    }
    peintre.restore();
}

void TFEcran::DessinerAnneau(QPainter& peintre) {
    if (!regard_.fixationEnCours())
        return;
    const double progres = regard_.progres(Maintenant());
    // Around the target the pointer rests on, else at the pointer.
    QRect cercle(regard_.centre() - QPoint(24, 24), QSize(48, 48));
    const std::optional<std::array<QRect, 2>> cibles = regard_.cibles();
    if (cibles && regard_.cibleSous() != AccesRegard::Cible::aucune) {
        const QRect cible = (*cibles)[regard_.cibleSous() == AccesRegard::Cible::agrandir ? 0 : 1];
        cercle = cible.adjusted(-6, -6, 6, 6);
    }
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setPen(QPen(noir, 10));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawEllipse(cercle);
    peintre.setPen(QPen(jaune, 6, Qt::SolidLine, Qt::FlatCap));
    peintre.drawArc(cercle, 90 * 16, -static_cast<int>(progres * 360 * 16));
    peintre.restore();
}
