/*
 * Draws a printed page small, into a raster of the preview's size, by scaling the painter and
 * running the PeindrePage and PeindrePiedDePage that also serve the paper. The background comes
 * first, then the page and its footer in page pixels, then the cross in raster pixels once the
 * scale is undone.
 */
#include "core/impression/apercu_page.h"

#include "core/dessin/canevas.h"
#include "core/dessin/rendu_ecran.h"
#include "core/impression/rendu_page.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <utility>

namespace {

// The cross through the centre of the preview, one pixel wide.
void PeindreCible(QPainter& peintre, const QImage& image, Couleur couleur) {
    const int cx = image.width() / 2, cy = image.height() / 2;
    peintre.setPen(QPen(QColor(VersQRgb(couleur)), 0));
    peintre.drawLine(cx, 0, cx, image.height());
    peintre.drawLine(0, cy, image.width(), cy);
}

} // namespace

QImage DessinerApercuPage(DescriptionDessin& d, int typeDessin, const QString& piedDePage,
                          QImage recyclage) {
    const bool apercu = d.apercuImpression;
    d.apercuImpression = true; // the raster has the preview's size
    QImage image = PreparerBitmap(d, std::move(recyclage));
    // Put back before the null test, so that the caller's flag survives a failed raster too.
    d.apercuImpression = apercu;
    if (image.isNull())
        return image;
    image.fill(QColor(VersQRgb(d.couleur1)));
    const PageImprimante page{d.largeurPage, d.hauteurPage, d.resolutionImprimante};
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setRenderHint(QPainter::TextAntialiasing, false);
    if (page.Utilisable()) {
        // Preview pixels per page pixel: a page 7016 wide on a raster 501 wide gives about 0.0714.
        const double echelle = double(image.width()) / double(page.largeur);
        peintre.save();
        peintre.scale(echelle, echelle);
        DescriptionDessin copie = d;
        if (PeindrePage(peintre, copie, typeDessin, page, false))
            PeindrePiedDePage(peintre, page, piedDePage);
        peintre.restore();
    }
    PeindreCible(peintre, image, d.couleur2);
    return image;
}
