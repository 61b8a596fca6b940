// A first start of the main window: with no pupil it says how to add one, the name field is
// empty and Enter adds, and the animation starts only for a chosen pupil.
#include "principale_test.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWindow>

namespace {
const QString textePremiersPas =
    QStringLiteral("Ajoutez un élève : tapez son nom puis « Ajouter »");

struct Depart {
    Principale p;
    QSignalSpy demandes;

    explicit Depart(const QByteArray& liste)
        : p(liste)
        , demandes(p.fenetre.get(), &TFParametres::animationDemandee) {}

    TFParametres& fenetre() { return *p.fenetre; }
    QLabel* premiersPas() { return p.controle<QLabel>(fenetre(), "LabelPremiersPas"); }
    QWidget* images() { return p.controle<QGroupBox>(fenetre(), "GroupBoxImages"); }
    QPushButton* animer() { return p.controle<QPushButton>(fenetre(), "BoutonAnimer"); }
    QAction* action() { return p.controle<QAction>(fenetre(), "ActionAnimer"); }
    QLineEdit* nom() { return p.controle<QLineEdit>(fenetre(), "EditNom"); }
    // Every way to start the animation: the button, Ctrl+M, the menu command.
    void EssayerDAnimer() {
        p.Cliquer(fenetre(), "BoutonAnimer");
        QTest::keyClick(&fenetre(), Qt::Key_M, Qt::ControlModifier);
        action()->trigger();
    }
    // The guidance shown, the pictures hidden, the start refused with `pourquoi`.
    void VerifierSansDepart(bool guide, const QString& pourquoi) {
        EXPECT_EQ(premiersPas()->isVisible(), guide);
        EXPECT_EQ(images()->isVisible(), !guide);
        EXPECT_FALSE(animer()->isEnabled());
        EXPECT_FALSE(action()->isEnabled());
        EXPECT_TRUE(animer()->toolTip().startsWith(pourquoi)) << animer()->toolTip().toStdString();
        EXPECT_EQ(action()->toolTip(), animer()->toolTip());
        EssayerDAnimer();
        EXPECT_EQ(demandes.count(), 0);
    }
};
} // namespace

// A fresh data folder (no pupil file) and a list whose pupils are not chosen yet: nothing
// starts, and the tooltip says what to do first.
TEST(PremiersPas, SansEleveChoisiRienNeDemarre) {
    const struct {
        const char* cas;
        QByteArray liste;
        bool guide;
        const char* pourquoi;
    } cas[] = {
        {"dossier neuf", QByteArray(), true, "Ajoutez d'abord un élève"},
        {"liste vide", QByteArray(""), true, "Ajoutez d'abord un élève"},
        {"aucun élève choisi", QByteArray("Ana\r\nBob\r\n"), false, "Choisissez d'abord un élève"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Depart d(c.liste);
        EXPECT_EQ(d.premiersPas()->text(), textePremiersPas);
        EXPECT_EQ(d.nom()->text(), QString());
        EXPECT_EQ(d.nom()->placeholderText(), QStringLiteral("Nom de l'élève"));
        d.VerifierSansDepart(c.guide, QString::fromUtf8(c.pourquoi));
        EXPECT_EQ(d.p.fenetre->findChild<QLabel*>(QStringLiteral("LabelBonjour"))->text(),
                  QStringLiteral("Bienvenue"));
    }
}

// Enter in the name field adds the pupil, who is chosen: the pictures come in place of the
// guidance and the animation starts for them. Removing the last pupil brings the guidance
// back; undoing the removal takes it away again. No picture is read while the pictures are
// hidden behind the guidance: their previews are made when they first show.
TEST(PremiersPas, EntreeAjouteEtLeGuideSuitLaListe) {
    Depart d{QByteArray()};
    for (const char* apercu : {"ImageFond", "ImageArrierePlan", "ImagePlanMoyen", "ImageAvantPlan"})
        EXPECT_TRUE(d.p.controle<QLabel>(d.fenetre(), apercu)->pixmap().isNull()) << apercu;
    QTest::keyClicks(d.nom(), QStringLiteral("Lina"));
    QTest::keyClick(d.nom(), Qt::Key_Return);
    EXPECT_EQ(d.p.eleves.nombre(), 1);
    EXPECT_EQ(d.p.controle<QComboBox>(d.fenetre(), "ComboBoxEleves")->currentText(),
              QStringLiteral("Lina"));
    EXPECT_FALSE(d.premiersPas()->isVisible());
    EXPECT_TRUE(d.images()->isVisible());
    EXPECT_TRUE(d.animer()->isEnabled());
    EXPECT_TRUE(d.action()->isEnabled());
    EXPECT_TRUE(d.animer()->toolTip().startsWith(QStringLiteral("Montre l'écran d'animation")));
    // The new pupil has the installation's pictures, not grey squares on a grey screen.
    const TEleve& lina = d.p.eleves.tableEleves[1];
    EXPECT_EQ(lina.imageFond, QStringLiteral("Pictures/Fond2.jpg"));
    EXPECT_EQ(lina.imageArrierePlan, QStringLiteral("Pictures/Sprite1.bmp"));
    EXPECT_EQ(lina.imagePlanMoyen, QStringLiteral("Pictures/Sprite2.bmp"));
    EXPECT_EQ(lina.imageAvantPlan, QStringLiteral("Pictures/Sprite3.bmp"));
    EXPECT_EQ(d.p.sprites[0].fichier, lina.imageFond);
    const QImage fond = d.p.controle<QLabel>(d.fenetre(), "ImageFond")->pixmap().toImage();
    EXPECT_TRUE(proche(fond.pixel(2, 2), couleurFond));
    d.p.Cliquer(d.fenetre(), "BoutonAnimer");
    ASSERT_EQ(d.demandes.count(), 1);
    EXPECT_EQ(d.demandes.takeFirst().at(1).toString(), QStringLiteral("Lina"));

    d.p.dialogues.reponsesQuestion.push_back(true);
    d.p.Cliquer(d.fenetre(), "BoutonRetirer");
    EXPECT_EQ(d.p.eleves.nombre(), 0);
    d.VerifierSansDepart(true, QStringLiteral("Ajoutez d'abord un élève"));
    EXPECT_EQ(d.p.fenetre->findChild<QLabel*>(QStringLiteral("LabelBonjour"))->text(),
              QStringLiteral("Bienvenue"));

    d.p.controle<QAction>(d.fenetre(), "ActionAnnuler")->trigger();
    EXPECT_EQ(d.p.eleves.nombre(), 1);
    EXPECT_FALSE(d.premiersPas()->isVisible());
    EXPECT_TRUE(d.animer()->isEnabled());

    // Enter with nothing typed adds nobody and says why.
    d.nom()->clear();
    QTest::keyClick(d.nom(), Qt::Key_Return);
    EXPECT_EQ(d.p.eleves.nombre(), 1);
    EXPECT_EQ(d.p.dialogues.prendreMessages().size(), 1);
}

// An installation picture that is missing leaves its slot empty, as before, without a word.
TEST(PremiersPas, ImageLivreeAbsenteLaisseLaCaseVide) {
    Depart d{QByteArray()};
    ASSERT_TRUE(QFile::remove(d.p.programme.image(QStringLiteral("Sprite2.bmp"))));
    d.nom()->setText(QStringLiteral("Lina"));
    QTest::keyClick(d.nom(), Qt::Key_Return);
    ASSERT_EQ(d.p.eleves.nombre(), 1);
    EXPECT_EQ(d.p.eleves.tableEleves[1].imagePlanMoyen, QString());
    EXPECT_EQ(d.p.eleves.tableEleves[1].imageAvantPlan, QStringLiteral("Pictures/Sprite3.bmp"));
    EXPECT_TRUE(d.p.dialogues.messages.empty());
}

// The window keeps its size: the window manager offers no maximising, which would only spread
// fixed-size previews over empty space. At that size the larger start buttons leave every
// preview whole inside the pictures' box.
TEST(PremiersPas, TailleFixeEtApercusEntiers) {
    Depart d(QByteArray("Ana\r\n"));
    d.p.Choisir(0);
    EXPECT_EQ(d.fenetre().minimumSize(), QSize(815, 578));
    EXPECT_EQ(d.fenetre().maximumSize(), QSize(815, 578));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.fenetre()));
    const QRect dedans = d.images()->contentsRect();
    for (const char* apercu :
         {"ImageFond", "ImageArrierePlan", "ImagePlanMoyen", "ImageAvantPlan"}) {
        auto* label = d.p.controle<QLabel>(d.fenetre(), apercu);
        const QRect place(label->mapTo(d.images(), QPoint(0, 0)), label->size());
        EXPECT_TRUE(dedans.contains(place)) << apercu;
    }
    EXPECT_GT(d.animer()->height(),
              d.p.controle<QPushButton>(d.fenetre(), "BoutonFermer")->height());
}

// Closed from its title bar (the window manager's close, which reaches the window as a close
// of its native window), the window does what "X  Fermer la session" does: the list is written
// with the pupil just added, and the program is told the session ended.
TEST(PremiersPas, FermetureParLaBarreDeTitreEnregistreLaListe) {
    Depart d{QByteArray()};
    QSignalSpy fermee(d.p.fenetre.get(), &TFParametres::sessionFermee);
    d.nom()->setText(QStringLiteral("Lina"));
    QTest::keyClick(d.nom(), Qt::Key_Return);
    ASSERT_NE(d.fenetre().windowHandle(), nullptr);
    EXPECT_TRUE(d.fenetre().windowHandle()->close());
    EXPECT_FALSE(d.fenetre().isVisible());
    EXPECT_EQ(fermee.count(), 1);
    EXPECT_TRUE(lireFichier(d.p.programme.chemins.fichierEleves).startsWith("Lina\t"));
}
