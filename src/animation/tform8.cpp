/*
 * Names and titles an otherwise empty dialog for keyboard shortcuts.
 */
#include "tform8.h"

TForm8::TForm8(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(QStringLiteral("      Animation d'images, aide rapide, liste des raccourcis clavier "));
}
