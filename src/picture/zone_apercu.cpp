/*
 * Shows a reduced picture on a plain ground and asks for a new framing when shown or resized. One
 * image buffer moves between the displayed picture and the reserve, so clearing does not lose its
 * memory.
 */
#include "picture/zone_apercu.h"

#include "core/dessin/reduction_apercu.h"

#include <QPainter>

#include <utility>

TZoneApercu::TZoneApercu(QWidget* parent)
    : QWidget(parent) {
    // Qt then erases nothing beforehand, so paintEvent must fill the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZoneApercu::Effacer() {
    // A second clearing in a row must not overwrite the reserve with a null image.
    if (!apercu_.isNull())
        reserve_ = std::exchange(apercu_, QImage());
    rect_ = QRect();
    update();
}

void TZoneApercu::Dessiner(const QImage& raster, const QRect& rect) {
    QImage image = apercu_.isNull() ? std::move(reserve_) : std::move(apercu_);
    apercu_ = QImage();
    reserve_ = QImage();
    ReduireSansLissage(raster, rect.size(), image);
    if (image.isNull()) {
        rect_ = QRect();
    } else {
        apercu_ = std::move(image);
        rect_ = rect;
    }
    update();
}

void TZoneApercu::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.fillRect(rect(), palette().color(QPalette::Button));
    if (!apercu_.isNull())
        peintre.drawImage(rect_.topLeft(), apercu_);
}

void TZoneApercu::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Q_EMIT OnResize();
}

void TZoneApercu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Q_EMIT OnResize();
}
