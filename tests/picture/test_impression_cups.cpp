// One print job through a real CUPS spooler to a PDF printer (cups-pdf), from the drawing
// window's "Imprimer". Run by scripts/test_cups.sh, which starts cupsd, makes the PDF queue the
// default printer and names the folder where cups-pdf writes (VISTRELLE_CUPS_SORTIE); skipped
// without it.
#include "controls/radio_group.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"
#include "picture/fenetre_dessin.h"
#include "picture/imprimante.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

QString Executer(const QString& programme, const QStringList& arguments, QByteArray* octets) {
    QProcess p;
    p.start(programme, arguments);
    p.waitForFinished(120000);
    const QByteArray sortie = p.readAllStandardOutput();
    if (octets)
        *octets = sortie;
    return QString::fromUtf8(sortie);
}

bool Proche(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

} // namespace

TEST(ImpressionCups, UnePagePaysageVectorielleSortDuSpouleur) {
    const QString dossierSortie = qEnvironmentVariable("VISTRELLE_CUPS_SORTIE");
    if (dossierSortie.isEmpty())
        GTEST_SKIP() << "no CUPS queue: run scripts/test_cups.sh";
    const QStringList avant = QDir(dossierSortie).entryList({QStringLiteral("*.pdf")});

    QTemporaryDir dossier;
    const Chemins chemins = CalculerChemins(dossier.filePath(QStringLiteral("vistrelle")));
    MagasinReglagesMemoire magasin;
    AtelierImages atelier{magasin};
    DialoguesFactices dialogues;
    Imprimante imprimante; // the system's default printer: the cups-pdf queue
    ASSERT_FALSE(imprimante.VersPdf());
    TForm2 fenetre(atelier, dialogues, chemins, imprimante);
    atelier.description().couleur1 = 0xFFFFFF; // white page
    atelier.description().couleur2 = 0x0000FF; // red stripes
    fenetre.show();
    QCoreApplication::processEvents();
    fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(0);
    // Three vertical stripes of 60 preview pixels: across the page's long side when it is
    // printed in landscape.
    fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup2"))->setItemIndex(0);
    fenetre.findChild<QLineEdit*>(QStringLiteral("Edit8"))->setText(QStringLiteral("3"));
    fenetre.findChild<QLineEdit*>(QStringLiteral("Edit4"))->setText(QStringLiteral("60"));
    QTest::mouseClick(fenetre.findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);
    ASSERT_TRUE(atelier.description().apercuImpression);
    EXPECT_GT(atelier.description().largeurPage, atelier.description().hauteurPage);
    dialogues.reponsesImpression.push_back(true);
    QTest::mouseClick(fenetre.findChild<QPushButton*>(QStringLiteral("Button7")), Qt::LeftButton);
    EXPECT_TRUE(dialogues.messages.empty()) << dialogues.textes().join('\n').toStdString();

    // cups-pdf writes the job once the spooler has run it.
    QString pdf;
    QElapsedTimer attente;
    attente.start();
    while (pdf.isEmpty() && attente.elapsed() < 120000) {
        for (const QString& nom : QDir(dossierSortie).entryList({QStringLiteral("*.pdf")}))
            if (!avant.contains(nom))
                pdf = QDir(dossierSortie).filePath(nom);
        QThread::msleep(500);
    }
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue in " << dossierSortie.toStdString();
    // The file appears before cups-pdf has finished it: it is read once pdfinfo can read it.
    QString info;
    while (!info.contains(QStringLiteral("Pages:")) && attente.elapsed() < 120000) {
        QThread::msleep(500);
        info = Executer(QStringLiteral("pdfinfo"), {pdf}, nullptr);
    }
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))))
        << info.toStdString();
    const QRegularExpressionMatch taille =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
    ASSERT_TRUE(taille.hasMatch()) << info.toStdString();

    // A landscape job on a printer whose paper is portrait comes out turned on the sheet, as
    // paper does: either way the stripes, vertical on the landscape page, run along the sheet's
    // short side, three of them across its long side; a portrait print would turn them.
    QByteArray ppm;
    Executer(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), pdf}, &ppm);
    const QImage feuille = QImage::fromData(ppm, "PPM");
    ASSERT_FALSE(feuille.isNull());
    const bool paysage = feuille.width() > feuille.height();
    const int longueur = std::max(feuille.width(), feuille.height());
    const int largeur = std::min(feuille.width(), feuille.height());
    // Pixel at `l` along the long side and `c` along the short side.
    const auto pixel = [&](int l, int c) {
        return paysage ? feuille.pixelColor(l, c) : feuille.pixelColor(c, l);
    };
    std::vector<int> debuts, fins;
    bool dedans = false;
    for (int l = 0; l < longueur; ++l) {
        const bool rouge = Proche(pixel(l, largeur / 2), Qt::red);
        if (rouge && !dedans)
            debuts.push_back(l);
        if (!rouge && dedans)
            fins.push_back(l);
        dedans = rouge;
    }
    ASSERT_EQ(debuts.size(), 3u) << "red stripes across the long side";
    const int milieu = (debuts[1] + fins[1]) / 2;
    for (int c = largeur / 5; c < largeur * 4 / 5; ++c)
        ASSERT_TRUE(Proche(pixel(milieu, c), Qt::red)) << "stripe broken at " << c;
    // No centring target: the middle of the page between two stripes is white.
    EXPECT_TRUE(Proche(pixel((fins[0] + debuts[1]) / 2, largeur / 2), Qt::white));

    // The job went to the spooler as vectors: the pictures in the file the queue made of it
    // (none, normally) cover far less than a page (a raster page, whole or in bands, is
    // thousands of pixels each way).
    const QStringList images =
        Executer(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, nullptr)
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(images.size(), 2) << "pdfimages -list: no header";
    qint64 pixels = 0;
    for (const QString& ligne : images.mid(2)) { // a header line and a rule, then one per image
        const QStringList champs = ligne.simplified().split(QLatin1Char(' '));
        ASSERT_GE(champs.size(), 5) << ligne.toStdString();
        pixels += qint64(champs[3].toInt()) * champs[4].toInt();
    }
    EXPECT_LT(pixels, 500 * 500) << images.join('\n').toStdString();
}
