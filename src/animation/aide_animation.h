#pragma once

#include "controls/fenetre_aide.h"

// Help of the animation side and its keyboard shortcuts. The text can be edited; the changes
// last until the end of the run and are saved nowhere. The text is the resource
// ":/vistrelle/aide/aide_animation.txt".
class TForm8 : public FenetreAide {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
};
