#pragma once

#include <QDialog>

// Placeholder window until its own work lands.
class TAboutBox2 : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox2(QWidget* parent = nullptr);
};
