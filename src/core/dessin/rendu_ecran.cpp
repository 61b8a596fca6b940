/*
 * Renders a drawing description into an RGB32 raster, for the screen or the print preview.
 * DessinerImage has PreparerBitmap obtain the raster first, which also stores its size in the
 * description; the glyph and cross code read that size, so they must run afterwards. The
 * background is painted next, then the figure or glyph, and the preview cross last so that it lies
 * on top. Overflow in the checked arithmetic travels as DepassementCalcul and is caught in this
 * code.
 */
#include "core/dessin/rendu_ecran.h"

#include "core/dessin/calcul_verifie.h"
#include "core/dessin/canevas.h"
#include "core/dessin/creation_raster.h"
#include "core/dessin/lettre_dessin.h"
#include "core/dessin/rendu_figures.h"

using namespace calcul;

QSize TailleRendu(const DescriptionDessin& d) {
    return d.apercuImpression ? QSize(d.largeurPageApercu, d.hauteurPageApercu)
                              : QSize(d.LargeurEcran, d.HauteurEcran);
}

QString MessageRenduImpossible(const DescriptionDessin& d) {
    const QSize taille = TailleRendu(d);
    const QString image =
        QStringLiteral("L'image de %1 × %2 pixels").arg(taille.width()).arg(taille.height());
    return taille.isEmpty() ? QStringLiteral("%1 est vide").arg(image)
                            : QStringLiteral("%1 est trop grande pour la mémoire").arg(image);
}

QImage PreparerBitmap(DescriptionDessin& d, QImage recyclage) {
    const QSize taille = TailleRendu(d);
    const int largeur = taille.width(), hauteur = taille.height();
    if (largeur < 0 || hauteur < 0)
        return {};
    if (largeur == 0 || hauteur == 0) {
        d.largeurImage = largeur;
        d.hauteurImage = hauteur;
        return {};
    }
    // At four bytes per pixel the limit is 536,870,912 pixels: 23170 × 23170 passes and 23171 ×
    // 23171 does not. One side is widened before the product so that it is not computed in int.
    if (qsizetype(largeur) * hauteur > octetsRasterMax / 4)
        return {};
    QImage image;
    // A recycled raster still holds its old pixels; the caller must paint over them.
    if (recyclage.size() == QSize(largeur, hauteur) && recyclage.format() == QImage::Format_RGB32)
        image = std::move(recyclage);
    else {
        recyclage = QImage(); // its memory goes back before the new raster takes its own
        image = CreerRaster(QSize(largeur, hauteur));
    }
    if (image.isNull())
        return {};
    d.largeurImage = largeur;
    d.hauteurImage = hauteur;
    return image;
}

int TailleFonteApercu(const DescriptionDessin& d, int taillePoints) {
    try {
        // Multiplying before dividing keeps the precision. With 72 points, a preview width of 500,
        // a printer at 600, a page width of 5000 and a screen at 96, 21,600,000 / 480,000 gives
        // 45.
        const int p = Fois(Fois(taillePoints, d.largeurPageApercu), d.resolutionImprimante);
        const int q = Fois(d.largeurPage, d.resolutionEcran);
        return Tronque(double(p) / double(q));
    } catch (const DepassementCalcul&) {
        return taillePoints;
    }
}

namespace {

void DessinerMotifGlyphe(Canevas& canevas, const DescriptionDessin& d, Couleur fond) {
    const Couleur remplissage = CouleurDeRemplissage(d);
    const int taille = d.apercuImpression ? TailleFonteApercu(d, d.tailleFonte) : d.tailleFonte;
    canevas.TailleFonte(taille, d.resolutionEcran);
    canevas.CouleurPinceau(remplissage);
    const QString texte = TexteDeLettre(d.lettre);
    canevas.NomFonte(d.NomFonte);
    canevas.CouleurFonte(d.couleur2);
    canevas.StyleFonte(d.styleFonte);
    const int largeur = d.largeurImage, hauteur = d.hauteurImage;
    if (d.nombreDeMotifs == 1) {
        // The size in points stands for the glyph's extent in pixels: no text is measured.
        const int x = Plus(Div(Moins(largeur, taille), 2), d.decalageHorizontal);
        // The vertical offset is subtracted, so a positive one moves the glyph up: height 300,
        // size 100 and offset 20 give 100 - 20 = 80.
        const int y = Moins(Div(Moins(hauteur, taille), 2), d.decalageVertical);
        canevas.EcrireTexte(x, y, texte);
    } else {
        DessinerGrilleTexte(canevas, texte, largeur, d.nombreDeMotifs, d.decalageHorizontal,
                            d.decalageVertical);
    }
    // Everything reachable from the corner without crossing a stroke goes back to the
    // background: the fill colour stays only inside closed shapes.
    canevas.CouleurPinceau(fond);
    // The boundary must be the colour the glyph was written in, set by CouleurFonte above.
    canevas.RemplirJusquA(0, 0, d.couleur2);
}

void DessinerCible(Canevas& canevas, const DescriptionDessin& d) {
    const int cx = Div(d.largeurImage, 2), cy = Div(d.hauteurImage, 2);
    // Only the pen width is put back at the end; the pen colour stays `couleur2`.
    const int largeurGardee = canevas.LargeurPlume();
    canevas.LargeurPlume(1);
    canevas.CouleurPlume(d.couleur2);
    canevas.DeplacerVers(cx, 0);
    canevas.LigneVers(cx, d.hauteurImage);
    canevas.DeplacerVers(0, cy);
    canevas.LigneVers(d.largeurImage, cy);
    canevas.LargeurPlume(largeurGardee);
}

} // namespace

QImage DessinerImage(DescriptionDessin& d, int typeDessin, QImage recyclage) {
    QImage image = PreparerBitmap(d, std::move(recyclage));
    if (image.isNull())
        return image;
    Canevas canevas(image);
    const int largeur = image.width(), hauteur = image.height();
    const Couleur fond = CouleurDeFond(d);
    canevas.CouleurPinceau(fond);
    // Covers the whole raster, which also removes what a recycled one held.
    canevas.RemplirRectangle(0, 0, largeur, hauteur);
    canevas.CouleurPinceau(d.couleur2);
    canevas.LargeurPlume(d.largeurDePlume);
    canevas.CouleurPlume(d.plumeNoire ? 0x000000 : 0xFFFFFF);
    // A zero width replaces the black or white pen chosen just above with the background colour.
    if (d.largeurDePlume == 0)
        canevas.CouleurPlume(fond);
    try {
        // Measured for every drawing type, glyph included. An overflow here or in the figure also
        // skips the preview cross, which shares this try block.
        const MesuresFigures m = MesurerFigures(largeur, hauteur, d.tailleDessin, d.nombreDeTraces);
        if (typeDessin >= RayuresVerticales && typeDessin <= Triangles)
            DessinerFigures(canevas, typeDessin, m);
        else if (typeDessin == MotifGlyphe)
            DessinerMotifGlyphe(canevas, d, fond);
        if (d.apercuImpression)
            DessinerCible(canevas, d);
    } catch (const DepassementCalcul&) {
        // The drawing ends here; the raster keeps what was drawn.
    }
    return image;
}
