#pragma once

#include <QDialog>

// Placeholder window until its own work lands.
class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
};
