// The yardstick of bench/demarrage.py: a plain Qt Widgets window with one button, started and
// shown as Vistrelle's main window is, announcing its first paint the same way.
#include "app/annonce_peinture.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QPushButton bouton(QStringLiteral("Bouton"));
    bouton.setToolTip(QStringLiteral("Un bouton qui ne fait rien"));
    const AnnonceDePeinture annonce(&bouton);
    bouton.show();
    return QApplication::exec();
}
