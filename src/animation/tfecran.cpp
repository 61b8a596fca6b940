/*
 * Names and titles an otherwise empty widget for the animation.
 */
#include "tfecran.h"

TFEcran::TFEcran(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TFEcran"));
    setWindowTitle(QStringLiteral("Animation"));
}
