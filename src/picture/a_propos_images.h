#pragma once

#include "controls/boite_a_propos.h"

// About box of picture making: the program icon, the product line, "Version 3.4.0" and a
// line about the program, in a sunken panel, with an OK button that closes it. Shown
// modally from the drawing window's menu "A propos".
class TAboutBox : public BoiteAPropos {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
