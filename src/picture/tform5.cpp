/*
 * Builds an empty dialog whose title keeps two leading spaces.
 */
#include "tform5.h"

TForm5::TForm5(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("  Aide rapide."));
}
