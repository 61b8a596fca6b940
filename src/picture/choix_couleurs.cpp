#include "picture/choix_couleurs.h"

TForm1::TForm1(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Choix des couleurs"));
}
