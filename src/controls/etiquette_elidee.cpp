/*
 * Paints a label whose text is cut only on screen. text() keeps the whole string for copying,
 * while each paint works out the cut again from the current width. AfficherTexte sets the text,
 * tooltip and description together; setText alone would leave the last two stale.
 */
#include "controls/etiquette_elidee.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

EtiquetteElidee::EtiquetteElidee(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText); // a file name is shown as it is, never as markup
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* copier = new QAction(QStringLiteral("Copier le texte"), this);
    copier->setToolTip(QStringLiteral("Copier tout le texte, avec le chemin entier"));
    connect(copier, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(text()); });
    addAction(copier);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void EtiquetteElidee::AfficherTexte(const QString& texte) {
    setText(texte);
    setToolTip(texte);
    setAccessibleDescription(texte);
}

// The width left for the text inside the frame and the margins.
int EtiquetteElidee::LargeurTexte() const {
    // Takes off the same margins as `zone` in paintEvent, so that the cut text fits the rectangle
    // it is drawn in.
    return std::max(0, contentsRect().width() - 2 * margin());
}

QString EtiquetteElidee::TexteAffiche() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, LargeurTexte());
}

QSize EtiquetteElidee::minimumSizeHint() const {
    // QLabel's own width would follow the whole unwrapped text and could keep the window from
    // narrowing.
    return {1, QLabel::minimumSizeHint().height()};
}

QSize EtiquetteElidee::sizeHint() const {
    return {1, QLabel::sizeHint().height()};
}

// QLabel::paintEvent is not called, as it would draw the uncut text; the frame must therefore be
// drawn here.
void EtiquetteElidee::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    drawFrame(&peintre);
    const QRect zone = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&peintre, zone, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), TexteAffiche(), foregroundRole());
}
