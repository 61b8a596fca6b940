#pragma once

#include <QWidget>

// Placeholder window until its own work lands.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};
