#include "core/impression/rendu_page.h"

#include "core/commun/fichier_atomique.h"
#include "core/dessin/creation_raster.h"
#include "core/dessin/lettre_dessin.h"
#include "core/dessin/rendu_ecran_calcul.h"
#include "core/dessin/rendu_ecran_figures.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace calcul;

void LireImprimante(DescriptionDessin& d, const std::optional<PageImprimante>& page,
                    int resolutionEcran) {
    if (page) {
        d.resolutionImprimante = page->resolution;
        d.largeurPage = page->largeur;
        d.hauteurPage = page->hauteur;
    }
    d.resolutionEcran = resolutionEcran;
}

bool CalculerApercuPage(DescriptionDessin& d) {
    if (d.largeurPage <= 0 || d.hauteurPage <= 0 || d.largeurZoneApercu <= 0 ||
        d.hauteurZoneApercu <= 0)
        return false;
    const auto auPlafond = [](std::int64_t a, std::int64_t b) {
        return (a + b - 1) / b;
    };
    const std::int64_t k = std::max(auPlafond(d.largeurPage, d.largeurZoneApercu),
                                    auPlafond(d.hauteurPage, d.hauteurZoneApercu));
    d.largeurPageApercu = int(d.largeurPage / k);
    d.hauteurPageApercu = int(d.hauteurPage / k);
    return true;
}

namespace {

void DessinerGlyphes(Canevas& page, const DescriptionDessin& d, int resolution, int dh, int dv) {
    // The brush keeps couleur1: every glyph cell takes the page's background, whatever the
    // fill choice, and no flood fill is made.
    page.TailleFonte(d.tailleFonte, resolution);
    page.NomFonte(d.NomFonte);
    page.CouleurFonte(d.couleur2);
    page.StyleFonte(d.styleFonte);
    const QString texte = TexteDeLettre(d.lettre);
    const int largeur = page.Largeur(), hauteur = page.Hauteur();
    if (d.nombreDeMotifs == 1) {
        const int g = Div(Fois(d.tailleFonte, resolution), 72);
        const double etendue = rapportLettre * g;
        const int x = Plus(Tronque((largeur - etendue) / 2), dh);
        const int y = Moins(Tronque((hauteur - etendue) / 2), dv);
        page.EcrireTexte(x, y, texte);
    } else {
        DessinerGrilleTexte(page, texte, largeur, d.nombreDeMotifs, dh, dv);
    }
}

} // namespace

Resultat DessinerPage(Canevas& page, DescriptionDessin& d, int typeDessin, int resolution) {
    const int largeur = page.Largeur(), hauteur = page.Hauteur();
    d.largeurPage = largeur;
    d.hauteurPage = hauteur;
    d.resolutionImprimante = resolution;
    double r = 0;
    int dh = 0, dv = 0;
    try {
        Div(largeur, d.largeurPageApercu); // a preview page of no width has no scale
        r = double(largeur) / double(d.largeurPageApercu);
        dh = Tronque(d.decalageHorizontal * r);
        dv = Tronque(d.decalageVertical * r);
    } catch (const DepassementCalcul&) {
        return {.ok = false,
                .message = QStringLiteral("La page ne peut pas être dessinée : l'aperçu de la "
                                          "page (%1 pixels de large) ne donne pas d'échelle "
                                          "pour une page de %2 pixels.")
                               .arg(d.largeurPageApercu)
                               .arg(largeur)};
    }
    page.CouleurPinceau(d.couleur1);
    page.RemplirRectangle(0, 0, largeur, hauteur);
    try {
        const int taille = Tronque(d.tailleDessin * r);
        page.LargeurPlume(Tronque(d.largeurDePlume * r / diviseurPlume));
        page.CouleurPlume(d.plumeNoire ? 0x000000 : 0xFFFFFF);
        if (d.largeurDePlume == 0)
            page.CouleurPlume(d.couleur1);
        const MesuresFigures m = MesurerFigures(largeur, hauteur, taille, d.nombreDeTraces);
        if (typeDessin >= RayuresVerticales && typeDessin <= Triangles) {
            page.CouleurPinceau(d.couleur2);
            DessinerFigures(page, typeDessin, m);
        } else if (typeDessin == MotifGlyphe) {
            DessinerGlyphes(page, d, resolution, dh, dv);
        }
    } catch (const DepassementCalcul&) {
        // The drawing ends here; the page keeps what was drawn.
    }
    return {};
}

Resultat RendrePage(DescriptionDessin& d, int typeDessin, const PageImprimante& page,
                    QImage& raster) {
    const auto impossible = [&page] {
        return Resultat{.ok = false,
                        .message = QStringLiteral("La page de %1 × %2 pixels ne peut pas être "
                                                  "dessinée : elle est vide ou trop grande pour "
                                                  "la mémoire.")
                                       .arg(page.largeur)
                                       .arg(page.hauteur)};
    };
    if (!page.Utilisable())
        return impossible();
    const QSize taille(page.largeur, page.hauteur);
    if (raster.size() != taille || raster.format() != QImage::Format_RGB32) {
        raster = QImage(); // its memory goes back before the new raster takes its own
        raster = CreerRaster(taille);
        if (raster.isNull())
            return impossible();
    }
    const int pointsParMetre = int(page.resolution / 0.0254 + 0.5);
    raster.setDotsPerMeterX(pointsParMetre);
    raster.setDotsPerMeterY(pointsParMetre);
    Canevas canevas(raster);
    return DessinerPage(canevas, d, typeDessin, page.resolution);
}

namespace {
constexpr int resolutionPdf = 600;

void MettreEnPagePdf(QPdfWriter& pdf) {
    pdf.setResolution(resolutionPdf);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}
} // namespace

// A4 is 297 × 210 mm: 7015.7 × 4960.6 pixels at 600 per inch. (Qt's PDF page counts whole
// points, 842 × 595, hence PoserRaster's target.)
PageImprimante PagePdf() {
    return {7016, 4961, resolutionPdf};
}

void PoserRaster(QPainter& peintre, const QImage& raster) {
    const QPaintDevice& appareil = *peintre.device();
    // A raster within two pixels of the device fills it: the PDF page in whole points is a
    // little off the page in pixels. The image is stored whole, its placement only scaled.
    const bool pleinePage = std::abs(appareil.width() - raster.width()) <= 3 &&
                            std::abs(appareil.height() - raster.height()) <= 3;
    const QSize taille = pleinePage ? QSize(appareil.width(), appareil.height()) : raster.size();
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    peintre.setRenderHint(QPainter::LosslessImageRendering, true);
    peintre.drawImage(QRect(QPoint(0, 0), taille), raster);
}

Resultat EcrirePdf(const QString& chemin, const QList<DescriptionDessin>& pages) {
    QByteArray octets;
    {
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&tampon);
        MettreEnPagePdf(pdf);
        pdf.setCreator(QStringLiteral("Vistrelle"));
        const PageImprimante page = PagePdf();
        QPainter peintre;
        QImage raster;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            DescriptionDessin d = pages[i];
            if (const Resultat rendu = RendrePage(d, d.typeDessin, page, raster); !rendu)
                return {.ok = false,
                        .message = QStringLiteral("%1 : page %2 : %3")
                                       .arg(chemin)
                                       .arg(i + 1)
                                       .arg(rendu.message)};
            if (i == 0 ? !peintre.begin(&pdf) : !pdf.newPage())
                return {.ok = false, .message = MessageCreationImpossible(chemin)};
            PoserRaster(peintre, raster);
        }
        if (peintre.isActive())
            peintre.end();
    }
    return EcrireFichierEntier(octets, chemin);
}

bool PreparerPagePdf(DescriptionDessin& d) {
    LireImprimante(d, PagePdf(), d.resolutionEcran);
    d.largeurZoneApercu = largeurZoneApercuNominale;
    d.hauteurZoneApercu = hauteurZoneApercuNominale;
    return CalculerApercuPage(d);
}
