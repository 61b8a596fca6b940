#pragma once

#include "animation/pointeur_systeme.h"

#include <QPoint>

// The system pointer as the test sets it.
class PointeurFactice final : public PointeurSysteme {
public:
    QPoint position;
    QPoint Position() const override { return position; }
    void Placer(QPoint p) override { position = p; }
};
