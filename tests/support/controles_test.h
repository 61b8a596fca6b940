#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a keyboard or screen-reader user finds on the controls of `fenetre` (the widgets of that
// window that take focus or are buttons, Qt's own inner parts left out), as French lines, one
// per fault; empty when all is well:
// - a control without a tooltip;
// - a control whose accessible name (as a screen reader reads it) is empty, is the title of a
//   group box that holds it, or is the name of another control of the window;
// - two buttons, labels with a buddy, group boxes or menu titles of the window with the same
//   accelerator letter (within each menu, its commands likewise), unless the letter is in
//   `accelerateursPermis` (letters the window's design text fixes).
// Use: EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
[[nodiscard]] QStringList DefautsDesControles(const QWidget& fenetre,
                                              const QString& accelerateursPermis = {});
