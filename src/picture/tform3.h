#pragma once

#include <QDialog>

// Placeholder window until its own work lands.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};
