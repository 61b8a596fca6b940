#pragma once

#include <QCursor>
#include <QPoint>

// The system pointer in screen coordinates, behind an interface so that tests can read and
// place it without moving the real one.
class PointeurSysteme {
public:
    virtual ~PointeurSysteme() = default;
    [[nodiscard]] virtual QPoint Position() const = 0;
    virtual void Placer(QPoint position) = 0;
};

// The real pointer.
class PointeurQt final : public PointeurSysteme {
public:
    [[nodiscard]] QPoint Position() const override { return QCursor::pos(); }
    void Placer(QPoint position) override { QCursor::setPos(position); }
};
