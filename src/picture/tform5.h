#pragma once

#include <QDialog>

// Placeholder window until its own work lands.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};
