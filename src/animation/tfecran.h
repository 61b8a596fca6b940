#pragma once

#include <QWidget>

// Placeholder window until its own work lands.
class TFEcran : public QWidget {
    Q_OBJECT
public:
    explicit TFEcran(QWidget* parent = nullptr);
};
