// Files at their worst: the memory a large save needs beyond the raster (BMP and JPEG are
// written row by row, so about nothing; encoding to a whole buffer first costs the file again),
// and the time of JPEG decodes at the work limits of the reader (a crafted progressive file
// with hundreds of scans is stopped; a legitimate progressive file of the largest size loads).
#include "core/commun/fichier_atomique.h"
#include "core/fichiers/ecriture_image.h"
#include "core/fichiers/lecture_image.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "jpeg_test.h"
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long PicMemoireKo() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// In a child process, so each measure starts from a fresh peak: the raster is made and touched,
// then `enregistrer` runs; the result is the growth of the peak memory, in MB.
template <typename Enregistrer>
double SurcoutEnregistrement(int largeur, int hauteur, Enregistrer enregistrer) {
    int tube[2];
    if (pipe(tube) != 0)
        std::abort();
    const pid_t enfant = fork();
    if (enfant == 0) {
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        for (int y = 0; y < hauteur; ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < largeur; ++x)
                ligne[x] = qRgb(x & 0xFF, y & 0xFF, (x / 64 + y / 64) & 1 ? 0 : 255);
        }
        const long avant = PicMemoireKo();
        enregistrer(image);
        const double surcout = double(PicMemoireKo() - avant) / 1024.0;
        (void)!write(tube[1], &surcout, sizeof surcout);
        _exit(0);
    }
    double surcout = -1;
    (void)!read(tube[0], &surcout, sizeof surcout);
    waitpid(enfant, nullptr, 0);
    close(tube[0]);
    close(tube[1]);
    return surcout;
}

void MemoireEnregistrement(benchmark::State& etat) {
    QTemporaryDir dossier;
    const bool jpeg = etat.range(0) == 1;
    const bool parLignes = etat.range(1) == 1;
    const QString chemin =
        dossier.filePath(jpeg ? QStringLiteral("a.jpg") : QStringLiteral("a.bmp"));
    double surcout = 0;
    for (auto _ : etat) {
        surcout = SurcoutEnregistrement(8000, 6000, [&](const QImage& image) {
            if (parLignes) {
                (void)(jpeg ? EcrireJpeg(image, chemin, 90) : EcrireBmp(image, chemin));
            } else {
                // The former way: the whole file encoded in memory, then written.
                const std::optional<QByteArray> octets =
                    jpeg ? EncoderJpeg(image, 90) : EncoderBmp(image);
                (void)EcrireFichierEntier(*octets, chemin);
            }
        });
    }
    etat.counters["surcoutMo"] = surcout;
    etat.counters["rasterMo"] = 8000.0 * 6000 * 4 / (1024 * 1024);
}

// A grey progressive JPEG whose AC coefficients are sent one bit at a time: `nombreDeScans` scans.
QByteArray JpegProgressif(int largeur, int hauteur, bool couleur, int nombreDeScans) {
    std::vector<jpeg_scan_info> scans = ScansBitParBit(nombreDeScans);
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (x ^ y) & 0xFF, (y * 3) & 0xFF));
    const QImage source = couleur ? image : image.convertToFormat(QImage::Format_Grayscale8);
    return EncoderJpegAvec(source, [&](jpeg_compress_struct& info) {
        if (couleur) {
            jpeg_simple_progression(&info);
        } else {
            info.scan_info = scans.data();
            info.num_scans = int(scans.size());
        }
    });
}

// 4096 x 4096 grey with 694 scans: stopped by the budget of blocks (about 128 scans in).
void JpegTropDeScans(benchmark::State& etat) {
    const QByteArray jpeg = JpegProgressif(4096, 4096, false, 694);
    for (auto _ : etat)
        if (DecoderJpeg(jpeg))
            etat.SkipWithError("un fichier hors limites a été décodé");
}

// The largest picture allowed, progressive in libjpeg's usual ten scans: it must load.
void JpegProgressifLePlusGrand(benchmark::State& etat) {
    const QByteArray jpeg = JpegProgressif(8192, 8192, true, 0);
    for (auto _ : etat)
        if (!DecoderJpeg(jpeg))
            etat.SkipWithError("le plus grand fichier progressif est refusé");
}

// A 48-megapixel photo (8000 x 6000) as the background of a 1920 x 1080 animation: decoded
// whole (192 MB of pixels) or at the largest reduction that still covers the screen
// (2000 x 1500, 12 MB). Rasters this large are mapped afresh by malloc at every decode, so every
// pass pays the first touch of its memory: each figure is a first render.
void PhotoPourEcran(benchmark::State& etat) {
    static const QByteArray photo = [] {
        QImage image(8000, 6000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                ligne[x] = qRgb(x % 256, y % 256, (x ^ y) % 256);
        }
        return EncoderJpeg(image, 90).value_or(QByteArray());
    }();
    const QSize couvrir = etat.range(0) == 1 ? QSize(1920, 1080) : QSize();
    for (auto _ : etat) {
        const std::optional<QImage> image = DecoderJpeg(photo, {}, couvrir);
        if (!image)
            etat.SkipWithError("la photo n'a pas été décodée");
        else
            etat.counters["largeur"] = image->width();
    }
}

} // namespace

BENCHMARK(PhotoPourEcran)->ArgName("couvrir")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoireEnregistrement)
    ->ArgNames({"jpeg", "parLignes"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(JpegTropDeScans)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(JpegProgressifLePlusGrand)->Unit(benchmark::kMillisecond)->Iterations(2);
