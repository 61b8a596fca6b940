/*
 * Sizes the picture for the screen or the print preview, records that size in the description and
 * fills a recycled or new raster with the background colour.
 */
#include "rendu_ecran.h"

// Placeholder until the renderer lands: the background alone.
QImage DessinerImage(DescriptionDessin& d, int, QImage recyclage)
{
    d.largeurImage = d.apercuImpression ? d.largeurPageApercu : d.LargeurEcran;
    d.hauteurImage = d.apercuImpression ? d.hauteurPageApercu : d.HauteurEcran;
    QImage image = recyclage.size() == QSize(d.largeurImage, d.hauteurImage)
                       ? std::move(recyclage)
                       : QImage(d.largeurImage, d.hauteurImage, QImage::Format_RGB32);
    // Couleur keeps red in its low byte: 0x0000FF fills the raster with pure red.
    const Couleur b = CouleurDeFond(d);
    image.fill(QColor(b & 0xFF, (b >> 8) & 0xFF, (b >> 16) & 0xFF));
    return image;
}
