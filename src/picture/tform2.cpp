/*
 * Builds an empty dialog with an object name and title.
 */
#include "tform2.h"

TForm2::TForm2(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Dessin"));
}
