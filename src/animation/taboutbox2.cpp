/*
 * Names and titles an otherwise empty dialog owned by its parent.
 */
#include "taboutbox2.h"

TAboutBox2::TAboutBox2(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox2"));
    setWindowTitle(QStringLiteral("A propos"));
}
