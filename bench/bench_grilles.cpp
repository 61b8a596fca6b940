// Dense grids, the slowest descriptions found for the renderer: thousands to billions of
// overlapping figures or glyphs, small and large, at 1920 × 1080 (target: 30 ms) and
// 8000 × 6000 (target: 400 ms). `Grille` hands the raster back at every iteration, as the
// drawing window does (steady state); `GrillePremierRendu` takes fresh memory each time, as
// the first render after a size change does.
#include "core/dessin/rendu_ecran.h"

#include <benchmark/benchmark.h>

namespace {

struct Cas {
    int type, taille, nombre, plume;
};

// type, figure size (font size for the glyph), count, pen width.
constexpr Cas pires[] = {
    {Triangles, 3, 100000, 2},       // the triangles of 3 px first reported
    {Triangles, 1, 3000, 30},        // tiny figures under a wide pen
    {Losanges, 3, 100000, 30},       //
    {Ellipses, 1000, 3000, 30},      // large figures a pixel apart
    {Cercles, 1000, 100000, 30},     //
    {Ellipses, 5000, 100000, 30},    // the slowest found at 8000 × 6000
    {Carres, 5000, 2000000000, 0},   // larger than the picture, pitch 0
    {MotifGlyphe, 1000, 300, 0},     // glyphs of 1000 points, 6 px apart
    {MotifGlyphe, 40, 2000000, 0},   // small glyphs, pitch 0
    {MotifGlyphe, 3000, 2000, 0},    // glyphs larger than the picture
    {RayuresVerticales, 3, 5000, 2}, // stripes a pixel apart
};

DescriptionDessin Description(const Cas& c, int largeur, int hauteur) {
    DescriptionDessin d;
    d.typeDessin = c.type;
    d.LargeurEcran = largeur;
    d.HauteurEcran = hauteur;
    d.tailleDessin = c.taille;
    d.nombreDeTraces = c.nombre;
    d.largeurDePlume = c.plume;
    d.couleur1 = 0xF0E0D0;
    d.couleur2 = 0x000000;
    d.couleur3 = 0x0000FF;
    d.NomFonte = QStringLiteral("DejaVu Sans");
    if (c.type == MotifGlyphe) {
        d.lettre = 'o';
        d.tailleFonte = c.taille;
        d.nombreDeMotifs = c.nombre;
        d.choixRemplissage = RemplirMotif3;
    }
    return d;
}

void Grille(benchmark::State& etat) {
    DescriptionDessin d = Description(pires[etat.range(0)], int(etat.range(1)), int(etat.range(2)));
    QImage image;
    for (auto _ : etat) {
        image = DessinerImage(d, d.typeDessin, std::move(image));
        benchmark::DoNotOptimize(image.constBits());
    }
}

void GrillePremierRendu(benchmark::State& etat) {
    DescriptionDessin d = Description(pires[etat.range(0)], int(etat.range(1)), int(etat.range(2)));
    for (auto _ : etat) {
        const QImage image = DessinerImage(d, d.typeDessin);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Tailles(benchmark::internal::Benchmark* b) {
    b->ArgNames({"cas", "largeur", "hauteur"});
    for (const auto& [largeur, hauteur] : {std::pair{1920, 1080}, {8000, 6000}})
        for (int cas = 0; cas < int(std::size(pires)); ++cas)
            b->Args({cas, largeur, hauteur});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(Grille)->Apply(Tailles);
BENCHMARK(GrillePremierRendu)->Apply(Tailles);
