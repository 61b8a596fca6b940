// The canvas's text written from a mask of its ink against what it replaces: each cell filled,
// then drawText with the canvas's font, over a table of fonts (TrueType and CFF), sizes from
// the cached glyphs to the outlines, styles, letters and sequences of cells that overlap and
// clip at every edge.
#include "core/dessin/canevas.h"
#include "core/dessin/lettre_dessin.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr QRgb fond = 0xFF102030, pinceau = 0xFF00FF00, encre = 0xFFFF0000;

struct Cellule {
    int x, y;
    char lettre;
};

struct CasTexte {
    const char* fonte;
    int taillePixels;
    std::uint8_t style;
    std::vector<Cellule> cellules;
};

// The font the canvas sets for a size in pixels and a style.
QFont FonteDuCanevas(const char* nom, int taillePixels, std::uint8_t style) {
    QFont fonte{QString::fromLatin1(nom)};
    fonte.setPixelSize(taillePixels);
    fonte.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setKerning(false);
    fonte.setBold(style & StyleGras);
    fonte.setItalic(style & StyleItalique);
    fonte.setUnderline(style & StyleSouligne);
    fonte.setStrikeOut(style & StyleBarre);
    return fonte;
}

// The cells as the canvas drew them before its masks: fillRect, then drawText, cell by cell.
QImage Reference(const CasTexte& c, QSize taille) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(fond);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    const QFont fonte = FonteDuCanevas(c.fonte, c.taillePixels, c.style);
    p.setFont(fonte);
    p.setPen(QColor::fromRgb(encre));
    const QFontMetrics m(fonte, &image);
    for (const Cellule& cellule : c.cellules) {
        const QString texte = TexteDeLettre(cellule.lettre);
        p.fillRect(QRect(cellule.x, cellule.y, m.horizontalAdvance(texte), m.height()),
                   QColor::fromRgb(pinceau));
        p.drawText(QPoint(cellule.x, cellule.y + m.ascent()), texte);
    }
    return image;
}

QImage ParLeCanevas(const CasTexte& c, QSize taille) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(fond);
    Canevas canevas(image);
    canevas.NomFonte(QString::fromLatin1(c.fonte));
    canevas.TailleFonte(c.taillePixels, 72);
    canevas.StyleFonte(c.style);
    canevas.CouleurPinceau(DepuisQRgb(pinceau));
    canevas.CouleurFonte(DepuisQRgb(encre));
    for (const Cellule& cellule : c.cellules)
        canevas.EcrireTexte(cellule.x, cellule.y, TexteDeLettre(cellule.lettre));
    return image;
}

// Cells of one letter on a grid of step `pas` from (x0, y0), some of them off the raster.
std::vector<Cellule> Grille(char lettre, int x0, int y0, int pas, int n) {
    std::vector<Cellule> cellules;
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            cellules.push_back({x0 + c * pas, y0 + r * pas, lettre});
    return cellules;
}

TEST(CanevasTexte, MasqueCommeDrawText) {
    const QSize taille(360, 260);
    const std::vector<Cellule> melange = {{-7, -9, 'o'},     {50, 40, 'o'},   {51, 41, 'o'},
                                          {300, 200, 'g'},   {330, -20, 'g'}, {-30, 230, 'g'},
                                          {10, 10, 'W'},     {11, 200, 'W'},  {200, 100, '\xe9'},
                                          {201, 99, '\xe9'}, {120, 120, 'o'}};
    const std::vector<CasTexte> cas = {
        {"DejaVu Sans", 12, 0, Grille('o', -3, -5, 29, 14)},
        {"DejaVu Sans", 40, StyleGras, Grille('W', -11, -13, 37, 10)},
        {"DejaVu Sans", 63, 0, melange},
        {"DejaVu Sans", 65, StyleItalique, melange},
        {"DejaVu Sans", 140, StyleSouligne, Grille('o', -40, -60, 70, 6)},
        {"DejaVu Sans", 333, 0, Grille('o', -100, -150, 107, 4)},
        {"DejaVu Serif", 97, StyleGras | StyleItalique, melange},
        {"DejaVu Serif", 180, StyleBarre | StyleSouligne, Grille('j', -60, -90, 83, 5)},
        {"DejaVu Sans Mono", 21, StyleBarre, melange},
        {"Nimbus Sans", 150, 0, Grille('g', -45, -70, 61, 6)},
        {"Nimbus Roman", 77, StyleItalique | StyleSouligne, melange},
        {"Nimbus Roman", 9, 0, Grille('e', 1, 2, 13, 20)},
        // An outline cut by the raster's top edge gives a pixel more than uncut.
        {"DejaVu Serif", 333, StyleGras | StyleItalique, Grille('g', -37, -11, 320, 2)},
        {"DejaVu Serif", 333, StyleGras | StyleItalique, {{40, 30, 'g'}, {-5, -11, 'g'}}},
    };
    for (const CasTexte& c : cas) {
        SCOPED_TRACE(testing::Message() << c.fonte << " " << c.taillePixels << " px, style "
                                        << int(c.style) << ", " << c.cellules.size() << " cells");
        const QImage attendu = Reference(c, taille);
        const QImage obtenu = ParLeCanevas(c, taille);
        int differences = 0;
        QPoint premiere(-1, -1);
        for (int y = 0; y < taille.height(); ++y)
            for (int x = 0; x < taille.width(); ++x)
                if (attendu.pixel(x, y) != obtenu.pixel(x, y) && differences++ == 0)
                    premiere = QPoint(x, y);
        EXPECT_EQ(differences, 0) << "first at " << premiere.x() << ", " << premiere.y();
    }
}

} // namespace
