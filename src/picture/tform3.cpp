/*
 * Builds an empty dialog that has only its names set.
 */
#include "tform3.h"

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Paramètres"));
}
