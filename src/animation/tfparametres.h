#pragma once

#include <QMainWindow>

// The main window: animation settings and the pupil list.
class TFParametres : public QMainWindow {
    Q_OBJECT
public:
    explicit TFParametres(QWidget* parent = nullptr);

Q_SIGNALS:
    // The window has closed, by "X  Fermer la session" or otherwise: the program ends.
    void sessionFermee();

protected:
    void closeEvent(QCloseEvent* event) override;
};
