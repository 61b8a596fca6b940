/*
 * Builds an empty dialog, owned by its parent if given.
 */
#include "taboutbox.h"

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("A propos"));
}
