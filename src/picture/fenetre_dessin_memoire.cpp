// The drawing window's recall of remembered patterns and colour sets.
#include "picture/fenetre_dessin.h"

#include <QLineEdit>

void TForm2::RappelerChoix1() {
    // Writing 2 first makes the field change even when it already shows 1.
    for (QLineEdit* position : {edit6_, edit7_}) {
        position->setText(QStringLiteral("2"));
        position->setText(QStringLiteral("1"));
    }
}
