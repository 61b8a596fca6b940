#pragma once

#include <QDialog>

// About box of the animation side: the program's icon, the product line, the version and a
// credit line, closed with OK.
class TAboutBox2 : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox2(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
