// Render and encode speed: each figure kind in a 10 × 10 grid and the glyph pattern ("o",
// 7 × 7, fill "Motif 3", so the flood fill runs) at three picture sizes, the BMP and JPEG
// encoders on a 1920 × 1080 picture, and the whole command-line tool. The raster is handed
// back to the renderer at every iteration, as the drawing window does.
#include "core/dessin/rendu_ecran.h"
#include "core/fichiers/ecriture_image.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

DescriptionDessin Description(int type, int largeur, int hauteur) {
    DescriptionDessin d;
    d.typeDessin = type;
    d.LargeurEcran = largeur;
    d.HauteurEcran = hauteur;
    d.nombreDeTraces = 10;
    d.couleur1 = 0xF0E0D0;
    d.couleur2 = 0x000000;
    d.couleur3 = 0x0000FF;
    d.NomFonte = QStringLiteral("DejaVu Sans");
    if (type == MotifGlyphe) {
        d.lettre = 'o';
        d.nombreDeMotifs = 7;
        d.choixRemplissage = RemplirMotif3;
    }
    return d;
}

void Rendu(benchmark::State& etat) {
    DescriptionDessin d = Description(int(etat.range(0)), int(etat.range(1)), int(etat.range(2)));
    QImage image;
    for (auto _ : etat) {
        image = DessinerImage(d, d.typeDessin, std::move(image));
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Tailles(benchmark::internal::Benchmark* b) {
    b->ArgNames({"type", "largeur", "hauteur"});
    for (const auto& [largeur, hauteur] : {std::pair{720, 576}, {1920, 1080}, {8000, 6000}})
        for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 20})
            b->Args({type, largeur, hauteur});
    b->Unit(benchmark::kMillisecond);
}

QImage Image1080() {
    DescriptionDessin d = Description(MotifGlyphe, 1920, 1080);
    return DessinerImage(d, d.typeDessin);
}

void EncodageBmp(benchmark::State& etat) {
    const QImage image = Image1080();
    for (auto _ : etat)
        benchmark::DoNotOptimize(EncoderBmp(image));
}

void EncodageJpeg(benchmark::State& etat) {
    const QImage image = Image1080();
    for (auto _ : etat)
        benchmark::DoNotOptimize(EncoderJpeg(image, 100));
}

// Start, render at 1920 × 1080 and write a JPEG: one run of vistrelle-images.
void OutilLigneDeCommande(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QStringList arguments{
        QStringLiteral("--typeDessin=20"),        QStringLiteral("--lettre=o"),
        QStringLiteral("--nombreDeMotifs=7"),     QStringLiteral("--choixRemplissage=2"),
        QStringLiteral("--NomFonte=DejaVu Sans"), QStringLiteral("--couleur1=D0E0F0"),
        QStringLiteral("--couleur3=0000FF"),      QStringLiteral("--LargeurEcran=1920"),
        QStringLiteral("--HauteurEcran=1080"),    dossier.filePath(QStringLiteral("image.jpg"))};
    for (auto _ : etat) {
        QProcess outil;
        outil.start(QStringLiteral(VISTRELLE_IMAGES), arguments);
        if (!outil.waitForFinished() || outil.exitCode() != 0)
            etat.SkipWithError("vistrelle-images a échoué");
    }
}

} // namespace

BENCHMARK(Rendu)->Apply(Tailles);
BENCHMARK(EncodageBmp)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodageJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(OutilLigneDeCommande)->Unit(benchmark::kMillisecond);
