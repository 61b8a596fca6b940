#pragma once

#include <QDialog>

// Placeholder window until its own work lands.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};
