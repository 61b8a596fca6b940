// "Écran de l'élève": with two screens (an offscreen desktop of two screens side by side, see
// deux_ecrans.json), the teacher's choice is listed, kept and followed by the animation screen.
#include "animation/ecran_animation.h"
#include "animation/fenetre_principale.h"
#include "core/reglages/ecran_eleve.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"
#include "pointeur_factice.h"
#include "programme_test.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
QScreen* TrouverEcran(const char* nom) {
    for (QScreen* ecran : QGuiApplication::screens())
        if (ecran->name() == QLatin1String(nom))
            return ecran;
    return nullptr;
}

// The main window on the teacher's screen, keeping its choice in `magasin`.
struct Principale {
    DossierProgramme programme;
    ListeEleves eleves;
    TableSprites sprites;
    ChargeurImages chargeur{programme.chemins.fichierSpriteGris};
    DialoguesFactices dialogues;
    TFParametres fenetre;

    explicit Principale(MagasinReglages& magasin)
        : fenetre(eleves, sprites, programme.chemins, chargeur, dialogues, magasin) {
        fenetre.setScreen(TrouverEcran("Maitre"));
        fenetre.show();
    }
    QComboBox* choix() {
        return fenetre.findChild<QComboBox*>(QStringLiteral("ComboBoxEcranEleve"));
    }
    QStringList libelles() {
        QStringList l;
        for (int i = 0; i < choix()->count(); ++i)
            l << choix()->itemText(i);
        return l;
    }
};

class EcranEleve : public testing::Test {
protected:
    void SetUp() override {
        if (TrouverEcran("Maitre") == nullptr || TrouverEcran("Eleve") == nullptr)
            GTEST_SKIP() << "le bureau hors écran n'a pas les deux écrans de deux_ecrans.json";
        // The program's own key, were anything to open it, is in an empty folder of the test.
        ASSERT_TRUE(cleDuProgramme_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, cleDuProgramme_.path());
    }
    // Nothing reached the program's own key: the window kept to the store it was given.
    void TearDown() override {
        EXPECT_TRUE(QDir(cleDuProgramme_.path())
                        .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
    QTemporaryDir cleDuProgramme_;
};
} // namespace

TEST_F(EcranEleve, EcranNommeOuCeluiParDefaut) {
    const QList<QScreen*> ecrans = QGuiApplication::screens();
    QScreen* maitre = TrouverEcran("Maitre");
    EXPECT_EQ(TrouverEcranNomme(ecrans, QStringLiteral("Eleve"), maitre), TrouverEcran("Eleve"));
    EXPECT_EQ(TrouverEcranNomme(ecrans, QString(), maitre), maitre);
    EXPECT_EQ(TrouverEcranNomme(ecrans, QStringLiteral("Débranché"), maitre), maitre);
    EXPECT_EQ(DecrireEcran(*TrouverEcran("Eleve")), QStringLiteral("Eleve (1280 × 800)"));
}

// Each screen is listed with its size; the main window's is the default; the choice is kept
// in the window's store, for the next start of the window.
TEST_F(EcranEleve, LeChoixEstListeEtGarde) {
    MagasinReglagesMemoire magasin;
    {
        Principale p(magasin);
        ASSERT_NE(p.choix(), nullptr);
        QStringList libelles = p.libelles();
        libelles.sort();
        EXPECT_EQ(libelles, (QStringList{QStringLiteral("Eleve (1280 × 800)"),
                                         QStringLiteral("Maitre (1000 × 700)")}));
        EXPECT_EQ(p.choix()->currentText(), QStringLiteral("Maitre (1000 × 700)"));
        EXPECT_EQ(p.fenetre.TrouverEcranEleve(), TrouverEcran("Maitre"));
        const int eleve = p.choix()->findText(QStringLiteral("Eleve (1280 × 800)"));
        p.choix()->setCurrentIndex(eleve);
        Q_EMIT p.choix()->activated(eleve);
        EXPECT_EQ(p.fenetre.TrouverEcranEleve(), TrouverEcran("Eleve"));
    }
    EXPECT_EQ(magasin.valeurs[QStringLiteral("EcranEleve")], QStringLiteral("Eleve"));
    EXPECT_EQ(magasin.fermetures, 1);
    Principale suivante(magasin);
    EXPECT_EQ(suivante.choix()->currentText(), QStringLiteral("Eleve (1280 × 800)"));
    EXPECT_EQ(suivante.fenetre.TrouverEcranEleve(), TrouverEcran("Eleve"));
}

// The animation screen covers exactly the chosen screen's geometry, and the arrows of mode C
// place the system pointer on that screen.
TEST_F(EcranEleve, LAnimationCouvreLEcranChoisi) {
    const struct {
        const char* ecran;
        QRect geometrie;
    } cas[] = {{"Eleve", QRect(1000, 0, 1280, 800)}, {"Maitre", QRect(0, 0, 1000, 700)}};
    DossierProgramme programme;
    TableSprites sprites;
    ChargeurImages chargeur{programme.chemins.fichierSpriteGris};
    PointeurFactice pointeur;
    TFEcran ecran{sprites, programme.chemins, chargeur, &pointeur};
    for (const auto& c : cas) {
        ecran.UtiliserEcran(TrouverEcran(c.ecran));
        ecran.Demarrer(0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ecran.geometry() == c.geometrie; }))
            << c.ecran << " : " << ecran.geometry().x() << ", " << ecran.width();
        EXPECT_EQ(ecran.screen(), TrouverEcran(c.ecran));
        EXPECT_EQ(ecran.animation().largeurSurface(), c.geometrie.width());
        pointeur.position = c.geometrie.topLeft() + QPoint(100, 100);
        QTest::keyClick(&ecran, Qt::Key_Right);
        EXPECT_EQ(pointeur.position, c.geometrie.topLeft() + QPoint(105, 100)) << c.ecran;
        ecran.close();
    }
}
