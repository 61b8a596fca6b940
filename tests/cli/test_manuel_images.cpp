// The manual page of vistrelle-images: every example it gives is run as written (in a folder of
// its own, the shipped files taken from the source tree) and draws what its sentence says; the
// page names the version and the forms that --help names.
#include "core/fichiers/lecture_image.h"
#include "execution_test.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

struct Exemple {
    QString texte;         // the sentence above the command
    QStringList arguments; // the command's words, the program's name first
};

QString LirePage() {
    QFile page(QStringLiteral(MANUEL_IMAGES));
    EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << MANUEL_IMAGES;
    return QString::fromUtf8(page.readAll());
}

// The lines of the section titled `titre`, up to the next section.
QStringList Section(const QString& page, const QString& titre) {
    QStringList lignes;
    bool dedans = false;
    for (const QString& ligne : page.split(QLatin1Char('\n'))) {
        if (ligne.startsWith(QLatin1String(".SH "))) {
            dedans = ligne == QStringLiteral(".SH ") + titre;
            continue;
        }
        if (dedans)
            lignes << ligne;
    }
    return lignes;
}

// The examples of the page: each sentence with the command of the .nf block that follows it,
// its continued lines joined ("\e" at a line's end) and its dashes unescaped.
std::vector<Exemple> LireExemples(const QString& page) {
    std::vector<Exemple> exemples;
    QString texte, commande;
    bool bloc = false;
    for (const QString& ligne : Section(page, QStringLiteral("EXEMPLES"))) {
        if (ligne == QLatin1String(".nf") || ligne == QLatin1String(".fi")) {
            bloc = ligne == QLatin1String(".nf");
            if (!bloc) {
                commande.replace(QLatin1String("\\-"), QLatin1String("-"));
                exemples.push_back(
                    {texte.simplified(), commande.split(QLatin1Char(' '), Qt::SkipEmptyParts)});
                texte.clear();
                commande.clear();
            }
        } else if (!ligne.startsWith(QLatin1Char('.'))) {
            QString& cible = bloc ? commande : texte;
            cible += QLatin1Char(' ') +
                     (ligne.endsWith(QLatin1String("\\e")) ? ligne.chopped(2) : ligne);
        }
    }
    return exemples;
}

// The example's command run in `dossier`, the shipped folder /usr/share/vistrelle being the
// source tree's data folder, with a home of its own (no stored calibration).
Execution Executer(const Exemple& exemple, const QString& dossier) {
    QStringList arguments = exemple.arguments.mid(1);
    for (QString& a : arguments)
        a.replace(QLatin1String("/usr/share/vistrelle/"), QStringLiteral(DONNEES_LIVREES "/"));
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("HOME"), dossier);
    environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier + QStringLiteral("/.config"));
    return LancerProgramme(QStringLiteral(VISTRELLE_IMAGES), arguments, environnement, dossier);
}

// The share of the picture's pixels within `ecart` of `couleur` on each channel.
double Part(const QImage& image, QColor couleur, int ecart) {
    if (image.isNull())
        return 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 n = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            n += std::abs(c.red() - couleur.red()) <= ecart &&
                 std::abs(c.green() - couleur.green()) <= ecart &&
                 std::abs(c.blue() - couleur.blue()) <= ecart;
        }
    return double(n) / double(qint64(rgb.width()) * rgb.height());
}

QImage Lire(const QString& chemin) {
    return LireImage(chemin).value_or(QImage());
}

// Page 1 of a PDF as poppler draws it at 20 points per inch.
QImage PageRendue(const QString& pdf) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        ADD_FAILURE() << "pdftoppm absent (poppler-utils, scripts/deps.sh)";
        return {};
    }
    QProcess outil;
    outil.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-f"),
                           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf});
    outil.waitForFinished(60000);
    return QImage::fromData(outil.readAllStandardOutput(), "PPM");
}

const QColor blanc(255, 255, 255), noir(0, 0, 0), bleu(0, 0, 255), rouge(255, 0, 0),
    jaune(255, 255, 0);

// The greys of a ladder step: its two colours, darker first; empty when the picture holds
// anything else.
std::vector<int> Gris(const QImage& image) {
    std::map<QRgb, int> couleurs;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            ++couleurs[rgb.pixel(x, y) & 0xFFFFFF];
    std::vector<int> gris;
    for (const auto& [c, n] : couleurs) {
        if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
            return {};
        gris.push_back(qRed(c));
    }
    std::sort(gris.begin(), gris.end());
    return gris;
}

using Verification = std::function<void(const QString& dossier, const Execution&)>;

// What each example's sentence says, by its first words.
const std::map<QString, Verification>& Verifications() {
    static const std::map<QString, Verification> verifications = {
        {QStringLiteral("Une grille de 5 × 5 carrés bleus sur fond blanc"),
         [](const QString& dossier, const Execution&) {
             const QImage image = Lire(dossier + QStringLiteral("/carres.jpg"));
             EXPECT_GT(Part(image, bleu, 40), 0.05);
             EXPECT_GT(Part(image, blanc, 40), 0.05);
             EXPECT_EQ(Part(image, rouge, 100), 0.0);
         }},
        {QStringLiteral("Des rayures verticales rouges sur fond jaune"),
         [](const QString& dossier, const Execution&) {
             const QImage image = Lire(dossier + QStringLiteral("/rayures.bmp"));
             EXPECT_GT(Part(image, rouge, 0), 0.2);
             EXPECT_GT(Part(image, jaune, 0), 0.2);
             EXPECT_DOUBLE_EQ(Part(image, rouge, 0) + Part(image, jaune, 0), 1.0);
         }},
        {QStringLiteral("Une page A4 de rayures verticales noires et blanches de 5 mm"),
         [](const QString& dossier, const Execution& e) {
             EXPECT_TRUE(e.erreurs.contains(QStringLiteral("demandé 5,00 mm")))
                 << e.erreurs.toStdString();
             const QImage page = PageRendue(dossier + QStringLiteral("/rayures.pdf"));
             EXPECT_GT(Part(page, noir, 60), 0.2);
             EXPECT_GT(Part(page, blanc, 60), 0.2);
         }},
        {QStringLiteral("Huit images de rayures grises"),
         [](const QString& dossier, const Execution&) {
             int ecart = 256;
             for (int n = 1; n <= 8; ++n) {
                 SCOPED_TRACE(n);
                 const std::vector<int> gris =
                     Gris(Lire(dossier + QStringLiteral("/echelle/Gris%1.bmp").arg(n)));
                 ASSERT_EQ(gris.size(), 2u) << "deux gris, rien d'autre";
                 EXPECT_LT(gris[1] - gris[0], ecart) << "le contraste baisse à chaque image";
                 ecart = gris[1] - gris[0];
                 if (n == 1) {
                     EXPECT_EQ(gris[0], 0) << "100 % : le plus sombre est noir";
                 }
             }
             EXPECT_FALSE(QFile::exists(dossier + QStringLiteral("/echelle/Gris9.bmp")));
         }},
        {QStringLiteral("Une série de carrés d'après le fichier d'exemple livré"),
         [](const QString& dossier, const Execution& e) {
             const QStringList fichiers =
                 QDir(dossier + QStringLiteral("/series")).entryList(QDir::Files);
             EXPECT_GT(fichiers.size(), 50);
             EXPECT_TRUE(
                 e.sortie.contains(QStringLiteral("%1 images sur %1 écrites").arg(fichiers.size())))
                 << e.sortie.toStdString();
             const QImage premiere = Lire(dossier + QStringLiteral("/series/Vif1.jpg"));
             EXPECT_GT(Part(premiere, blanc, 40), 0.05);
             EXPECT_GT(Part(premiere, noir, 40), 0.05);
             EXPECT_EQ(Part(premiere, bleu, 100), 0.0);
             const QImage troisieme = Lire(dossier + QStringLiteral("/series/Vif3.jpg"));
             EXPECT_GT(Part(troisieme, bleu, 40), 0.05);
             EXPECT_GT(Part(troisieme, noir, 40), 0.05);
         }},
        {QStringLiteral("La version de l'outil"),
         [](const QString&, const Execution& e) {
             EXPECT_EQ(e.sortie, QStringLiteral("vistrelle-images " VISTRELLE_VERSION "\n"));
         }},
    };
    return verifications;
}

} // namespace

TEST(ManuelImages, ChaqueExempleDessineCeQuIlDit) {
    const std::vector<Exemple> exemples = LireExemples(LirePage());
    std::map<QString, int> vus;
    for (const Exemple& exemple : exemples) {
        SCOPED_TRACE(exemple.texte.toStdString());
        ASSERT_FALSE(exemple.arguments.isEmpty());
        EXPECT_EQ(exemple.arguments.first(), QStringLiteral("vistrelle-images"));
        const auto verification =
            std::find_if(Verifications().begin(), Verifications().end(),
                         [&](const auto& v) { return exemple.texte.startsWith(v.first); });
        if (verification == Verifications().end()) {
            ADD_FAILURE() << "exemple sans vérification";
            continue;
        }
        ++vus[verification->first];
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const Execution e = Executer(exemple, dossier.path());
        ASSERT_EQ(e.code, 0) << exemple.arguments.join(' ').toStdString() << "\n"
                             << e.erreurs.toStdString();
        verification->second(dossier.path(), e);
    }
    for (const auto& [texte, verification] : Verifications())
        EXPECT_EQ(vus[texte], 1) << "exemple attendu une fois : " << texte.toStdString();
}

// The page is true to the tool: its version, its colour order, and every option of --help's
// forms in its synopsis; --version is refused nowhere.
TEST(ManuelImages, VraieCommeLAide) {
    const QString page = LirePage();
    EXPECT_TRUE(page.contains(QStringLiteral("\"Vistrelle " VISTRELLE_VERSION "\"")))
        << "la version dans l'en-tête de la page";
    EXPECT_FALSE(page.contains(QStringLiteral("RRGGBB")));
    EXPECT_TRUE(page.contains(QStringLiteral("BBVVRR")));

    const Execution aide = LancerProgramme(QStringLiteral(VISTRELLE_IMAGES), {"--help"});
    ASSERT_EQ(aide.code, 0);
    const QString formes = aide.sortie.section(QStringLiteral("\n\n"), 0, 0);
    const QString synopsis =
        Section(page, QStringLiteral("SYNOPSIS")).join(QLatin1Char('\n')).remove(QLatin1Char('\\'));
    const QRegularExpression option(QStringLiteral("--([A-Za-z]+)"));
    int options = 0;
    for (const QRegularExpressionMatch& m : option.globalMatch(formes)) {
        ++options;
        EXPECT_TRUE(synopsis.contains(m.captured(0)))
            << m.captured(0).toStdString() << " manque au synopsis";
    }
    EXPECT_GE(options, 10);
    for (const char* forme : {".pdf", "SERIE.pdf", "--version"}) {
        EXPECT_TRUE(formes.contains(QLatin1String(forme))) << forme;
        EXPECT_TRUE(synopsis.contains(QLatin1String(forme))) << forme;
    }

    // --version wins over the other arguments, as --help does, and writes nothing else.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--version")},
          QStringList{QStringLiteral("--typeDessin=x"), QStringLiteral("--version")}}) {
        const Execution e = LancerProgramme(QStringLiteral(VISTRELLE_IMAGES), arguments);
        EXPECT_EQ(e.code, 0) << e.erreurs.toStdString();
        EXPECT_EQ(e.sortie, QStringLiteral("vistrelle-images " VISTRELLE_VERSION "\n"));
        EXPECT_TRUE(e.erreurs.isEmpty());
    }
}
