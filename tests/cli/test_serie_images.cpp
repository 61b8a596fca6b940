// The series mode of the command-line tool: the same files, byte for byte, as one run per
// picture; the numbering; and the failures with their exit codes and summary.
#include "execution_test.h"
#include "fichiers_test.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

Execution Lancer(const QStringList& arguments) {
    return LancerProgramme(QStringLiteral(VISTRELLE_IMAGES), arguments);
}

// Two patterns; four colour lines of which the second stores nothing (colours 1 and 2 both 0):
// it still counts, as in the program's memory, and gives colour position 2 as the program
// starts it (white, black, black).
const QByteArray fichierSerie = "DejaVu Sans\tE\t40\t2\t0\t0\n"
                                "DejaVu Serif\tO\t30\t3\t5\t-5\n"
                                "\r"
                                "FFFFFF\t000000\t0000FF\n"
                                "000000\t000000\tFFFFFF\n"
                                "00FFFF\tFF0000\t000000\n"
                                "0000FF\t00FF00\tFFFFFF\n";

} // namespace

TEST(SerieImages, MemesOctetsQuUneImageALaFois) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString jop = dossier.filePath(QStringLiteral("serie.jop"));
    EcrireOctets(jop, fichierSerie);
    const QStringList couleurs[] = {
        {QStringLiteral("--couleur1=FFFFFF"), QStringLiteral("--couleur2=000000"),
         QStringLiteral("--couleur3=0000FF")},
        {QStringLiteral("--couleur1=FFFFFF"), QStringLiteral("--couleur2=000000"),
         QStringLiteral("--couleur3=000000")},
        {QStringLiteral("--couleur1=00FFFF"), QStringLiteral("--couleur2=FF0000"),
         QStringLiteral("--couleur3=000000")},
        {QStringLiteral("--couleur1=0000FF"), QStringLiteral("--couleur2=00FF00"),
         QStringLiteral("--couleur3=FFFFFF")},
    };
    const QStringList motifs[] = {
        {QStringLiteral("--NomFonte=DejaVu Sans"), QStringLiteral("--lettre=E"),
         QStringLiteral("--tailleFonte=40"), QStringLiteral("--nombreDeMotifs=2"),
         QStringLiteral("--decalageHorizontal=0"), QStringLiteral("--decalageVertical=0")},
        {QStringLiteral("--NomFonte=DejaVu Serif"), QStringLiteral("--lettre=O"),
         QStringLiteral("--tailleFonte=30"), QStringLiteral("--nombreDeMotifs=3"),
         QStringLiteral("--decalageHorizontal=5"), QStringLiteral("--decalageVertical=-5")},
    };
    const QStringList taille = {QStringLiteral("--LargeurEcran=320"),
                                QStringLiteral("--HauteurEcran=200"),
                                QStringLiteral("--choixRemplissage=2")};
    struct Cas {
        const char* nom;
        QStringList arguments;
        QString extension;
        bool parMotif;
    };
    const Cas cas[] = {
        {"figures en JPEG",
         taille + QStringList{QStringLiteral("--typeDessin=5"), QStringLiteral("--qualiteJpeg=90")},
         QStringLiteral(".jpg"), false},
        {"glyphes en BMP, chaque motif", taille + QStringList{QStringLiteral("--typeDessin=20")},
         QStringLiteral(".bmp"), true},
    };
    for (const Cas& c : cas) {
        const QString serie = dossier.filePath(QStringLiteral("serie-%1/").arg(c.extension.mid(1)));
        QStringList arguments = c.arguments;
        arguments << QStringLiteral("--serie=") + jop << QStringLiteral("--premier=7");
        if (c.parMotif)
            arguments << QStringLiteral("--motifs");
        arguments << serie + QStringLiteral("Vif") + c.extension;
        const Execution e = Lancer(arguments);
        ASSERT_EQ(e.code, 0) << c.nom << e.erreurs.toStdString();
        const int total = c.parMotif ? 8 : 4;
        EXPECT_EQ(e.sortie.count(QLatin1Char('\n')), 1) << e.sortie.toStdString();
        EXPECT_TRUE(e.sortie.startsWith(QStringLiteral("%1 images sur %1").arg(total)))
            << e.sortie.toStdString();
        EXPECT_TRUE(e.erreurs.isEmpty()) << "no progress line off a terminal";
        EXPECT_EQ(QDir(serie).entryList(QDir::Files).size(), total) << c.nom;
        // Each file, against a run of its own: patterns outside, colour sets inside.
        for (int n = 0; n < total; ++n) {
            QStringList seul = c.arguments;
            if (c.parMotif)
                seul += motifs[n / 4];
            seul += couleurs[n % 4];
            const QString chemin = dossier.filePath(QStringLiteral("seul") + c.extension);
            seul << chemin;
            ASSERT_EQ(Lancer(seul).code, 0);
            const QString nom = QStringLiteral("Vif%1").arg(7 + n) + c.extension;
            EXPECT_EQ(LireOctets(serie + nom), LireOctets(chemin))
                << c.nom << " " << nom.toStdString();
        }
    }
}

TEST(SerieImages, Echecs) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString jop = dossier.filePath(QStringLiteral("serie.jop"));
    EcrireOctets(jop, fichierSerie);
    const QString vide = dossier.filePath(QStringLiteral("vide.jop"));
    EcrireOctets(vide, "");
    const QString sansCouleurs = dossier.filePath(QStringLiteral("sans.jop"));
    EcrireOctets(sansCouleurs, "A\tb\t1\t1\t0\t0\n\r");
    const QString sortie = dossier.filePath(QStringLiteral("s/Vif.jpg"));
    struct Cas {
        QStringList arguments;
        QString nomme;
    };
    const Cas cas[] = {
        {{QStringLiteral("--serie=") + dossier.filePath(QStringLiteral("absent.jop")), sortie},
         QStringLiteral("absent.jop")},
        {{QStringLiteral("--serie=") + vide, sortie}, QStringLiteral("vide.jop")},
        {{QStringLiteral("--serie=") + sansCouleurs, sortie}, QStringLiteral("sans.jop")},
        {{QStringLiteral("--serie=") + dossier.path(), sortie}, dossier.path()},
        {{QStringLiteral("--serie=") + jop, QStringLiteral("--premier=2147483646"), sortie},
         QStringLiteral("premier")},
        {{QStringLiteral("--serie=") + jop, QStringLiteral("--premier=x"), sortie},
         QStringLiteral("premier")},
        {{QStringLiteral("--motifs"), sortie}, QStringLiteral("motifs")},
        {{QStringLiteral("--HauteurEcran=-1"), sortie}, QStringLiteral("HauteurEcran")},
    };
    for (const Cas& c : cas) {
        const Execution e = Lancer(c.arguments);
        EXPECT_EQ(e.code, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(e.erreurs.contains(c.nomme)) << e.erreurs.toStdString();
        EXPECT_EQ(e.erreurs.count(QLatin1Char('\n')), 1) << e.erreurs.toStdString();
        EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("s"))));
    }

    // The third picture cannot be written (a folder holds its name): two stay whole, exit 1.
    const QString serie = dossier.filePath(QStringLiteral("t/"));
    QDir().mkpath(serie + QStringLiteral("Vif3.jpg"));
    const Execution e = Lancer({QStringLiteral("--typeDessin=3"), QStringLiteral("--serie=") + jop,
                                serie + QStringLiteral("Vif.jpg")});
    EXPECT_EQ(e.code, 1);
    EXPECT_TRUE(e.erreurs.contains(serie + QStringLiteral("Vif3.jpg"))) << e.erreurs.toStdString();
    EXPECT_TRUE(e.sortie.startsWith(QStringLiteral("2 images sur 4"))) << e.sortie.toStdString();
    EXPECT_TRUE(LireOctets(serie + QStringLiteral("Vif1.jpg")).startsWith("\xFF\xD8"));
    EXPECT_TRUE(LireOctets(serie + QStringLiteral("Vif2.jpg")).endsWith("\xFF\xD9"));
}

// A picture that cannot be written stops the series; the pictures after it that were already
// on their way are removed, so that what stays is the first pictures, in order, and the summary
// names them and the one that failed.
TEST(SerieImages, UnEchecNeLaissePasDeTrou) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString jop = dossier.filePath(QStringLiteral("douze.jop"));
    QByteArray couleurs = "\r";
    for (int k = 1; k <= 12; ++k)
        couleurs += QByteArray::number(k * 0x10101, 16).rightJustified(6, '0') + "\tFFFFFF\t0\n";
    EcrireOctets(jop, couleurs);
    struct Cas {
        int enEchec;         // the picture whose name a folder holds
        const char* ecrites; // the files left, in order
        const char* bilan;
    };
    const Cas cas[] = {
        {1, "", "0 image sur 12 écrite dans %1 ; série arrêtée à Vif1.bmp"},
        {2, "Vif1.bmp", "1 image sur 12 écrite dans %1 : Vif1.bmp ; série arrêtée à Vif2.bmp"},
        {4, "Vif1.bmp Vif2.bmp Vif3.bmp",
         "3 images sur 12 écrites dans %1 : Vif1.bmp à Vif3.bmp ; série arrêtée à Vif4.bmp"},
    };
    for (const Cas& c : cas) {
        const QString serie =
            dossier.filePath(QStringLiteral("echec%1/").arg(c.enEchec)); // a folder of its own
        const QString bloque = QStringLiteral("Vif%1.bmp").arg(c.enEchec);
        QDir().mkpath(serie + bloque);
        // Pictures large enough that the other workers have taken theirs when one fails.
        const Execution e =
            Lancer({QStringLiteral("--typeDessin=5"), QStringLiteral("--LargeurEcran=1600"),
                    QStringLiteral("--HauteurEcran=1200"), QStringLiteral("--serie=") + jop,
                    serie + QStringLiteral("Vif.bmp")});
        EXPECT_EQ(e.code, 1) << c.enEchec;
        EXPECT_TRUE(e.erreurs.contains(serie + bloque)) << e.erreurs.toStdString();
        EXPECT_TRUE(e.sortie.startsWith(QString::fromUtf8(c.bilan).arg(serie)))
            << e.sortie.toStdString();
        const QStringList restes = QDir(serie).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(restes.join(QLatin1Char(' ')).toStdString(), c.ecrites) << c.enEchec;
        for (const QString& f : restes)
            EXPECT_EQ(QImage(serie + f).size(), QSize(1600, 1200)) << f.toStdString();
    }
}

// Colour sets past the first 500 are not drawn, and the tool says so (then announces the 500
// files it writes).
TEST(SerieImages, LesLignesAuDelaDe500SontDites) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString jop = dossier.filePath(QStringLiteral("long.jop"));
    EcrireOctets(jop, "\r" + QByteArray("FFFFFF\t0000FF\t0\n").repeated(503));
    const QString serie = dossier.filePath(QStringLiteral("s/"));
    const Execution e =
        Lancer({QStringLiteral("--LargeurEcran=4"), QStringLiteral("--HauteurEcran=4"),
                QStringLiteral("--serie=") + jop, serie + QStringLiteral("Vif.bmp")});
    EXPECT_EQ(e.code, 0) << e.erreurs.toStdString();
    EXPECT_TRUE(e.sortie.startsWith(QStringLiteral("500 images sur 500")))
        << e.sortie.toStdString();
    EXPECT_EQ(e.erreurs,
              QStringLiteral("vistrelle-images : %1 : seules les 500 premières lignes de chaque "
                             "liste sont lues ; laissées de côté : les 3 dernières lignes de "
                             "couleurs (sur 503)\n"
                             "vistrelle-images : série de 500 fichiers, moins de 0,1 Mo, dans "
                             "%2\n")
                  .arg(jop, serie));
    EXPECT_FALSE(QFile::exists(serie + QStringLiteral("Vif501.bmp")));
}

TEST(SerieImages, CheminQuiNEstPasDeLUtf8) {
    // The bytes go through the shell, since QProcess would convert them.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const Execution e = LancerProgramme(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$1/$(printf 'caf\\351.bmp')\""),
         QStringLiteral(VISTRELLE_IMAGES), dossier.path()});
    EXPECT_EQ(e.code, 2);
    EXPECT_TRUE(e.erreurs.contains(QStringLiteral("UTF-8"))) << e.erreurs.toStdString();
    EXPECT_TRUE(QDir(dossier.path()).isEmpty());
}

namespace {
// Pages of a PDF file and the size of each, in points, from its /MediaBox entries.
std::vector<QSizeF> PagesPdf(const QString& chemin) {
    const QString texte = QString::fromLatin1(LireOctets(chemin));
    std::vector<QSizeF> pages;
    const QRegularExpression page(QStringLiteral(
        "/Type\\s*/Page[^s][^>]*/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"));
    for (const QRegularExpressionMatch& m : page.globalMatch(texte))
        pages.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    return pages;
}

// A pixel near the right edge of page `numero`, halfway down, away from every glyph of a 2 × 2
// grid, rendered by poppler; invalid without pdftoppm.
QColor PixelDePage(const QString& chemin, int numero) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return {};
    QProcess outil;
    outil.start(pdftoppm,
                {QStringLiteral("-r"), QStringLiteral("10"), QStringLiteral("-f"),
                 QString::number(numero), QStringLiteral("-l"), QString::number(numero), chemin});
    outil.waitForFinished(60000);
    const QImage image = QImage::fromData(outil.readAllStandardOutput(), "PPM");
    return image.isNull() ? QColor() : image.pixelColor(image.width() - 3, image.height() / 2);
}
} // namespace

// A PDF output is the page the program prints: A4 landscape; with --serie, one file holding one
// page per picture of the series, in series order.
TEST(SerieImages, UnPdfDUnePageParImageDansLOrdre) {
    QTemporaryDir dossier;
    const QString jop = dossier.filePath(QStringLiteral("serie.jop"));
    EcrireOctets(jop, fichierSerie);
    struct Cas {
        QStringList arguments;
        std::size_t pages;
    };
    const QString pdf = dossier.filePath(QStringLiteral("Vif.pdf"));
    const Cas cas[] = {
        {{QStringLiteral("--typeDessin=5"), QStringLiteral("--couleur1=00FF00"), pdf}, 1},
        {{QStringLiteral("--serie=") + jop, QStringLiteral("--typeDessin=3"), pdf}, 4},
        {{QStringLiteral("--serie=") + jop, QStringLiteral("--motifs"),
          QStringLiteral("--typeDessin=20"), pdf},
         8},
    };
    for (const Cas& c : cas) {
        QFile::remove(pdf);
        const Execution e = Lancer(c.arguments);
        EXPECT_EQ(e.code, 0) << e.erreurs.toStdString();
        const std::vector<QSizeF> pages = PagesPdf(pdf);
        ASSERT_EQ(pages.size(), c.pages) << c.arguments.join(' ').toStdString();
        for (const QSizeF& p : pages) {
            EXPECT_NEAR(p.width(), 841.9, 1.0);
            EXPECT_NEAR(p.height(), 595.3, 1.0);
        }
    }
    // The last run: the colour sets in file order, so page 4 has the fourth line's couleur1
    // (0000FF, red), and page 5 starts the second pattern with the first set (white).
    // (Poppler's scaling may give 254 for 255.)
    const auto proche = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    if (const QColor pixel = PixelDePage(pdf, 4); pixel.isValid()) {
        EXPECT_TRUE(proche(pixel, Qt::red)) << pixel.name().toStdString();
        EXPECT_TRUE(proche(PixelDePage(pdf, 5), Qt::white));
    }

    // A file that cannot be written: exit 1, a message naming it, nothing left behind.
    const QString absent = dossier.filePath(QStringLiteral("absent/page.pdf"));
    const Execution e = Lancer({QStringLiteral("--typeDessin=3"), absent});
    EXPECT_EQ(e.code, 1);
    EXPECT_TRUE(e.erreurs.contains(absent)) << e.erreurs.toStdString();
    EXPECT_FALSE(QFile::exists(absent));
}

// A PDF series goes where a series of pictures goes: its missing folders are made first. A
// folder that cannot be made (a file in its way) or a file that cannot be created (a folder
// under its name) stops the run before any page, with the message naming it.
TEST(SerieImages, UnPdfCreeSonDossierOuEchoueAvantLesPages) {
    QTemporaryDir dossier;
    const QString jop = dossier.filePath(QStringLiteral("serie.jop"));
    EcrireOctets(jop, fichierSerie);
    EcrireOctets(dossier.filePath(QStringLiteral("fichier")), "x");
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("pris.pdf")));
    struct Cas {
        QString sortie;
        int code;
        QString message;
    };
    const Cas cas[] = {
        {QStringLiteral("neuf/sous/Vif.pdf"), 0, QString()},
        {QStringLiteral("fichier/Vif.pdf"), 1,
         QStringLiteral("Impossible de créer le dossier %1/fichier/").arg(dossier.path())},
        {QStringLiteral("pris.pdf"), 1,
         QStringLiteral("Impossible de créer le fichier %1/pris.pdf").arg(dossier.path())},
    };
    for (const Cas& c : cas) {
        const QString pdf = dossier.filePath(c.sortie);
        const Execution e = Lancer({QStringLiteral("--serie=") + jop, pdf});
        EXPECT_EQ(e.code, c.code) << c.sortie.toStdString() << ": " << e.erreurs.toStdString();
        if (c.code == 0)
            EXPECT_EQ(PagesPdf(pdf).size(), 4u);
        else
            EXPECT_EQ(e.erreurs, QStringLiteral("vistrelle-images : %1\n").arg(c.message));
    }
    EXPECT_EQ(ListerDossier(dossier.path()),
              (QStringList{QStringLiteral("fichier"), QStringLiteral("neuf"),
                           QStringLiteral("pris.pdf"), QStringLiteral("serie.jop")}));
    EXPECT_TRUE(QDir(dossier.filePath(QStringLiteral("pris.pdf"))).isEmpty());
}

// A large series says how many files and about how many MB it writes before it starts; past
// 500 files or 500 MB it is refused, nothing written, unless --accepterGrandeSerie asks for it.
// A small series says nothing.
TEST(SerieImages, GrandeSerieAnnonceeOuRefusee) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QByteArray couleurs = "FFFFFF\t0000FF\t0\n";
    const QString trois = dossier.filePath(QStringLiteral("trois.jop"));
    const QString cent = dossier.filePath(QStringLiteral("cent.jop"));
    const QString motifs = dossier.filePath(QStringLiteral("motifs.jop"));
    EcrireOctets(trois, "\r" + couleurs.repeated(3));
    EcrireOctets(cent, "\r" + couleurs.repeated(120));
    EcrireOctets(motifs, "DejaVu Sans\tE\t4\t1\t0\t0\nDejaVu Sans\tO\t4\t1\t0\t0\n\r" +
                             couleurs.repeated(251));
    const QStringList petites = {QStringLiteral("--LargeurEcran=4"),
                                 QStringLiteral("--HauteurEcran=4")};
    const QStringList glyphes =
        petites + QStringList{QStringLiteral("--motifs"), QStringLiteral("--typeDessin=20"),
                              QStringLiteral("--serie=") + motifs};
    struct Cas {
        const char* nom;
        QStringList arguments;
        int code;
        QString erreurs; // the whole standard error, less the tool's name and the folder
        int fichiers;
    };
    const Cas cas[] = {
        {"trois petites", petites + QStringList{QStringLiteral("--serie=") + trois}, 0, QString(),
         3},
        {"120 petites", petites + QStringList{QStringLiteral("--serie=") + cent}, 0,
         QStringLiteral("série de 120 fichiers, moins de 0,1 Mo, dans "), 120},
        {"502 glyphes", glyphes, 2,
         QStringLiteral("série de 502 fichiers, moins de 0,1 Mo : au-delà de 500 fichiers ou de "
                        "500 Mo, ajouter --accepterGrandeSerie pour l'écrire ; aucun fichier "
                        "écrit"),
         0},
        {"502 glyphes acceptés", glyphes + QStringList{QStringLiteral("--accepterGrandeSerie")}, 0,
         QStringLiteral("série de 502 fichiers, moins de 0,1 Mo, dans "), 502},
        {"trois de 192 Mo",
         {QStringLiteral("--LargeurEcran=8000"), QStringLiteral("--HauteurEcran=8000"),
          QStringLiteral("--serie=") + trois},
         2,
         QStringLiteral("série de 3 fichiers, environ 576 Mo : au-delà de 500 fichiers ou de "
                        "500 Mo, ajouter --accepterGrandeSerie pour l'écrire ; aucun fichier "
                        "écrit"),
         0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir sortie;
        const QString serie = sortie.filePath(QStringLiteral("p/Vif.bmp"));
        const Execution e = Lancer(c.arguments + QStringList{serie});
        EXPECT_EQ(e.code, c.code) << e.erreurs.toStdString();
        const QString attendu = c.erreurs.isEmpty()
                                    ? QString()
                                    : QStringLiteral("vistrelle-images : ") + c.erreurs +
                                          (c.erreurs.endsWith(QLatin1String("dans "))
                                               ? sortie.filePath(QStringLiteral("p/"))
                                               : QString()) +
                                          QLatin1Char('\n');
        EXPECT_EQ(e.erreurs, attendu);
        EXPECT_EQ(QDir(sortie.filePath(QStringLiteral("p"))).entryList(QDir::Files).size(),
                  c.fichiers);
    }
}

// With --progression, progress lines go to stderr even into a pipe; without it, a pipe gets
// none. The last picture always has its line.
TEST(SerieImages, ProgressionHorsTerminal) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString jop = dossier.filePath(QStringLiteral("p.jop"));
    EcrireOctets(jop, "\r" + QByteArray("FFFFFF\t0000FF\t0\n").repeated(6));
    const QString serie = dossier.filePath(QStringLiteral("p/Vif.bmp"));
    const QStringList arguments = {QStringLiteral("--LargeurEcran=4"),
                                   QStringLiteral("--HauteurEcran=4"),
                                   QStringLiteral("--serie=") + jop, serie};
    const Execution sans = Lancer(arguments);
    EXPECT_EQ(sans.code, 0) << sans.erreurs.toStdString();
    EXPECT_EQ(sans.erreurs, QString());
    const Execution avec = Lancer(QStringList{QStringLiteral("--progression")} + arguments);
    EXPECT_EQ(avec.code, 0) << avec.erreurs.toStdString();
    const QStringList lignes = avec.erreurs.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lignes.isEmpty());
    EXPECT_EQ(lignes.last(), QStringLiteral("Image 6 sur 6 (100 %)"));
    for (const QString& l : lignes)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Image [1-6] sur 6 \\(\\d+ %\\)$"))
                        .match(l)
                        .hasMatch())
            << l.toStdString();
    EXPECT_TRUE(avec.sortie.startsWith(QStringLiteral("6 images sur 6")));
}

// A series large enough to be announced has its first picture encoded for the estimate, and
// that file is written as it is: it and the next are still those of single runs, at the
// series' quality and in each line's colours.
TEST(SerieImages, GrandeSerieMemesOctetsQuUneImageALaFois) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString jop = dossier.filePath(QStringLiteral("cent.jop"));
    EcrireOctets(jop, "\r00FFFF\tFF0000\t000000\n" +
                          QByteArray("0000FF\t00FF00\tFFFFFF\n").repeated(99));
    const QStringList dessin = {
        QStringLiteral("--typeDessin=5"), QStringLiteral("--nombreDeTraces=3"),
        QStringLiteral("--LargeurEcran=64"), QStringLiteral("--HauteurEcran=40"),
        QStringLiteral("--qualiteJpeg=55")};
    const Execution serie =
        Lancer(dessin + QStringList{QStringLiteral("--serie=") + jop,
                                    dossier.filePath(QStringLiteral("s/Vif.jpg"))});
    ASSERT_EQ(serie.code, 0) << serie.erreurs.toStdString();
    EXPECT_TRUE(serie.erreurs.contains(QStringLiteral("série de 100 fichiers")))
        << serie.erreurs.toStdString();
    const QStringList couleurs[] = {
        {QStringLiteral("--couleur1=00FFFF"), QStringLiteral("--couleur2=FF0000"),
         QStringLiteral("--couleur3=000000")},
        {QStringLiteral("--couleur1=0000FF"), QStringLiteral("--couleur2=00FF00"),
         QStringLiteral("--couleur3=FFFFFF")},
    };
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k + 1);
        const QString seule = dossier.filePath(QStringLiteral("seule%1.jpg").arg(k + 1));
        const Execution e = Lancer(dessin + couleurs[k] + QStringList{seule});
        ASSERT_EQ(e.code, 0) << e.erreurs.toStdString();
        const QByteArray attendu = LireOctets(seule);
        ASSERT_FALSE(attendu.isEmpty());
        EXPECT_EQ(LireOctets(dossier.filePath(QStringLiteral("s/Vif%1.jpg").arg(k + 1))), attendu);
    }
}
