#pragma once

#include <QLabel>
#include <QString>

// The preview of a picture dialog: the picture under the cursor, reduced to fit; a file that
// cannot be read says so in words instead of an empty square.
class ApercuImage : public QLabel {
    Q_OBJECT
public:
    static constexpr int largeurApercu = 200;
    static constexpr int hauteurApercu = 150;

    explicit ApercuImage(QWidget* parent = nullptr);

public Q_SLOTS:
    // Shows the picture of `chemin`; an empty path or a folder shows nothing.
    void Montrer(const QString& chemin);
};
