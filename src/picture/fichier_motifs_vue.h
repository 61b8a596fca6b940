#pragma once

#include <QDialog>

// Placeholder window until its own work lands.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
};
