#include "core/impression/rendu_page.h"

#include "core/commun/fichier_atomique.h"
#include "core/dessin/calcul_verifie.h"
#include "core/dessin/creation_raster.h"
#include "core/dessin/lettre_dessin.h"
#include "core/dessin/rendu_figures.h"
#include "core/impression/echelle_pdf.h"
#include "core/mesures/mesures.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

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
        const int taille = TailleDessinSurPage(d, r);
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

namespace {
Resultat PageImpossible(const PageImprimante& page) {
    return {.ok = false,
            .message = QStringLiteral("La page de %1 × %2 pixels ne peut pas être dessinée : "
                                      "elle est vide ou trop grande pour la mémoire.")
                           .arg(page.largeur)
                           .arg(page.hauteur)};
}
} // namespace

MesurePage MesurerPage(const DescriptionDessin& description, int typeDessin,
                       const PageImprimante& page) {
    if (!page.Utilisable())
        return {.resultat = PageImpossible(page)};
    DescriptionDessin essai = description;
    Canevas compteur(page.largeur, page.hauteur);
    compteur.PlafonnerElements(elementsPageVectorielleMax);
    try {
        return {.resultat = DessinerPage(compteur, essai, typeDessin, page.resolution)};
    } catch (const CanevasTropCharge&) {
        return {.resultat = {}, .dense = true};
    }
}

Resultat PeindrePage(QPainter& peintre, DescriptionDessin& d, int typeDessin,
                     const PageImprimante& page, bool dense) {
    if (dense) {
        QImage raster;
        if (const Resultat r = RendrePage(d, typeDessin, page, raster); !r)
            return r;
        PoserRaster(peintre, raster);
        return {};
    }
    if (!page.Utilisable())
        return PageImpossible(page);
    peintre.save();
    // A PDF page counts whole points: its device may be a pixel wider than the page.
    peintre.setClipRect(QRect(0, 0, page.largeur, page.hauteur));
    Resultat r;
    {
        Canevas canevas(peintre, page.largeur, page.hauteur);
        r = DessinerPage(canevas, d, typeDessin, page.resolution);
    }
    peintre.restore();
    return r;
}

Resultat RendrePage(DescriptionDessin& d, int typeDessin, const PageImprimante& page,
                    QImage& raster) {
    const auto impossible = [&page] {
        return PageImpossible(page);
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
// points, 842 × 595: 7016.7 × 4958.3 pixels, so the last two rows of the page fall off it.)
PageImprimante PagePdf() {
    return {7016, 4961, resolutionPdf};
}

namespace {

// Runs of equal consecutive rows of a raster, each with the index of the first run whose rows
// are equal to its own, and how many runs have those rows.
struct CoursesDeLignes {
    struct Course {
        int debut = 0;
        int fin = 0;
        std::size_t modele = 0; // index of the first run of these rows
    };
    std::vector<Course> courses;
    std::vector<int> occurrences; // by run index, for the first run of its rows

    explicit CoursesDeLignes(const QImage& raster) {
        const auto octets = std::size_t(raster.bytesPerLine());
        const auto ligne = [&](int y) {
            return QByteArrayView(raster.constScanLine(y), qsizetype(octets));
        };
        std::unordered_multimap<std::size_t, std::size_t> premieres; // rows' hash → run
        for (int y = 0; y < raster.height();) {
            int fin = y + 1;
            while (fin < raster.height() &&
                   std::memcmp(raster.constScanLine(y), raster.constScanLine(fin), octets) == 0)
                ++fin;
            const std::size_t cle = qHash(ligne(y));
            Course course{y, fin, courses.size()};
            const auto [debut, finCles] = premieres.equal_range(cle);
            for (auto it = debut; it != finCles; ++it)
                if (ligne(courses[it->second].debut) == ligne(y))
                    course.modele = it->second;
            if (course.modele == courses.size())
                premieres.emplace(cle, courses.size());
            courses.push_back(course);
            occurrences.push_back(0);
            ++occurrences[course.modele];
            y = fin;
        }
    }
};

} // namespace

void PoserRaster(QPainter& peintre, const QImage& raster) {
    peintre.save();
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    peintre.setRenderHint(QPainter::LosslessImageRendering, true);
    // A page past elementsPageVectorielleMax items is a fine grid whose rows repeat. Rows that
    // come back, or run over many rows, are drawn from one image of one row, which a PDF
    // stores once, stretched over each run of them; the other rows go by bands of the raster. So a
    // grid is stored as the few rows of one period rather than as a whole page of pixels to
    // compress.
    const CoursesDeLignes c(raster);
    std::vector<QImage> lignes(c.courses.size());
    constexpr int bandeMax = 256; // rows of a band
    constexpr int courseMax = 16; // a longer run of rows is one row stretched
    int bande = 0;                // first row of the band not drawn yet
    const auto poserBande = [&](int fin) {
        if (bande < fin)
            peintre.drawImage(QPoint(0, bande), raster.copy(0, bande, raster.width(), fin - bande));
        bande = fin;
    };
    for (const auto& course : c.courses) {
        if (c.occurrences[course.modele] == 1 && course.fin - course.debut <= courseMax) {
            if (course.fin - bande > bandeMax)
                poserBande(course.debut);
            continue;
        }
        poserBande(course.debut);
        QImage& ligne = lignes[course.modele];
        if (ligne.isNull())
            ligne = raster.copy(0, course.debut, raster.width(), 1);
        peintre.drawImage(QRectF(0, course.debut, raster.width(), course.fin - course.debut),
                          ligne);
        bande = course.fin;
    }
    poserBande(raster.height());
    peintre.restore();
}

namespace {

// The pages into `sortie`, with their footers; the message names `chemin`.
Resultat PeindrePdf(QIODevice& sortie, const QString& chemin, const QList<DescriptionDessin>& pages,
                    const QStringList& piedsDePage) {
    QPdfWriter pdf(&sortie);
    MettreEnPagePdf(pdf);
    pdf.setCreator(QStringLiteral("Vistrelle"));
    const PageImprimante page = PagePdf();
    QPainter peintre;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        DescriptionDessin d = pages[i];
        const MesurePage mesure = MesurerPage(d, d.typeDessin, page);
        Resultat r = mesure.resultat;
        if (r) {
            if (i == 0 ? !peintre.begin(&pdf) : !pdf.newPage())
                return Resultat{.ok = false, .message = MessageCreationImpossible(chemin)};
            r = PeindrePage(peintre, d, d.typeDessin, page, mesure.dense);
            if (r && i < piedsDePage.size() && !piedsDePage[i].isEmpty())
                PeindrePiedDePage(peintre, page, piedsDePage[i]);
        }
        if (!r)
            return Resultat{
                .ok = false,
                .message =
                    QStringLiteral("%1 : page %2 : %3").arg(chemin).arg(i + 1).arg(r.message)};
    }
    if (peintre.isActive() && !peintre.end())
        return Resultat{.ok = false};
    return Resultat{};
}

} // namespace

Resultat EcrirePdf(const QString& chemin, const QList<DescriptionDessin>& pages) {
    return EcrirePdf(chemin, pages, OptionsPdf{});
}

Resultat EcrirePdf(const QString& chemin, const QList<DescriptionDessin>& pages,
                   const OptionsPdf& options) {
    return EcrireFichierEnFlux(chemin, [&](QIODevice& fichier) {
        if (!options.echelleReelle)
            return PeindrePdf(fichier, chemin, pages, options.piedsDePage);
        // The viewer preference is set on the whole file: the pages are drawn in memory, then
        // rewritten by libqpdf into the file.
        QBuffer tampon;
        tampon.open(QIODevice::WriteOnly);
        if (Resultat r = PeindrePdf(tampon, chemin, pages, options.piedsDePage); !r)
            return r;
        tampon.close();
        QString erreur;
        const std::optional<QByteArray> mis = PdfAEchelleReelle(tampon.data(), erreur);
        if (!mis)
            return Resultat{.ok = false, .message = QStringLiteral("%1 : %2").arg(chemin, erreur)};
        if (fichier.write(*mis) != mis->size())
            return Resultat{.ok = false};
        return Resultat{};
    });
}

namespace {
QFont PolicePiedDePage(const PageImprimante& page) {
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(std::max(1, page.resolution * 8 / 72)); // 8 points
    return police;
}
} // namespace

QRect RectPiedDePage(const PageImprimante& page, const QString& texte) {
    if (!page.Utilisable() || texte.isEmpty())
        return {};
    const auto pixels = [&page](double mm) {
        return int(std::lround(mm * page.resolution / 25.4));
    };
    const int marge = pixels(margePiedDePageMm), bord = std::max(1, pixels(1.0));
    const QFontMetrics metriques(PolicePiedDePage(page), nullptr);
    const int largeur = std::min(metriques.horizontalAdvance(texte) + 2 * bord,
                                 std::max(1, page.largeur - 2 * marge));
    const int hauteur = metriques.height() + 2 * bord;
    return {marge, page.hauteur - marge - hauteur, largeur, hauteur};
}

void PeindrePiedDePage(QPainter& peintre, const PageImprimante& page, const QString& texte) {
    const QRect bande = RectPiedDePage(page, texte);
    if (bande.isEmpty())
        return;
    peintre.save();
    peintre.fillRect(bande, Qt::white);
    peintre.setFont(PolicePiedDePage(page));
    peintre.setPen(Qt::black);
    peintre.drawText(bande, Qt::AlignCenter | Qt::TextSingleLine, texte);
    peintre.restore();
}

bool PreparerPagePdf(DescriptionDessin& d) {
    LireImprimante(d, PagePdf(), d.resolutionEcran);
    d.largeurZoneApercu = largeurZoneApercuNominale;
    d.hauteurZoneApercu = hauteurZoneApercuNominale;
    return CalculerApercuPage(d);
}
