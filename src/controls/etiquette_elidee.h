#pragma once

#include <QLabel>
#include <QString>

class QPaintEvent;

// A one-line label for a text that ends with a path ("Chemin : /home/…/Pictures"). text() is
// always the whole text; when it is wider than the label, the label shows it cut in its middle
// ("…"), so that its start and the file name at its end stay in sight. The cut follows the
// label's width as the window is resized. The whole text is also the label's tooltip and its
// accessible description (a screen reader reads the name, then the path), and "Copier le texte"
// in its context menu puts it on the clipboard. The label asks its layout for no width of its
// own: it takes what it is given.
class EtiquetteElidee : public QLabel {
public:
    explicit EtiquetteElidee(QWidget* parent = nullptr);

    // Shows `texte` (plain text, never markup) and makes it the tooltip and the accessible
    // description; an empty text leaves neither.
    void AfficherTexte(const QString& texte);

    // What the label shows at its present width: text(), or text() cut in its middle.
    [[nodiscard]] QString TexteAffiche() const;

    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    [[nodiscard]] int LargeurTexte() const;
};
