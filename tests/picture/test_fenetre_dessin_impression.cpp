// Print preview and printing in the drawing window, driven through its buttons, with a printer
// whose page the test chooses and whose jobs land in a PDF file.
#include "controls/radio_group.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/dessin/cadrage_apercu.h"
#include "core/dessin/canevas.h"
#include "core/impression/rendu_page.h"
#include "core/mesures/mesures.h"
#include "dessin_test.h"
#include "dialogues_factices.h"
#include "fenetres_test.h"
#include "fichiers_test.h"
#include "picture/fenetre_dessin.h"
#include "picture/imprimante.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The system's printer as the test sets it: its page (nothing when it cannot be read) and a
// count of the reads; its jobs are written to a PDF file.
class ImprimanteEssai final : public Imprimante {
public:
    ImprimanteEssai(std::optional<PageImprimante> page, const QString& sortie)
        : Imprimante(false)
        , page_(page) {
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(sortie);
        printer().setResolution(600);
        printer().setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    }
    std::optional<PageImprimante> LirePage() override {
        ++lectures;
        return page_;
    }
    std::optional<PageImprimante> page_;
    int lectures = 0;
};

constexpr PageImprimante pageA4{7016, 4961, 600};

// The test's printer, made before the window that prints on it; its jobs land in `sortie`.
struct ImprimanteDuBanc {
    QTemporaryDir dossierSortie;
    QString sortie = dossierSortie.filePath(QStringLiteral("travail.pdf"));
    ImprimanteEssai imprimante;

    explicit ImprimanteDuBanc(std::optional<PageImprimante> page)
        : imprimante(page, sortie) {}
};

// The drawing window on the test's printer, shown with its picture area at the design size, in
// white and red.
struct Banc : ImprimanteDuBanc, BancDessin {
    explicit Banc(std::optional<PageImprimante> page = pageA4)
        : ImprimanteDuBanc(page)
        , BancDessin(&imprimante) {
        description.couleur1 = 0xFFFFFF;
        description.couleur2 = 0x0000FF;
        MontrerAvecZoneDeConception();
    }

    // What the window shows of print preview: the print buttons, the save button, the menu.
    bool enApercuImpression() {
        const bool imprimer = !controle<QPushButton>("Button7")->isHidden();
        EXPECT_EQ(!controle<QPushButton>("Button11")->isHidden(), imprimer);
        EXPECT_EQ(controle<QPushButton>("Button2")->isHidden(), imprimer);
        EXPECT_EQ(ChercherControle<QAction>(fenetre, "Parametres1")->isEnabled(), !imprimer);
        EXPECT_EQ(description.apercuImpression, imprimer);
        return imprimer;
    }
    QImage apercu() {
        for (const char* nom : {"Label9", "Label1", "Button7", "Button11"})
            controle<QWidget>(nom)->hide();
        const QImage image = controle<QWidget>("Image1")->grab().toImage();
        const bool apercuImpression = description.apercuImpression;
        controle<QWidget>("Label9")->show();
        controle<QWidget>("Label1")->show();
        controle<QWidget>("Button7")->setVisible(apercuImpression);
        controle<QWidget>("Button11")->setVisible(apercuImpression);
        return image;
    }
};

// Pages of a PDF file, the size of the first, in points, and how many pictures it holds.
struct PagesPdf {
    int nombre = 0;
    double largeur = 0;
    double hauteur = 0;
    int images = 0;
};
PagesPdf LirePagesPdf(const QString& chemin) {
    const QString texte = QString::fromLatin1(LireOctets(chemin));
    PagesPdf p;
    p.nombre = int(texte.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    p.images = int(texte.count(QRegularExpression(QStringLiteral("/Subtype\\s*/Image\\b"))));
    const QRegularExpressionMatch m =
        QRegularExpression(
            QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"))
            .match(texte);
    if (m.hasMatch()) {
        p.largeur = m.captured(1).toDouble();
        p.hauteur = m.captured(2).toDouble();
    }
    return p;
}

// The page of 7016 × 4961 printer pixels reduced 14 times into the 534 × 623 area, at (16, 134),
// with the notice and the centring target; the printer is read once per run.
TEST(ApercuImpression, LaPageReduiteEtCentreeAvecSaMire) {
    Banc banc;
    // One square in the middle: the target alone crosses the page's edges.
    banc.fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(0);
    banc.fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup2"))->setItemIndex(2);
    banc.controle<QLineEdit>("Edit8")->setText(QStringLiteral("1"));
    banc.rendus = 0;
    EXPECT_FALSE(banc.enApercuImpression());
    banc.cliquer("Button4");
    EXPECT_TRUE(banc.enApercuImpression());
    EXPECT_EQ(banc.imprimante.lectures, 1);
    EXPECT_EQ(banc.atelier.nombreApercusImpression(), 1);
    EXPECT_EQ(banc.description.largeurPage, 7016);
    EXPECT_EQ(banc.description.resolutionImprimante, 600);
    EXPECT_EQ(banc.description.largeurPageApercu, 501);
    EXPECT_EQ(banc.description.hauteurPageApercu, 354);
    EXPECT_EQ(banc.fenetre.RectApercu(), QRect(16, 134, 501, 354));
    EXPECT_EQ(banc.controle<QLabel>("Label9")->text(), NoticeApercuImpression());
    EXPECT_EQ(banc.controle<QLabel>("Label1")->text(), QString());
    EXPECT_EQ(banc.rendus, 1);

    // The target: a line of couleur2 down and across the middle of the page.
    const QImage vue = banc.apercu();
    const QRgb rouge = VersQRgb(banc.description.couleur2) & 0xFFFFFF;
    EXPECT_EQ(vue.pixel(16 + 250, 134 + 3) & 0xFFFFFF, rouge);
    EXPECT_EQ(vue.pixel(16 + 3, 134 + 177) & 0xFFFFFF, rouge);
    EXPECT_NE(vue.pixel(16 + 249, 134 + 3) & 0xFFFFFF, rouge);

    // A change in preview re-renders the page view; a second preview reads no printer.
    banc.fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup2"))->setItemIndex(4);
    banc.AttendreRendu();
    EXPECT_EQ(banc.rendus, 2);
    EXPECT_EQ(banc.description.largeurImage, 501);
    banc.cliquer("Button4");
    EXPECT_EQ(banc.imprimante.lectures, 1);
    EXPECT_EQ(banc.atelier.nombreApercusImpression(), 2);
    EXPECT_EQ(banc.rendus, 3);
    EXPECT_TRUE(banc.enApercuImpression());
}

// "Imprimer", "Annuler l'impression" and the footer box sit under the reduced page, inside the
// picture area, at the design size and in a taller area alike.
TEST(ApercuImpression, LesBoutonsSousLaPage) {
    for (const QSize taille : {QSize(534, 623), QSize(534, 800)}) {
        SCOPED_TRACE(taille.height());
        Banc banc;
        banc.MontrerAvecZoneDeConception(taille);
        banc.cliquer("Button4");
        ASSERT_TRUE(banc.enApercuImpression());
        const QRect page = banc.fenetre.RectApercu();
        const QRect zone = banc.controle<QWidget>("Image1")->rect();
        for (const char* nom : {"Button7", "Button11", "CasePiedDePage"}) {
            const QRect r = banc.controle<QWidget>(nom)->geometry();
            EXPECT_GT(r.top(), page.bottom()) << nom << " sur la page";
            EXPECT_TRUE(zone.contains(r)) << nom << " hors de la zone";
        }
    }
}

TEST(ApercuImpression, AnnulerRameneLApercuNormalEtSesTextes) {
    Banc banc;
    banc.description.nombreDeTraces = 9;
    banc.cliquer("Button4");
    ASSERT_TRUE(banc.enApercuImpression());
    banc.cliquer("Button11");
    EXPECT_FALSE(banc.enApercuImpression());
    EXPECT_EQ(banc.fenetre.RectApercu(), QRect(87, 167, 360, 288));
    EXPECT_TRUE(banc.controle<QLabel>("Label9")->text().startsWith(
        QStringLiteral("Aperçu de l'image pour DVD ou diaporama de 720 x 576")));
    EXPECT_TRUE(banc.controle<QLabel>("Label1")->text().startsWith(
        QStringLiteral("Taille rayure conseillée : ")));
    EXPECT_EQ(banc.dialogues.impressionsDemandees, 0);
    EXPECT_FALSE(QFile::exists(banc.sortie));
}

TEST(ApercuImpression, SurvitALaFermetureDeLaFenetre) {
    Banc banc;
    banc.cliquer("Button4");
    banc.fenetre.hide();
    banc.fenetre.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(banc.enApercuImpression());
    EXPECT_EQ(banc.fenetre.RectApercu(), QRect(16, 134, 501, 354));
    EXPECT_EQ(banc.imprimante.lectures, 1);
}

// A page that cannot be used: a French message, and the window stays in normal mode; the next
// preview reads the printer again.
TEST(ApercuImpression, PageInutilisable) {
    for (const std::optional<PageImprimante> page :
         {std::optional<PageImprimante>(), std::optional(PageImprimante{0, 0, 600})}) {
        Banc banc(page);
        banc.cliquer("Button4");
        ASSERT_EQ(banc.dialogues.messages.size(), 1u);
        EXPECT_EQ(banc.dialogues.messages[0].genre, QStringLiteral("avertissement"));
        EXPECT_TRUE(banc.dialogues.messages[0].texte.startsWith(
            QStringLiteral("Aperçu impression impossible")));
        EXPECT_FALSE(banc.enApercuImpression());
        banc.imprimante.page_ = pageA4;
        banc.cliquer("Button4");
        EXPECT_EQ(banc.imprimante.lectures, 2);
        EXPECT_TRUE(banc.enApercuImpression());
    }
}

// With the picture area narrowed to nothing, the preview names the area, not the printer, and
// the window stays as it was; widened again, the preview comes.
TEST(ApercuImpression, ZoneSansLargeur) {
    Banc banc;
    QWidget& zone = *banc.controle<QWidget>("Image1");
    MontrerAvecZone(banc.fenetre, zone, QSize(0, 623));
    banc.cliquer("Button4");
    ASSERT_EQ(banc.dialogues.messages.size(), 1u);
    const QString message = banc.dialogues.messages[0].texte;
    EXPECT_TRUE(message.contains(QStringLiteral("zone de l'image"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("imprimante"))) << message.toStdString();
    EXPECT_FALSE(banc.enApercuImpression());

    MontrerAvecZone(banc.fenetre, zone, QSize(534, 623));
    banc.cliquer("Button4");
    EXPECT_TRUE(banc.enApercuImpression());
    EXPECT_EQ(banc.fenetre.RectApercu(), QRect(16, 134, 501, 354));
}

// The print takes the figure size the fields show, as the preview does, even when the
// description was last read with another one.
TEST(Imprimer, LitLesChampsDAbord) {
    Banc banc;
    banc.cliquer("Button4");
    auto* taille = banc.controle<QLineEdit>("Edit4");
    taille->setText(QStringLiteral("40"));
    banc.description.tailleDessin = 7; // last read before the field changed
    banc.dialogues.reponsesImpression.push_back(true);
    banc.cliquer("Button7");
    EXPECT_EQ(banc.description.tailleDessin, 40);
    EXPECT_TRUE(QFile::exists(banc.sortie));

    // A field that does not read prints nothing, says why, and keeps the preview.
    banc.cliquer("Button4");
    banc.controle<QLineEdit>("Edit1")->setText(QStringLiteral("x"));
    banc.cliquer("Button7");
    EXPECT_EQ(banc.dialogues.impressionsDemandees, 1);
    EXPECT_EQ(banc.dialogues.textes(),
              QStringList{QStringLiteral("Qualité du Jpeg : 'x' n'est pas une valeur entière "
                                         "correcte")});
    EXPECT_TRUE(banc.enApercuImpression());
}

// "Imprimer": the print dialog; confirmed, one landscape page goes to the printer; cancelled,
// nothing; either way the window leaves print preview.
TEST(Imprimer, UnePagePaysageApresLeDialogueEtRetourALApercuNormal) {
    for (const bool confirme : {false, true}) {
        Banc banc;
        banc.fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(0);
        banc.cliquer("Button4");
        banc.dialogues.reponsesImpression.push_back(confirme);
        banc.cliquer("Button7");
        EXPECT_EQ(banc.dialogues.impressionsDemandees, 1);
        EXPECT_FALSE(banc.enApercuImpression());
        EXPECT_EQ(QFile::exists(banc.sortie), confirme);
        if (confirme) {
            const PagesPdf pages = LirePagesPdf(banc.sortie);
            EXPECT_EQ(pages.nombre, 1);
            EXPECT_GT(pages.largeur, pages.hauteur);
            EXPECT_EQ(pages.images, 0) << "the page goes to the printer as vectors";
            // Written from the printer of the job, whose page Qt counts in whole points.
            EXPECT_NEAR(banc.description.largeurPage, 7016, 2);
        }
    }
}

// Without a printer: "Imprimer" asks for a PDF file in the pictures folder and writes it whole.
TEST(Imprimer, SansImprimanteUnFichierPdf) {
    QTemporaryDir dossier;
    Banc banc;
    Imprimante pdf(true);
    TForm2 fenetre(banc.atelier, banc.dialogues, banc.chemins, pdf);
    banc.atelier.reglages().CheminDesFichiers = dossier.path() + QLatin1Char('/');
    fenetre.show();
    fenetre.resize(banc.fenetre.size());
    QCoreApplication::processEvents();
    const QString chemin = dossier.filePath(QStringLiteral("page"));
    banc.dialogues.reponsesFichier = {QString(), chemin,
                                      dossier.filePath(QStringLiteral("absent/page.pdf"))};
    for (int essai = 0; essai < 3; ++essai) {
        QTest::mouseClick(fenetre.findChild<QPushButton*>(QStringLiteral("Button4")),
                          Qt::LeftButton);
        EXPECT_EQ(banc.description.largeurPage, 7016);
        QTest::mouseClick(fenetre.findChild<QPushButton*>(QStringLiteral("Button7")),
                          Qt::LeftButton);
        EXPECT_FALSE(banc.description.apercuImpression);
    }
    ASSERT_EQ(banc.dialogues.fichiersDemandes.size(), 3u);
    EXPECT_EQ(banc.dialogues.fichiersDemandes[0].dossierInitial, dossier.path() + QLatin1Char('/'));
    EXPECT_TRUE(banc.dialogues.fichiersDemandes[0].nomFichier.endsWith(QLatin1String(".pdf")));
    EXPECT_EQ(banc.dialogues.impressionsDemandees, 0);
    const PagesPdf pages = LirePagesPdf(chemin + QStringLiteral(".pdf"));
    EXPECT_EQ(pages.nombre, 1);
    EXPECT_GT(pages.largeur, pages.hauteur);
    EXPECT_EQ(pages.images, 0);
    // The third file cannot be created: the message names it.
    ASSERT_EQ(banc.dialogues.messages.size(), 1u);
    EXPECT_EQ(banc.dialogues.messages[0].genre, QStringLiteral("erreur"));
    EXPECT_TRUE(banc.dialogues.messages[0].texte.contains(QStringLiteral("absent/page.pdf")));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.pdf")});
}

} // namespace

namespace {
// The text poppler finds on the pages of a PDF file.
QString TextePdf(const QString& chemin) {
    const QString outil = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (outil.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing (Debian poppler-utils)";
        return {};
    }
    QProcess p;
    p.start(outil, {chemin, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// In print preview a size asked in mm is counted in the page's own pixels, and the line says
// what the page draws (5 mm: 118 printer pixels, not 8 pixels of the preview, 4,70 mm); the
// footer, once asked for, shows in the preview where the page has it, in a white band of its
// own on the black page.
TEST(ApercuImpression, MesureEnPixelsDeLaPageEtPiedDePageDansLApercu) {
    Banc banc;
    banc.description.couleur1 = 0x000000;
    banc.fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(0);
    banc.fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup2"))->setItemIndex(0);
    banc.controle<QLineEdit>("Edit9")->setText(QStringLiteral("0"));
    banc.cliquer("Button4");
    ASSERT_TRUE(banc.enApercuImpression());
    banc.controle<QComboBox>("ChoixUnite")->setCurrentIndex(1); // mm
    banc.controle<QLineEdit>("EditMesure")->setText(QStringLiteral("5"));
    banc.cliquer("BoutonAppliquerMesure");
    EXPECT_EQ(banc.controle<QLabel>("LabelMesureDessinee")->text(),
              QStringLiteral("Demandé 5,00 mm, dessiné 5,00 mm (L 8, x 30)"));
    const auto blanc = [&banc] {
        QRect r;
        const QImage vue = banc.apercu();
        const QRect page = banc.fenetre.RectApercu();
        for (int y = page.top(); y <= page.bottom(); ++y)
            for (int x = page.left(); x <= page.right(); ++x)
                if ((vue.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                    r |= QRect(x - page.left(), y - page.top(), 1, 1);
        return r;
    };
    EXPECT_TRUE(blanc().isNull());
    banc.controle<QCheckBox>("CasePiedDePage")->setChecked(true);
    const QRect bande = blanc();
    const PageImprimante page{banc.description.largeurPage, banc.description.hauteurPage,
                              banc.description.resolutionImprimante};
    const QRect surPage = RectPiedDePage(page, PiedDePage(banc.description));
    const double echelle = double(banc.description.largeurPageApercu) / page.largeur;
    ASSERT_FALSE(bande.isNull());
    EXPECT_NEAR(bande.left(), surPage.left() * echelle, 1.0);
    EXPECT_NEAR(bande.top(), surPage.top() * echelle, 1.0);
    EXPECT_NEAR(bande.right() + 1, (surPage.right() + 1) * echelle, 1.0);
    EXPECT_NEAR(bande.bottom() + 1, (surPage.bottom() + 1) * echelle, 1.0);
}

} // namespace

// In print preview the measures line speaks of the paper; the footer option, off by default and
// shown in preview only, prints the scale at the bottom of the page; a PDF written after a
// measure asks to be printed at true size, and one written in pixels does not.
TEST(ApercuImpression, MesuresSurPapierEtPiedDePage) {
    for (const bool pied : {false, true}) {
        SCOPED_TRACE(pied);
        Banc banc;
        banc.fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(0);
        banc.fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup2"))->setItemIndex(0);
        auto* casePied = banc.controle<QCheckBox>("CasePiedDePage");
        EXPECT_TRUE(casePied->isHidden());
        EXPECT_FALSE(casePied->isChecked());
        banc.cliquer("Button4");
        ASSERT_TRUE(banc.enApercuImpression());
        EXPECT_FALSE(casePied->isHidden());
        banc.controle<QComboBox>("ChoixUnite")->setCurrentIndex(2); // cycles/cm
        banc.controle<QLineEdit>("EditMesure")->setText(QStringLiteral("2"));
        banc.cliquer("BoutonAppliquerMesure");
        EXPECT_EQ(banc.description.nombreDeTraces, 59);
        const QString ligne = banc.controle<QLabel>("LabelMesures")->text();
        EXPECT_TRUE(ligne.contains(QStringLiteral("sur papier : période 5,00 mm")))
            << ligne.toStdString();
        casePied->setChecked(pied);
        EXPECT_EQ(banc.atelier.reglages().mesures.piedDePage, pied);
        banc.dialogues.reponsesImpression.push_back(true);
        banc.cliquer("Button7");
        ASSERT_TRUE(QFile::exists(banc.sortie));
        EXPECT_EQ(TextePdf(banc.sortie).contains(QStringLiteral("Rayures : 5,00 mm (2,00 c/cm)")),
                  pied);
    }

    // Without a printer, the PDF of a measured page carries the viewer preference.
    QTemporaryDir dossier;
    Banc banc;
    Imprimante pdf(true);
    TForm2 fenetre(banc.atelier, banc.dialogues, banc.chemins, pdf);
    fenetre.show();
    fenetre.resize(banc.fenetre.size());
    QCoreApplication::processEvents();
    fenetre.findChild<TRadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(0);
    for (const bool mesure : {false, true}) {
        QTest::mouseClick(fenetre.findChild<QPushButton*>(QStringLiteral("Button4")),
                          Qt::LeftButton);
        if (mesure) {
            fenetre.findChild<QComboBox*>(QStringLiteral("ChoixUnite"))->setCurrentIndex(1);
            fenetre.findChild<QLineEdit*>(QStringLiteral("EditMesure"))
                ->setText(QStringLiteral("5"));
            fenetre.findChild<QPushButton*>(QStringLiteral("BoutonAppliquerMesure"))->click();
        }
        const QString chemin =
            dossier.filePath(mesure ? QStringLiteral("mesure.pdf") : QStringLiteral("pixels.pdf"));
        banc.dialogues.reponsesFichier.push_back(chemin);
        QTest::mouseClick(fenetre.findChild<QPushButton*>(QStringLiteral("Button7")),
                          Qt::LeftButton);
        ASSERT_TRUE(QFile::exists(chemin));
        EXPECT_EQ(LireOctets(chemin).contains("/PrintScaling"), mesure);
    }
}
