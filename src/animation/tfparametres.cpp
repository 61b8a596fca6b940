/*
 * Fills the main window with a single button that closes it. Closing by that button or by the
 * window frame reaches closeEvent, which accepts and then emits sessionFermee.
 */
#include "tfparametres.h"

#include <QCloseEvent>
#include <QPushButton>

TFParametres::TFParametres(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TFParametres"));
    setWindowTitle(QStringLiteral("Vistrelle"));
    resize(815, 578);
    auto* fermer = new QPushButton(QStringLiteral("X  Fermer la session"), this);
    fermer->setObjectName(QStringLiteral("BoutonFermer"));
    setCentralWidget(fermer);
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
}

void TFParametres::closeEvent(QCloseEvent* event)
{
    event->accept();
    Q_EMIT sessionFermee();
}
