// The renderer against Qt drawing the same picture on a QImage with QPainter (fillRect,
// drawEllipse, drawText): stripes, squares and circles in a 10 × 10 grid (figures of 15 and
// 90 pixels, pen of 2) and the glyph grid ("o", 7 × 7, 250 points, fill "Motif 3", whose flood
// fill Qt has no counterpart for), at 1920 × 1080 and 8000 × 6000. Both hand their raster back
// at every iteration (steady state). Then the background fill against a warm memset of the same
// raster, and apart the first touch of fresh memory.
#include "core/dessin/canevas.h"
#include "core/dessin/creation_raster.h"
#include "core/dessin/rendu_ecran.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr Couleur fond = 0xF0E0D0, motif = 0x000000, remplissage = 0x0000FF;

DescriptionDessin Description(int type, int largeur, int hauteur, int taille) {
    DescriptionDessin d;
    d.typeDessin = type;
    d.LargeurEcran = largeur;
    d.HauteurEcran = hauteur;
    d.tailleDessin = taille;
    d.nombreDeTraces = 10;
    d.couleur1 = fond;
    d.couleur2 = motif;
    d.couleur3 = remplissage;
    d.NomFonte = QStringLiteral("DejaVu Sans");
    if (type == MotifGlyphe) {
        d.lettre = 'o';
        d.nombreDeMotifs = 7;
        d.choixRemplissage = RemplirMotif3;
    }
    return d;
}

void Rendu(benchmark::State& etat) {
    DescriptionDessin d =
        Description(int(etat.range(0)), int(etat.range(1)), int(etat.range(2)), int(etat.range(3)));
    QImage image;
    for (auto _ : etat) {
        image = DessinerImage(d, d.typeDessin, std::move(image));
        benchmark::DoNotOptimize(image.constBits());
    }
}

QColor Qt(Couleur c) {
    return QColor::fromRgb(VersQRgb(c));
}

// A square or stripe with a pen of 2 as Qt draws it fastest: the pen's rectangle, then the
// brush's inside it.
void Cadre(QPainter& p, int x, int y, int largeur, int hauteur) {
    p.fillRect(QRect(x - 1, y - 1, largeur + 2, hauteur + 2), Qt(0x000000));
    p.fillRect(QRect(x + 1, y + 1, largeur - 2, hauteur - 2), Qt(motif));
}

// The figures of the same picture, at the places the renderer puts them.
void DessinerAvecQt(QPainter& p, const DescriptionDessin& d) {
    const int n = d.nombreDeTraces, t = d.tailleDessin, l = d.LargeurEcran, h = d.HauteurEcran;
    if (d.typeDessin == RayuresVerticales) {
        const int s = l / (2 * n - 1);
        for (int i = 0; i < n; ++i)
            Cadre(p, 2 * i * s, 0, t, h);
        return;
    }
    const int pas = t + (l - n * t) / (n - 1);
    p.setPen(QPen(Qt(0x000000), 2));
    p.setBrush(Qt(motif));
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) {
            if (d.typeDessin == Cercles)
                p.drawEllipse(QRect(c * pas, r * pas, t, t));
            else
                Cadre(p, c * pas, r * pas, t, t);
        }
}

// The glyph grid: each cell painted in the fill colour, then its glyph.
void DessinerGlyphesAvecQt(QPainter& p, const DescriptionDessin& d) {
    QFont fonte(d.NomFonte);
    fonte.setPixelSize(d.tailleFonte * d.resolutionEcran / 72);
    fonte.setStyleStrategy(QFont::NoAntialias);
    p.setFont(fonte);
    p.setPen(Qt(motif));
    const QFontMetrics m(fonte);
    const QString texte(QLatin1Char(d.lettre));
    const int s = d.LargeurEcran / (2 * d.nombreDeMotifs - 1);
    for (int c = 0; c < d.nombreDeMotifs; ++c)
        for (int r = 0; r < d.nombreDeMotifs; ++r) {
            const int x = 2 * c * s, y = 2 * r * s;
            p.fillRect(QRect(x, y, m.horizontalAdvance(texte), m.height()), Qt(remplissage));
            p.drawText(QPoint(x, y + m.ascent()), texte);
        }
}

void ReferenceQt(benchmark::State& etat) {
    const DescriptionDessin d =
        Description(int(etat.range(0)), int(etat.range(1)), int(etat.range(2)), int(etat.range(3)));
    QImage image = CreerRaster(QSize(d.LargeurEcran, d.HauteurEcran));
    for (auto _ : etat) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt(fond));
        if (d.typeDessin == MotifGlyphe)
            DessinerGlyphesAvecQt(p, d);
        else
            DessinerAvecQt(p, d);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Figures(benchmark::internal::Benchmark* b) {
    b->ArgNames({"type", "largeur", "hauteur", "taille"});
    for (const auto& [largeur, hauteur] : {std::pair{1920, 1080}, {8000, 6000}}) {
        for (int type : {RayuresVerticales, Carres, Cercles})
            for (int taille : {15, 90})
                b->Args({type, largeur, hauteur, taille});
        b->Args({MotifGlyphe, largeur, hauteur, 0});
    }
    b->Unit(benchmark::kMillisecond);
}

// The background alone, on a raster already touched: the canvas's fill, Qt's, and memset.
void FondCanevas(benchmark::State& etat) {
    QImage image = CreerRaster(QSize(int(etat.range(0)), int(etat.range(1))));
    image.fill(0);
    Canevas canevas(image);
    canevas.CouleurPinceau(fond);
    for (auto _ : etat) {
        canevas.RemplirRectangle(0, 0, image.width(), image.height());
        benchmark::ClobberMemory();
    }
}

void FondQImage(benchmark::State& etat) {
    QImage image = CreerRaster(QSize(int(etat.range(0)), int(etat.range(1))));
    image.fill(0);
    for (auto _ : etat) {
        image.fill(VersQRgb(fond));
        benchmark::ClobberMemory();
    }
}

void FondMemset(benchmark::State& etat) {
    QImage image = CreerRaster(QSize(int(etat.range(0)), int(etat.range(1))));
    image.fill(0);
    for (auto _ : etat) {
        std::memset(image.bits(), 0x5A, std::size_t(image.sizeInBytes()));
        benchmark::ClobberMemory();
    }
}

// The first render after a size change: fresh memory from CreerRaster, then the fill.
void FondPremierContact(benchmark::State& etat) {
    for (auto _ : etat) {
        QImage image = CreerRaster(QSize(int(etat.range(0)), int(etat.range(1))));
        Canevas canevas(image);
        canevas.CouleurPinceau(fond);
        canevas.RemplirRectangle(0, 0, image.width(), image.height());
        benchmark::DoNotOptimize(image.constBits());
    }
}

void TaillesFond(benchmark::internal::Benchmark* b) {
    b->ArgNames({"largeur", "hauteur"});
    for (const auto& [largeur, hauteur] : {std::pair{720, 576}, {1920, 1080}, {8000, 6000}})
        b->Args({largeur, hauteur});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(Rendu)->Apply(Figures);
BENCHMARK(ReferenceQt)->Apply(Figures);
BENCHMARK(FondCanevas)->Apply(TaillesFond);
BENCHMARK(FondQImage)->Apply(TaillesFond);
BENCHMARK(FondMemset)->Apply(TaillesFond);
BENCHMARK(FondPremierContact)->Apply(TaillesFond);
