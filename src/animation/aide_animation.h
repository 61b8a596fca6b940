#pragma once

#include <QDialog>

class QPlainTextEdit;

// Help of the animation side and its keyboard shortcuts. The text can be edited; the changes
// last until the end of the run and are saved nowhere.
class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    // The lines shown when the window is created.
    static QStringList lignesAide();

private:
    QPlainTextEdit* texte_ = nullptr;
};
