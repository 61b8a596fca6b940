#pragma once

#include <QWidget>

class QBoxLayout;
class QLineEdit;
class QToolButton;

// Up-down arrows bound to a text field. Each arrow press (and each repeat while it is held)
// reads the field's number, moves it by Increment within Min..Max without wrapping, and writes
// it back into the field as a decimal text (so the field's own change handling runs, as typing
// would). A field text that is not a number steps from the last Position. While Max is below
// Min (an empty range) the arrows do nothing.
//
// Vertical arrows: the upper one goes up. Horizontal arrows: the right one goes up. With
// ArrowKeys on, the keyboard's up and down keys in the field step it too.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    void setAssociate(QLineEdit* champ);

    int Min() const { return min_; }
    void setMin(int v) { min_ = v; }
    int Max() const { return max_; }
    void setMax(int v) { max_ = v; }
    int Increment() const { return increment_; }
    void setIncrement(int v) { increment_ = v; }

    // The field's number brought within Min..Max, or the last position when the field holds
    // no number.
    int Position() const;
    // Brought within Min..Max and written into the field.
    void setPosition(int v);

    void setOrientation(Qt::Orientation orientation);

    void setArrowKeys(bool actif) { arrowKeys_ = actif; }

    // One step up or down, exactly as pressing an arrow.
    void Monter() { Pas(1); }
    void Descendre() { Pas(-1); }

    QToolButton* BoutonHaut() const { return haut_; }
    QToolButton* BoutonBas() const { return bas_; }

Q_SIGNALS:
    // After each step, with the direction.
    void OnClick(TUpDown* sender, bool versLeHaut);
    // A mouse button pressed on an arrow has been released.
    void OnMouseUp(TUpDown* sender);

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void Pas(int sens);
    void Ecrire();

    QLineEdit* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int increment_ = 1;
    int position_ = 0;
    Qt::Orientation orientation_ = Qt::Vertical;
    bool arrowKeys_ = true;
    QBoxLayout* disposition_;
    QToolButton* haut_;
    QToolButton* bas_;
};
