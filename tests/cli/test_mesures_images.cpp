// vistrelle-images asked in measures: gratings on a calibrated screen, on paper at true size,
// and contrast ladders, each checked on what the files really hold.
#include "execution_test.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

// The tool, with its settings in `configuration` when given (XDG_CONFIG_HOME).
Execution Lancer(const QStringList& arguments, const QString& configuration = QString()) {
    // Starts from a copy of the caller's environment, so the child keeps PATH and the rest and
    // only the settings folder can differ.
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // Without a folder the child sees the caller's own XDG_CONFIG_HOME. A test whose result
    // depends on saved calibration must therefore pass a folder or give the values on the command
    // line.
    if (!configuration.isEmpty())
        environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration);
    return LancerProgramme(QStringLiteral(VISTRELLE_IMAGES), arguments, environnement);
}

// Runs a helper program found on the PATH and returns its standard output as raw bytes; the caller
// picks the decoding.
QByteArray Sortie(const QString& programme, const QStringList& arguments) {
    const QString chemin = QStandardPaths::findExecutable(programme);
    if (chemin.isEmpty()) {
        // A missing program fails the test instead of skipping it. ADD_FAILURE is used because the
        // ASSERT macros cannot stand in a function that returns a value; the caller goes on with
        // an empty result.
        ADD_FAILURE() << programme.toStdString() << " is missing";
        return {};
    }
    QProcess p;
    p.start(chemin, arguments);
    // Blocks until the program ends, for at most two minutes, so that the output is complete when
    // it is read.
    p.waitForFinished(120000);
    return p.readAllStandardOutput();
}

// The width of the first light stripe of a middle row.
int LargeurDeRayure(const QImage& image) {
    // On the four-row pictures of these tests this is row 2.
    const int y = image.height() / 2;
    int x = 0;
    // The bound is tested before the pixel is read. A picture with no light pixel, or one that
    // failed to load, ends with a width of 0.
    while (x < image.width() && qGray(image.pixel(x, y)) <= 128)
        ++x;
    int largeur = 0;
    while (x + largeur < image.width() && qGray(image.pixel(x + largeur, y)) > 128)
        ++largeur;
    return largeur;
}

// The step in pixels between the left edges of the first two light stripes of a middle row
// (the outline of the stripes runs along the first and last rows).
int PasDesRayures(const QImage& image) {
    // Left edges of the light stripes, in increasing x.
    std::vector<int> bords;
    for (int x = 0; x < image.width(); ++x) {
        const int y = image.height() / 2;
        const bool clair = qGray(image.pixel(x, y)) > 128;
        // An edge is a light pixel with a dark one on its left, or a light pixel in column 0.
        // Light runs starting at 19 and 57 give a step of 38.
        if (clair && (x == 0 || qGray(image.pixel(x - 1, y)) <= 128))
            bords.push_back(x);
    }
    // With fewer than two edges there is no step to measure; 0 matches none of the steps the tests
    // expect.
    return bords.size() >= 2 ? bords[1] - bords[0] : 0;
}

// Options shared by the screen tests: a 720 × 4 picture in pure black and white, so that the
// threshold of 128 separates stripe from gap without doubt. Each test appends its unit, its size
// and the output file.
const QStringList ecran = {
    QStringLiteral("--typeDessin=1"),    QStringLiteral("--LargeurEcran=720"),
    QStringLiteral("--HauteurEcran=4"),  QStringLiteral("--couleur1=000000"),
    QStringLiteral("--couleur2=FFFFFF"), QStringLiteral("--largeurDePlume=0")};

// Linear light of an 8-bit sRGB code, and a grey's luminance.
double Lineaire(int code) {
    // Codes 0 to 10 fall on the straight part of the curve, the rest on the power. Code 128 gives
    // about 0.216, not 0.5, which is why contrast cannot be computed on the codes themselves.
    const double v = code / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
// The three weights add up to 1, so a grey has the luminance of its single code and white has 1.
double LuminancePixel(QRgb p) {
    return 0.2126 * Lineaire(qRed(p)) + 0.7152 * Lineaire(qGreen(p)) + 0.0722 * Lineaire(qBlue(p));
}

// The runs of one colour along the middle row of a saved picture, without the first and the
// last (the outline may be cut at the picture's sides).
std::vector<std::pair<QRgb, int>> PlagesDuMilieu(const QImage& image) {
    std::vector<std::pair<QRgb, int>> plages;
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        if (plages.empty() || plages.back().first != p)
            plages.push_back({p, 0});
        ++plages.back().second;
    }
    if (plages.size() < 2)
        return {};
    return {plages.begin() + 1, plages.end() - 1};
}

// The number after `avant` in a line of the tool ("largeur 5,00 mm"), as a real.
double NombreApres(const QString& texte, const QString& avant) {
    const QRegularExpressionMatch m =
        QRegularExpression(QRegularExpression::escape(avant) + QStringLiteral(" (\\d+),(\\d+)"))
            .match(texte);
    return m.hasMatch() ? m.captured(1).toDouble() + m.captured(2).toDouble() / 100 : -1;
}

} // namespace

// Whatever the pen, a grating in mm is a square wave on the saved picture: dark and light
// stripes as wide as each other, and the width stated is the dark stripe drawn.
TEST(MesuresImages, LaPlumeNeChangePasLaLargeurDesRayures) {
    QTemporaryDir dossier;
    const QString bmp = dossier.filePath(QStringLiteral("p.bmp"));
    for (const char* pixelsParMm : {"4", "3.78"}) {
        for (const int plume : {0, 1, 2, 4}) {
            for (const bool noire : {true, false}) {
                SCOPED_TRACE(testing::Message() << pixelsParMm << " px/mm, plume " << plume
                                                << (noire ? " noire" : " blanche"));
                const Execution e =
                    Lancer({QStringLiteral("--typeDessin=1"), QStringLiteral("--LargeurEcran=720"),
                            QStringLiteral("--HauteurEcran=8"), QStringLiteral("--couleur1=FFFFFF"),
                            QStringLiteral("--couleur2=000000"),
                            QStringLiteral("--largeurDePlume=%1").arg(plume),
                            QStringLiteral("--plumeNoire=%1").arg(noire ? 1 : 0),
                            QStringLiteral("--unite=mm"), QStringLiteral("--tailleDessin=5"),
                            QStringLiteral("--pixelsParMm=") + QLatin1String(pixelsParMm), bmp});
                ASSERT_EQ(e.code, 0) << e.erreurs.toStdString();
                const auto plages = PlagesDuMilieu(QImage(bmp));
                ASSERT_GE(plages.size(), 6u);
                const int sombre =
                    plages[0].first == qRgb(0, 0, 0) ? plages[0].second : plages[1].second;
                for (const auto& [couleur, largeur] : plages) {
                    EXPECT_TRUE(couleur == qRgb(0, 0, 0) || couleur == qRgb(255, 255, 255));
                    EXPECT_NEAR(largeur, sombre, 1);
                }
                EXPECT_NEAR(NombreApres(e.erreurs, QStringLiteral("largeur")),
                            sombre / QString::fromLatin1(pixelsParMm).toDouble(), 0.006)
                    << e.erreurs.toStdString();
            }
        }
    }
}

// A request whose kept count would make the stripes cover one another is refused, the field
// and the largest width that can be drawn named, and nothing is written.
TEST(MesuresImages, RayuresQuiSeChevaucheraientRefusees) {
    QTemporaryDir dossier;
    const QString bmp = dossier.filePath(QStringLiteral("c.bmp"));
    const Execution e = Lancer(ecran + QStringList{QStringLiteral("--unite=mm"),
                                                   QStringLiteral("--tailleDessin=10"),
                                                   QStringLiteral("--nombreDeTraces=90"),
                                                   QStringLiteral("--pixelsParMm=3.78"), bmp});
    EXPECT_EQ(e.code, 2);
    EXPECT_TRUE(e.erreurs.contains(QStringLiteral(
        "tailleDessin : 10,00 mm : les rayures se chevaucheraient avec 90 tracés ; la plus grande "
        "largeur sans chevauchement est 1,85 mm")))
        << e.erreurs.toStdString();
    EXPECT_FALSE(QFile::exists(bmp));
}

// Each size is asked in a unit, rounded by the tool to whole pixels, and reported as what the
// rounded drawing really measures. The test checks both the report and the stripes in the file.
TEST(MesuresImages, ReseauxSurUnEcranEtalonne) {
    struct Cas {
        const char* unite;
        const char* valeur;
        int code;
        int pas; // step of the stripes in the picture; 0 when not measured
        const char* montre;
    };
    // At 57 cm one degree covers 9.95 mm, or 37.6 pixels at 3.78 px/mm: the step becomes 38, which
    // measures 0.99 c/°. 2.5 c/cm asks 15.1 pixels and gets 16, hence 2.36. In mm the size is that
    // of one stripe, not of the period: 5.3 mm is 20 pixels, so the step is 40. 30 c/° would need
    // 1.25 pixels, less than the smallest step of 2.
    const Cas cas[] = {
        {"cpd", "1", 0, 38, "0,99 c/° à 57 cm"},
        {"cpd", "18", 0, 2, "18,80 c/°"}, // 1 pixel of stripe, 1 of gap
        {"cpd", "30", 2, 0,
         "le plus fin que l'on puisse dessiner sur cet écran à 57 cm est "
         "18,80 c/°"},
        {"cpcm", "2,5", 0, 16, "2,36 c/cm"},
        {"mm", "5.3", 0, 40, "largeur 5,29 mm"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.valeur << " " << c.unite);
        // A new folder for each case, so a picture left by the case before cannot pass for this
        // one's.
        QTemporaryDir dossier;
        const QString bmp = dossier.filePath(QStringLiteral("r.bmp"));
        const Execution e = Lancer(ecran + QStringList{QStringLiteral("--unite=") + c.unite,
                                                       QStringLiteral("--tailleDessin=") + c.valeur,
                                                       QStringLiteral("--pixelsParMm=3.78"),
                                                       QStringLiteral("--distance=57"), bmp});
        EXPECT_EQ(e.code, c.code) << e.erreurs.toStdString();
        EXPECT_TRUE(e.erreurs.contains(QString::fromUtf8(c.montre))) << e.erreurs.toStdString();
        // Exactly one line, whether the drawing was made or refused.
        EXPECT_EQ(e.erreurs.count(QLatin1Char('\n')), 1) << e.erreurs.toStdString();
        if (c.code != 0) {
            EXPECT_FALSE(QFile::exists(bmp));
            continue;
        }
        if (c.pas > 0) {
            // The outline, in the background's colour, is made up for: the stripes show as
            // wide as the gaps.
            EXPECT_EQ(PasDesRayures(QImage(bmp)), c.pas);
            // The step alone would accept stripes of 17 and gaps of 21; this also demands equal
            // halves.
            EXPECT_EQ(LargeurDeRayure(QImage(bmp)) * 2, c.pas);
        }
    }
}

// Calibration is read from the settings file when the command line gives none, and the command
// line wins when both exist.
TEST(MesuresImages, EtalonnageEnregistreParDefaut) {
    QTemporaryDir dossier;
    const QString configuration = dossier.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(configuration));
    QFile conf(configuration + QStringLiteral("/Vistrelle2.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[General]\nPixelsParMm=7.56\nDistanceVision=114\n");
    // Closing flushes the text to disk before the tool is started.
    conf.close();
    const QString bmp = dossier.filePath(QStringLiteral("r.bmp"));
    // 1 c/° at 114 cm on 7.56 px/mm asks 150.4 pixels; across 720 pixels the nearest step
    // the stripes can take is 160 (twice 720 / 9), and the line says what that measures.
    const Execution e = Lancer(
        ecran + QStringList{QStringLiteral("--unite=cpd"), QStringLiteral("--tailleDessin=1"), bmp},
        configuration);
    ASSERT_EQ(e.code, 0) << e.erreurs.toStdString();
    EXPECT_TRUE(e.erreurs.contains(QStringLiteral("à 114 cm"))) << e.erreurs.toStdString();
    const int pas = PasDesRayures(QImage(bmp));
    EXPECT_EQ(pas, 160);
    // The number is written with a decimal comma, so its whole part and its decimals are captured
    // apart and put together below.
    const QRegularExpressionMatch periode =
        QRegularExpression(QStringLiteral("période (\\d+),(\\d+) mm")).match(e.erreurs);
    ASSERT_TRUE(periode.hasMatch()) << e.erreurs.toStdString();
    // 160 pixels at 7.56 px/mm are 21.164 mm, printed as 21,16. The tolerance is just over half of
    // the last printed digit.
    EXPECT_NEAR(periode.captured(1).toDouble() + periode.captured(2).toDouble() / 100, pas / 7.56,
                0.006);
    // A value given on the command line comes first.
    const Execution donne = Lancer(ecran + QStringList{QStringLiteral("--unite=cpd"),
                                                       QStringLiteral("--tailleDessin=1"),
                                                       QStringLiteral("--pixelsParMm=3.78"),
                                                       QStringLiteral("--distance=57"), bmp},
                                   configuration);
    // This run writes over the same file. If it failed, the picture of the first run would still
    // be there to be measured.
    ASSERT_EQ(donne.code, 0);
    EXPECT_EQ(PasDesRayures(QImage(bmp)), 38);
}

TEST(MesuresImages, PageAEchelleReelle) {
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("p.pdf"));
    const Execution e =
        Lancer({QStringLiteral("--typeDessin=1"), QStringLiteral("--unite=cpcm"),
                QStringLiteral("--tailleDessin=2"), QStringLiteral("--piedDePage"), pdf});
    ASSERT_EQ(e.code, 0) << e.erreurs.toStdString();
    // The drawing operators: the page scale of the "cm" operator, then the stripes' paths,
    // each starting with "x 0 m".
    const QString contenu = QString::fromLatin1(
        Sortie(QStringLiteral("qpdf"),
               {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), pdf,
                QStringLiteral("-")}));
    EXPECT_TRUE(contenu.contains(QRegularExpression(QStringLiteral("/PrintScaling\\s*/None"))));
    // The matrix flips the y axis, hence the minus sign; the first number is the horizontal scale,
    // in points per drawing unit.
    const QRegularExpressionMatch echelle =
        QRegularExpression(QStringLiteral("\\n([0-9.]+) 0 0 -[0-9.]+ 0 [0-9.]+ cm\\n"))
            .match(contenu);
    ASSERT_TRUE(echelle.hasMatch());
    // A point is 1/72 inch: a scale of 0.24, for example, would make 0.0847 mm per unit.
    const double mmParPixel = echelle.captured(1).toDouble() * 25.4 / 72.0;
    std::vector<double> debuts;
    auto it = QRegularExpression(QStringLiteral("\\n(\\d+) 0 m\\n")).globalMatch(contenu);
    while (it.hasNext())
        debuts.push_back(it.next().captured(1).toDouble());
    // The clip and two stripes are the least that gives a period; the indexes below rely on it.
    ASSERT_GE(debuts.size(), 3u);
    // The first path is the page's clip at 0; the stripes follow.
    const double periode = (debuts[2] - debuts[1]) * mmParPixel;
    // 2 c/cm is a period of 5 mm. The margin leaves room for rounding to whole drawing units.
    EXPECT_NEAR(periode, 5.00, 0.02);
    const QString texte =
        QString::fromUtf8(Sortie(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    EXPECT_TRUE(texte.contains(QStringLiteral("Rayures : 5,00 mm (2,00 c/cm)")))
        << texte.toStdString();

    // In pixels the PDF is the one it always was: no viewer preference, no footer.
    const QString simple = dossier.filePath(QStringLiteral("s.pdf"));
    ASSERT_EQ(Lancer({QStringLiteral("--typeDessin=1"), simple}).code, 0);
    QFile f(simple);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("PrintScaling"));
}

// On paper the footer's width is the dark stripe poppler draws at the printer's resolution,
// the page's pen (2 × the page's scale / 3 printer pixels) included.
TEST(MesuresImages, PiedDePageDitLaRayureImprimee) {
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("p.pdf"));
    const Execution e =
        Lancer({QStringLiteral("--typeDessin=1"), QStringLiteral("--couleur1=FFFFFF"),
                QStringLiteral("--couleur2=000000"), QStringLiteral("--unite=cpcm"),
                QStringLiteral("--tailleDessin=2"), QStringLiteral("--piedDePage"), pdf});
    ASSERT_EQ(e.code, 0) << e.erreurs.toStdString();
    const QString png = dossier.filePath(QStringLiteral("page"));
    // A band of four rows a third down the page, at the printer's 600 pixels per inch.
    Sortie(QStringLiteral("pdftoppm"),
           {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-y"),
            QStringLiteral("3000"), QStringLiteral("-W"), QStringLiteral("7016"),
            QStringLiteral("-H"), QStringLiteral("4"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pdf, png});
    const QImage bande(png + QStringLiteral(".png"));
    ASSERT_FALSE(bande.isNull());
    const auto plages = PlagesDuMilieu(bande);
    ASSERT_GE(plages.size(), 4u);
    const int sombre = qGray(plages[0].first) < 128 ? plages[0].second : plages[1].second;
    const QString texte =
        QString::fromUtf8(Sortie(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    EXPECT_NEAR(NombreApres(texte, QStringLiteral("largeur")), sombre * 25.4 / 600, 0.006)
        << texte.toStdString() << " " << sombre;
}

TEST(MesuresImages, EchelleDeContrasteMesureeSurLesPixels) {
    QTemporaryDir dossier;
    const QString prefixe = dossier.filePath(QStringLiteral("e/C.bmp"));
    const Execution e =
        Lancer({QStringLiteral("--typeDessin=1"), QStringLiteral("--LargeurEcran=64"),
                QStringLiteral("--HauteurEcran=4"), QStringLiteral("--largeurDePlume=0"),
                QStringLiteral("--nombreDeTraces=8"), QStringLiteral("--tailleDessin=4"),
                QStringLiteral("--echelleContraste=808080:100:0.15:8"), prefixe});
    ASSERT_EQ(e.code, 0) << e.erreurs.toStdString();
    EXPECT_EQ(e.erreurs.count(QStringLiteral("Marche ")), 8);
    const double gris = LuminancePixel(qRgb(0x80, 0x80, 0x80));
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const QImage image(dossier.filePath(QStringLiteral("e/C%1.bmp").arg(k + 1)));
        ASSERT_FALSE(image.isNull());
        std::map<QRgb, int> couleurs;
        for (int x = 0; x < image.width(); ++x)
            ++couleurs[image.pixel(x, 2)];
        ASSERT_EQ(couleurs.size(), 2u);
        const double a = LuminancePixel(couleurs.begin()->first);
        const double b = LuminancePixel(couleurs.rbegin()->first);
        const double michelson = 100.0 * std::abs(a - b) / (a + b);
        EXPECT_NEAR(michelson, 100.0 * std::pow(10.0, -0.15 * k), 0.6);
        EXPECT_NEAR((a + b) / 2, gris, 0.01 * gris);
    }
    // With the default pen (2 pixels, black) every picture of the ladder holds its step's two
    // colours, nothing else.
    const QString plume = dossier.filePath(QStringLiteral("p/C.bmp"));
    ASSERT_EQ(Lancer({QStringLiteral("--typeDessin=1"), QStringLiteral("--LargeurEcran=64"),
                      QStringLiteral("--HauteurEcran=16"), QStringLiteral("--nombreDeTraces=8"),
                      QStringLiteral("--tailleDessin=4"),
                      QStringLiteral("--echelleContraste=808080:100:0.15:8"), plume})
                  .code,
              0);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const QImage image(dossier.filePath(QStringLiteral("p/C%1.bmp").arg(k + 1)));
        std::map<QRgb, int> couleurs;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++couleurs[image.pixel(x, y)];
        EXPECT_EQ(couleurs.size(), 2u);
    }
    // A ladder whose later steps fall under one code: refused whole, nothing written.
    const QString refus = dossier.filePath(QStringLiteral("r/C.bmp"));
    const Execution r = Lancer({QStringLiteral("--echelleContraste=808080:2:0.3:4"), refus});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.erreurs.contains(QStringLiteral("moins d'un code"))) << r.erreurs.toStdString();
    EXPECT_FALSE(QDir(dossier.filePath(QStringLiteral("r"))).exists());
}

TEST(MesuresImages, ArgumentsIncorrectsNommes) {
    QTemporaryDir dossier;
    const QString bmp = dossier.filePath(QStringLiteral("i.bmp"));
    const QString jop = dossier.filePath(QStringLiteral("s.jop"));
    struct Cas {
        QStringList arguments;
        const char* nomme;
    };
    // A unit needs a size of its own, positive, and a drawing of type 1 to 8. The ladder takes
    // four fields and excludes a series. In the last case three pictures numbered from 2147483646
    // would end at 2147483648, one past the largest int.
    const Cas cas[] = {
        {{QStringLiteral("--unite=km"), QStringLiteral("--tailleDessin=2")}, "unite"},
        {{QStringLiteral("--unite=mm")}, "tailleDessin"},
        {{QStringLiteral("--unite=mm"), QStringLiteral("--tailleDessin=-2")}, "tailleDessin"},
        {{QStringLiteral("--unite=mm"), QStringLiteral("--tailleDessin=2"),
          QStringLiteral("--distance=loin")},
         "distance"},
        {{QStringLiteral("--unite=mm"), QStringLiteral("--tailleDessin=2"),
          QStringLiteral("--pixelsParMm=0")},
         "pixelsParMm"},
        {{QStringLiteral("--typeDessin=20"), QStringLiteral("--unite=mm"),
          QStringLiteral("--tailleDessin=2")},
         "typeDessin 1 à 8"},
        {{QStringLiteral("--echelleContraste=808080:100:0.15")}, "echelleContraste"},
        {{QStringLiteral("--echelleContraste=808080:100:0.15:8"), QStringLiteral("--serie=") + jop},
         "serie"},
        {{QStringLiteral("--echelleContraste=808080:100:0.15:3"),
          QStringLiteral("--premier=2147483646")},
         "premier"},
    };
    for (const Cas& c : cas) {
        const Execution e = Lancer(c.arguments + QStringList{bmp});
        // Code 2 stands for a wrong request, refused before drawing.
        EXPECT_EQ(e.code, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(e.erreurs.contains(QString::fromUtf8(c.nomme))) << e.erreurs.toStdString();
        EXPECT_FALSE(QFile::exists(bmp));
    }
}
