#pragma once

#include <QDialog>

// Placeholder window until its own work lands.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
