#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// The drawing window's picture area (Image1): a surface of the button-face colour on which the
// last picture drawn is shown, reduced, at its rectangle. The reduced picture is kept between
// renders and its memory reused, so a render costs one reduction and one small paint.
class TZoneApercu : public QWidget {
    Q_OBJECT
public:
    explicit TZoneApercu(QWidget* parent = nullptr);

    // Leaves only the button-face colour.
    void Effacer();
    // Shows `raster` reduced without smoothing into `rect` (at its own size when it already has
    // the size of the rectangle). A null raster or an empty rectangle leaves the area cleared.
    void Dessiner(const QImage& raster, const QRect& rect);

Q_SIGNALS:
    // The area has been shown or has changed size: what it shows needs to be framed again.
    void OnResize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QImage apercu_;
    QImage reserve_; // memory of the last reduced picture while the area is cleared
    QRect rect_;
};
