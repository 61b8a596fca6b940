// Picture series: saving one picture from the click to the file on disk, the counters stored
// after a save, the memory on a full table, reading a pattern file of 1 000 lines, a series of 100
// pictures in one process against 100 single runs (with the processor time of the process), the
// stages of that series one at a time beside the JPEG encoder alone, and one figure run of
// vistrelle-images against an earlier build of it.
#include "core/dessin/rendu_ecran.h"
#include "core/fichiers/ecriture_image.h"
#include "core/fichiers/enregistrement_image.h"
#include "core/fichiers/fichier_motifs.h"
#include "core/memoire/memoire_motifs.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <sys/resource.h>

namespace {

DescriptionDessin DessinHd() {
    DescriptionDessin d;
    d.typeDessin = Cercles;
    d.nombreDeTraces = 9;
    d.tailleDessin = 80;
    d.LargeurEcran = 1920;
    d.HauteurEcran = 1080;
    d.couleur1 = 0xFFFFFF;
    d.couleur2 = 0xFF0000;
    return d;
}

// EnregistrerImage at 1920 × 1080: render, memorise, encode, write and flush. Argument 0: JPEG
// quality 100, 1: BMP. The first iteration touches fresh memory; `Premier` runs it alone.
void Enregistrement(benchmark::State& etat) {
    QTemporaryDir dossier;
    DescriptionDessin d = DessinHd();
    Reglages reglages;
    reglages.CheminDesFichiers = dossier.path() + QLatin1Char('/');
    reglages.ImageBitmap = etat.range(0) == 1;
    MemoireMotifs memoire;
    memoire.InitialiserMemoire(QStringLiteral("Vistrelle1"), 250, 1);
    for (auto _ : etat) {
        reglages.numeroNetB = 0; // the same file each time
        const ResultatEnregistrement r =
            EnregistrerImage(d, reglages, memoire, {QStringLiteral("NetB"), "1", "100"});
        if (!r.ok)
            etat.SkipWithError(r.message.toStdString().c_str());
        // A save never replaces a file: the one written goes, untimed, before the next.
        etat.PauseTiming();
        QFile::remove(r.chemin);
        etat.ResumeTiming();
    }
}

// The counters stored in the user's settings after a save (a settings store in a temporary
// folder): written, synced, and the folder flushed.
void StockageCompteurs(benchmark::State& etat) {
    QTemporaryDir dossier;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    Reglages reglages;
    for (auto _ : etat) {
        ++reglages.numeroNetB;
        MagasinReglagesQt magasin;
        EnregistrerCompteurs(magasin, reglages);
    }
}

// Both memorisations with the lists filled: argument 500, full lists (the two messages);
// argument 499, the candidate is the last entry, so both searches go through 499 entries.
void MemorisationPleine(benchmark::State& etat) {
    MemoireMotifs memoire;
    memoire.InitialiserMemoire(QStringLiteral("DejaVu Sans"), 250, 1);
    DescriptionDessin d;
    d.NomFonte = QStringLiteral("DejaVu Sans");
    const int entrees = int(etat.range(0));
    for (int k = 1; k <= entrees; ++k) {
        d.tailleFonte = k;
        d.couleur1 = k;
        (void)memoire.MemoriserMotif(d, 1);
        (void)memoire.MemoriserCouleurs(d);
    }
    if (entrees == entreesMemoire) {
        d.tailleFonte = 9999;
        d.couleur1 = 9999;
    }
    for (auto _ : etat) {
        benchmark::DoNotOptimize(memoire.MemoriserMotif(d, 1));
        benchmark::DoNotOptimize(memoire.MemoriserCouleurs(d));
    }
}

// A file of 500 patterns, the CR and 500 colour sets read from disk into the memory.
void LectureMilleLignes(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("mille.jop"));
    QByteArray texte;
    for (int k = 0; k < 500; ++k)
        texte += "DejaVu Sans\tE\t" + QByteArray::number(k) + "\t3\t-10\t4\n";
    texte += '\r';
    for (int k = 0; k < 500; ++k)
        texte += QByteArray::number(0x100000 + k, 16).toUpper() + "\t00FFFF\tFF0000\n";
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(texte);
    f.close();
    for (auto _ : etat) {
        MemoireMotifs memoire;
        memoire.InitialiserMemoire(QStringLiteral("Vistrelle1"), 250, 1);
        QString lu;
        const ResultatDe<LectureMotifs> lecture = ChargerMotifsCouleurs(chemin, memoire, lu);
        if (!lecture || memoire.nombreCouleursMemorisees() != 500)
            etat.SkipWithError("lecture incomplète");
    }
}

const QStringList argumentsHd = {
    QStringLiteral("--typeDessin=5"),      QStringLiteral("--nombreDeTraces=9"),
    QStringLiteral("--tailleDessin=80"),   QStringLiteral("--LargeurEcran=1920"),
    QStringLiteral("--HauteurEcran=1080"), QStringLiteral("--qualiteJpeg=100")};

bool Lancer(const QString& programme, const QStringList& arguments) {
    QProcess outil;
    outil.start(programme, arguments);
    return outil.waitForFinished(600000) && outil.exitStatus() == QProcess::NormalExit &&
           outil.exitCode() == 0;
}

QByteArray CouleursHexa(int k) {
    return QByteArray::number(0x010101 * (k + 1), 16).rightJustified(6, '0').toUpper();
}

// Processor time (user and system) of the child processes that have ended, in milliseconds.
double MillisecondesEnfants() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// 100 pictures of 1920 × 1080, JPEG quality 100, every file flushed. Argument 0: one process
// with --serie; 1: a loop of 100 single runs. The counter `cpu_ms` is the processor time of the
// tool's processes, all threads, user and system.
void Serie100(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QString jop = dossier.filePath(QStringLiteral("cent.jop"));
    QByteArray texte = "\r";
    for (int k = 0; k < 100; ++k)
        texte += CouleursHexa(k) + "\tFF0000\t000000\n";
    QFile f(jop);
    f.open(QIODevice::WriteOnly);
    f.write(texte);
    f.close();
    const double cpuAvant = MillisecondesEnfants();
    for (auto _ : etat) {
        bool ok = true;
        if (etat.range(0) == 0) {
            ok = Lancer(QStringLiteral(VISTRELLE_IMAGES),
                        argumentsHd + QStringList{QStringLiteral("--serie=") + jop,
                                                  dossier.filePath(QStringLiteral("s/Vif.jpg"))});
        } else {
            for (int k = 0; k < 100 && ok; ++k)
                ok = Lancer(QStringLiteral(VISTRELLE_IMAGES),
                            argumentsHd +
                                QStringList{QStringLiteral("--couleur1=") +
                                                QString::fromLatin1(CouleursHexa(k)),
                                            QStringLiteral("--couleur2=FF0000"),
                                            dossier.filePath(QStringLiteral("Vif%1.jpg").arg(k))});
        }
        if (!ok)
            etat.SkipWithError("vistrelle-images a échoué");
    }
    etat.counters["cpu_ms"] =
        benchmark::Counter((MillisecondesEnfants() - cpuAvant) / double(etat.iterations()));
}

// Picture k of the series of Serie100: the figures of DessinHd in the colours of its line k.
DescriptionDessin ImageDeSerie(int k) {
    DescriptionDessin d = DessinHd();
    d.couleur1 = 0x010101 * (k + 1);
    d.couleur2 = 0xFF0000;
    d.couleur3 = 0x000000;
    return d;
}

// The encoder alone: libjpeg-turbo at the tool's settings (baseline, quality 100, the
// library's defaults otherwise, 0xFFRRGGBB rows read in place) into a buffer allocated once.
// Returns the size of the JPEG.
unsigned long EncoderSeul(const QImage& image, std::vector<unsigned char>& tampon) {
    jpeg_compress_struct info;
    jpeg_error_mgr erreur;
    info.err = jpeg_std_error(&erreur);
    jpeg_create_compress(&info);
    unsigned char* sortie = tampon.data();
    unsigned long taille = tampon.size();
    jpeg_mem_dest(&info, &sortie, &taille);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW ligne = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    if (sortie != tampon.data()) // the buffer was too small: the library grew its own
        std::free(sortie);
    return taille;
}

// The stages of the series of Serie100 one at a time, on one thread, over its 100 pictures;
// the other stages of each picture run untimed. Argument 0: the renders (one raster reused, as
// each worker of the tool does); 1: the encoder alone (EncoderSeul); 2: the tool's encoder
// into memory (EncoderJpeg); 3: the tool's writing of each file (EcrireImage: encoding,
// writing, flushing the file and its folder).
void EtapesSerie(benchmark::State& etat) {
    const int etape = int(etat.range(0));
    QTemporaryDir dossier;
    std::vector<unsigned char> tampon(32 << 20);
    QImage image;
    for (auto _ : etat) {
        for (int k = 0; k < 100; ++k) {
            DescriptionDessin d = ImageDeSerie(k);
            if (etape != 0)
                etat.PauseTiming();
            image = DessinerImage(d, d.typeDessin, std::move(image));
            if (etape != 0)
                etat.ResumeTiming();
            if (etape == 1)
                benchmark::DoNotOptimize(EncoderSeul(image, tampon));
            else if (etape == 2)
                benchmark::DoNotOptimize(EncoderJpeg(image, 100));
            else if (etape == 3 &&
                     !EcrireImage(image, dossier.filePath(QStringLiteral("Vif%1.jpg").arg(k + 1)),
                                  false, 100))
                etat.SkipWithError("écriture impossible");
        }
    }
}

// One figure picture at 1920 × 1080 by this build (argument 0) and by the build named in the
// environment variable VISTRELLE_IMAGES_AVANT (argument 1; skipped when unset).
void FigureSeule(benchmark::State& etat) {
    const QString programme = etat.range(0) == 0 ? QStringLiteral(VISTRELLE_IMAGES)
                                                 : qEnvironmentVariable("VISTRELLE_IMAGES_AVANT");
    if (programme.isEmpty()) {
        etat.SkipWithError("VISTRELLE_IMAGES_AVANT n'est pas donné");
        return;
    }
    QTemporaryDir dossier;
    const QStringList arguments =
        argumentsHd + QStringList{QStringLiteral("--couleur1=FFFFFF"),
                                  QStringLiteral("--couleur2=FF0000"),
                                  dossier.filePath(QStringLiteral("image.jpg"))};
    for (auto _ : etat)
        if (!Lancer(programme, arguments))
            etat.SkipWithError("vistrelle-images a échoué");
}

} // namespace

BENCHMARK(Enregistrement)
    ->Name("EnregistrementPremier")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Enregistrement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StockageCompteurs)->Unit(benchmark::kMillisecond);
BENCHMARK(MemorisationPleine)->Arg(500)->Arg(499)->Unit(benchmark::kMicrosecond);
BENCHMARK(LectureMilleLignes)->Unit(benchmark::kMicrosecond);
BENCHMARK(Serie100)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EtapesSerie)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(FigureSeule)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
