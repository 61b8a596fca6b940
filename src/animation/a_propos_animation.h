#pragma once

#include "controls/boite_a_propos.h"

// About box of the animation side: the program's icon, the product line, the version and a
// credit line, closed with OK. Shown centred on the screen.
class TAboutBox2 : public BoiteAPropos {
    Q_OBJECT
public:
    explicit TAboutBox2(QWidget* parent = nullptr);
};
