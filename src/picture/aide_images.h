#pragma once

#include "controls/fenetre_aide.h"

// Quick help of picture making: a read-only text in a 12-point sans-serif font beside a
// narrow empty strip. Shown modally from the drawing window's menu "Aide rapide"; closed with
// its close box. The text is the resource ":/vistrelle/aide/aide_images.txt".
class TForm5 : public FenetreAide {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};
