/*
 * Steps a number shown in a line edit, from two arrow buttons or the keyboard. Button presses and
 * filtered key events both end in Pas, which reads the field through Position, stores the clamped
 * sum in position_ and lets Ecrire show it before OnClick is emitted. The field's text wins over
 * position_, which serves when there is no field or no readable number.
 */
#include "controls/updown.h"

#include "core/commun/entier_decimal.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cstdint>

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent)
    , disposition_(new QBoxLayout(QBoxLayout::TopToBottom, this))
    , haut_(new QToolButton(this))
    , bas_(new QToolButton(this)) {
    disposition_->setContentsMargins(0, 0, 0, 0);
    disposition_->setSpacing(0);
    for (QToolButton* b : {haut_, bas_}) {
        b->setAutoRepeat(true);
        // Clicking an arrow must not take the focus from the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
    }
    // With auto-repeat on, pressed is emitted again and again while the button is held, so one
    // connection covers both.
    connect(haut_, &QToolButton::pressed, this, [this] { Pas(1); });
    connect(bas_, &QToolButton::pressed, this, [this] { Pas(-1); });
    setOrientation(Qt::Vertical);
}

void TUpDown::setAssociate(QLineEdit* champ) {
    if (associate_)
        associate_->removeEventFilter(this);
    associate_ = champ;
    if (associate_)
        associate_->installEventFilter(this);
}

int TUpDown::Position() const {
    if (associate_ && max_ >= min_)
        if (const auto v = EntierDecimal(associate_->text()))
            return std::clamp(*v, min_, max_);
    return position_;
}

void TUpDown::setPosition(int v) {
    // std::clamp requires min_ <= max_, so an empty range takes min_ instead.
    position_ = max_ < min_ ? min_ : std::clamp(v, min_, max_);
    Ecrire();
}

void TUpDown::setOrientation(Qt::Orientation orientation) {
    orientation_ = orientation;
    // Insertion order sets the screen order, so both buttons are taken out and added again.
    disposition_->removeWidget(haut_);
    disposition_->removeWidget(bas_);
    if (orientation_ == Qt::Vertical) {
        disposition_->setDirection(QBoxLayout::TopToBottom);
        haut_->setArrowType(Qt::UpArrow);
        bas_->setArrowType(Qt::DownArrow);
        disposition_->addWidget(haut_);
        disposition_->addWidget(bas_);
    } else {
        disposition_->setDirection(QBoxLayout::LeftToRight);
        haut_->setArrowType(Qt::RightArrow);
        bas_->setArrowType(Qt::LeftArrow);
        disposition_->addWidget(bas_);
        disposition_->addWidget(haut_);
    }
}

void TUpDown::Pas(int sens) {
    if (max_ < min_)
        return;
    // 64 bits keep the sum from overflowing near the ends of int. From 98, with an increment of 5
    // and a maximum of 100, 103 becomes 100; at the limit OnClick still fires.
    const std::int64_t suivant = std::int64_t{Position()} + std::int64_t{sens} * increment_;
    position_ = static_cast<int>(std::clamp<std::int64_t>(suivant, min_, max_));
    Ecrire();
    Q_EMIT OnClick(this, sens > 0);
}

void TUpDown::Ecrire() {
    if (associate_)
        associate_->setText(QString::number(position_));
}

bool TUpDown::eventFilter(QObject* objet, QEvent* event) {
    if (objet == associate_ && arrowKeys_ && event->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        if (touche == Qt::Key_Up || touche == Qt::Key_Down) {
            Pas(touche == Qt::Key_Up ? 1 : -1);
            // Consumed, so the field does not handle the key as well.
            return true;
        }
    }
    if ((objet == haut_ || objet == bas_) && event->type() == QEvent::MouseButtonRelease)
        Q_EMIT OnMouseUp(this);
    return QWidget::eventFilter(objet, event);
}
