#include "controles_test.h"
#include "controls/radio_group.h"
#include "controls/updown.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/couleurs/reglage_couleurs.h"
#include "core/fichiers/fichier_motifs.h"
#include "core/mesures/contraste.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"
#include "fenetres_test.h"
#include "picture/choix_couleurs.h"
#include "picture/dialogue_contraste.h"
#include "picture/fenetre_dessin.h"
#include "picture/intentions_dessin.h"
#include "picture/liaisons_images.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <functional>

#include <gtest/gtest.h>

namespace {
// The drawing window as the chooser sees it: its intents, in the order they were asked for.
class DessinFactice final : public IntentionsDessin {
public:
    QStringList journal;
    std::vector<ChampsDessin> champs; // every AppliquerChamps, in order

    bool LireChamps() override { return true; }
    void RafraichirApercu() override { journal << QStringLiteral("RafraichirApercu"); }
    void InitialiserFenetreDessin() override {
        journal << QStringLiteral("InitialiserFenetreDessin");
    }
    void AppliquerChamps(const ChampsDessin& c) override {
        journal << QStringLiteral("AppliquerChamps");
        champs.push_back(c);
    }
    void AfficherPrefixes() override { journal << QStringLiteral("AfficherPrefixes"); }
    void AppliquerTypeDessin() override { journal << QStringLiteral("AppliquerTypeDessin"); }
    void ChargerFichierParDefaut() override {
        journal << QStringLiteral("ChargerFichierParDefaut");
    }
    void RappelerChoix1() override { journal << QStringLiteral("RappelerChoix1"); }
    int MontrerModal() override {
        journal << QStringLiteral("MontrerModal");
        return 0;
    }
    void MontrerEtRafraichir() override { journal << QStringLiteral("MontrerEtRafraichir"); }
};

struct Banc {
    MagasinReglagesMemoire magasin;
    AtelierImages atelier{magasin};
    DescriptionDessin& description = atelier.description();
    DialoguesFactices dialogues;
    DessinFactice dessin;
    TForm1 fenetre{atelier, dialogues, dessin};
    // How many times the colours were announced to the windows that paint with them.
    int couleursAnnoncees = 0;

    Banc() {
        QObject::connect(&atelier, &AtelierImages::couleursModifiees,
                         [this] { ++couleursAnnoncees; });
    }

    template <typename T> T* controle(const char* nom) { return ChercherControle<T>(fenetre, nom); }
    void Cliquer(const char* nom) { QTest::mouseClick(controle<QPushButton>(nom), Qt::LeftButton); }
    // The colour changes that "&Édition" undoes and redoes.
    QUndoStack& Annulations() { return *fenetre.findChild<QUndoStack*>(); }
    // "Deux" in " Nombre de couleurs ".
    bool DeuxCouleurs() { return controle<TRadioGroup>("RadioGroup1")->ItemIndex() == 0; }
    QLineEdit* Hexa(int k) {
        static const char* noms[] = {"Edit1", "Edit2", "Edit5"};
        return controle<QLineEdit>(noms[k - 1]);
    }
    TUpDown* Fleches(int k) {
        static const char* noms[] = {"UpDown1", "UpDown2", "UpDown3"};
        return controle<TUpDown>(noms[k - 1]);
    }
    // The colour numbers shown by Panel1..Panel8, read from their backgrounds.
    std::vector<int> Panneaux() {
        std::vector<int> numeros;
        for (int i = 1; i <= 8; ++i) {
            const QByteArray nom = "Panel" + QByteArray::number(i);
            const QFrame* p = controle<QFrame>(nom.constData());
            const QRgb fond = p->palette().color(QPalette::Window).rgb();
            int numero = 0;
            for (int k = 3; k >= 1; --k)
                if (fond == QColor(VersQRgbTest(CouleurNumero(description, k))).rgb())
                    numero = k;
            numeros.push_back(numero);
            EXPECT_EQ(p->accessibleName(), QStringLiteral("Couleur %1").arg(numero)) << i;
        }
        return numeros;
    }
    static QRgb VersQRgbTest(Couleur c) {
        return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    // Draws with button `nom` and returns the colour it gave.
    Couleur Tirer(const char* nom, int k) {
        Cliquer(nom);
        return CouleurNumero(description, k);
    }
};
} // namespace

// Every control the user needs is found by its name, with its caption or accessible name.
TEST(TForm1, ControlesEtNomsAccessibles) {
    Banc banc;
    const struct {
        const char* nom;
        const char* texte;
    } boutons[] = {{"Button1", "Couleur &Fond 1"},
                   {"Button2", "Couleur &Motif 2"},
                   {"Button8", "Couleur Motif &3"},
                   {"Button4", "&Permuter les couleurs 1 et 2"},
                   {"Button9", "Permu&ter les couleurs 2 et 3"},
                   {"Button5", "&Dialogue couleur 1"},
                   {"Button6", "&Retour arrière de 10 couleurs"},
                   {"Button7", "Ré&initialiser Le hasard"},
                   {"Button10", "Revenir aux images en mouvement"},
                   {"Button3", "&Créer l'image"}};
    for (const auto& b : boutons) {
        QPushButton* bouton = banc.controle<QPushButton>(b.nom);
        ASSERT_NE(bouton, nullptr);
        EXPECT_EQ(bouton->text(), QString::fromUtf8(b.texte));
        EXPECT_EQ(bouton->accessibleName(), QString::fromUtf8(b.texte).remove(QLatin1Char('&')));
    }
    EXPECT_TRUE(banc.controle<QPushButton>("Button10")->font().bold());
    EXPECT_TRUE(banc.controle<QPushButton>("Button3")->font().bold());
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(banc.Hexa(k)->accessibleName(),
                  QStringLiteral("Code hexadécimal de la couleur %1").arg(k));
        EXPECT_EQ(banc.Fleches(k)->accessibleName(),
                  QStringLiteral("Plus clair ou plus foncé, couleur %1").arg(k));
        EXPECT_EQ(banc.Fleches(k)->Min(), 0);
        EXPECT_EQ(banc.Fleches(k)->Max(), 255);
        EXPECT_EQ(banc.Fleches(k)->Position(), 127);
    }
    EXPECT_EQ(banc.controle<TRadioGroup>("RadioGroup1")->Items(),
              (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(banc.Hexa(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(banc.fenetre.windowTitle(), TitreChoixCouleurs(true));
    int plusClair = 0;
    for (const QLabel* l : banc.fenetre.findChildren<QLabel*>())
        plusClair += l->text() == QStringLiteral("Plus clair") ? 1 : 0;
    EXPECT_EQ(plusClair, 3);
}

// A draw sets the colour and its base, shows its code and brings its arrows back to 127; the
// rewind replays from the seed and draws the colours shown again at once, from the one drawn
// ten colours earlier.
TEST(TForm1, TiragesEtRetourArriere) {
    Banc banc;
    banc.Cliquer("Button7"); // "Réinitialiser Le hasard"
    std::vector<Couleur> tirees;
    for (int i = 0; i < 12; ++i)
        tirees.push_back(i % 2 == 0 ? banc.Tirer("Button1", 1) : banc.Tirer("Button2", 2));
    EXPECT_EQ(banc.Hexa(1)->text(), CodeHexa(tirees[10]));
    EXPECT_EQ(banc.Hexa(2)->text(), CodeHexa(tirees[11]));
    EXPECT_EQ(banc.fenetre.reglage().bases[0], tirees[10]);
    EXPECT_EQ(banc.Panneaux(), (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2}));
    for (Couleur c : tirees)
        for (int decalage : {0, 8, 16})
            EXPECT_LT((c >> decalage) & 0xFF, 255);

    // Twelve draws, a rewind: at once the colours are the third and fourth drawn, as they were
    // after the fourth draw (swatches and codes too), one change that Ctrl+Z takes back; the
    // draws then go on from the fifth colour, whichever button.
    banc.Cliquer("Button6");
    EXPECT_EQ(banc.description.couleur1, tirees[2]);
    EXPECT_EQ(banc.description.couleur2, tirees[3]);
    EXPECT_EQ(banc.Hexa(1)->text(), CodeHexa(tirees[2]));
    EXPECT_EQ(banc.Hexa(2)->text(), CodeHexa(tirees[3]));
    EXPECT_EQ(banc.controle<QFrame>("Panel1")->palette().color(QPalette::Window).rgb(),
              Banc::VersQRgbTest(tirees[2]));
    EXPECT_EQ(banc.fenetre.reglage().bases[1], tirees[3]);
    EXPECT_EQ(banc.Annulations().undoText(), QStringLiteral("le retour arrière de 10 couleurs"));
    banc.Annulations().undo();
    EXPECT_EQ(banc.description.couleur1, tirees[10]);
    EXPECT_EQ(banc.description.couleur2, tirees[11]);
    banc.Annulations().redo();
    EXPECT_EQ(banc.Tirer("Button2", 2), tirees[4]);
    EXPECT_EQ(banc.Tirer("Button1", 1), tirees[5]);

    // Three draws, a rewind: back to the seed, the first colours come again; with three
    // colours, the third takes the next one.
    banc.Cliquer("Button7");
    const Couleur premiere = banc.Tirer("Button1", 1);
    const Couleur deuxieme = banc.Tirer("Button1", 1);
    const Couleur troisieme = banc.Tirer("Button2", 2);
    banc.controle<TRadioGroup>("RadioGroup1")->setItemIndex(1);
    banc.Cliquer("Button6");
    EXPECT_EQ(banc.description.couleur1, premiere);
    EXPECT_EQ(banc.description.couleur2, deuxieme);
    EXPECT_EQ(banc.description.couleur3, troisieme);
    EXPECT_EQ(banc.Hexa(3)->text(), CodeHexa(troisieme));

    // A draw after the arrows moved brings them back to 127.
    QTest::mouseClick(banc.Fleches(2)->BoutonHaut(), Qt::LeftButton);
    EXPECT_EQ(banc.fenetre.reglage().positions[1], 128);
    (void)banc.Tirer("Button2", 2);
    EXPECT_EQ(banc.fenetre.reglage().positions[1], 127);
    EXPECT_EQ(banc.Fleches(2)->Position(), 127);
}

// A typed code sets the colour alone; what is not a code up to FFFFFF is black.
TEST(TForm1, CodesHexadecimaux) {
    Banc banc;
    banc.description.couleur1 = 0x123456;
    banc.fenetre.ReprendreCouleurs();
    const struct {
        const char* texte;
        Couleur attendue;
    } cas[] = {
        {"FF8000", 0xFF8000}, {"xyz", 0},           {"", 0},        {"  ", 0}, {"123456789", 0},
        {"éàü", 0},           {"ffffff", 0xFFFFFF}, {"1000000", 0}, {"7", 7}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        // Typed when the keyboard can type it; pasted otherwise.
        const QString texte = QString::fromUtf8(c.texte);
        banc.Hexa(1)->clear();
        bool ascii = true;
        for (QChar ch : texte)
            ascii = ascii && ch.unicode() < 128;
        if (ascii)
            QTest::keyClicks(banc.Hexa(1), texte);
        else
            banc.Hexa(1)->setText(texte);
        EXPECT_EQ(banc.description.couleur1, c.attendue);
        EXPECT_EQ(banc.controle<QFrame>("Panel3")->palette().color(QPalette::Window).rgb(),
                  Banc::VersQRgbTest(c.attendue));
    }
    // FF8000 is blue 255, green 128, red 0.
    banc.Hexa(1)->setText(QStringLiteral("FF8000"));
    EXPECT_EQ(banc.controle<QFrame>("Panel1")->palette().color(QPalette::Window),
              QColor(0, 128, 255));
    // The typed colour is the base: the arrows go from it and come back to it.
    EXPECT_EQ(banc.fenetre.reglage().bases[0], 0xFF8000);
    QTest::mouseClick(banc.Fleches(1)->BoutonHaut(), Qt::LeftButton);
    QTest::mouseClick(banc.Fleches(1)->BoutonBas(), Qt::LeftButton);
    EXPECT_EQ(banc.description.couleur1, 0xFF8000);
    // Each typed change was announced to the drawing window.
    EXPECT_GT(banc.couleursAnnoncees, 9);
}

// After a draw and some arrow steps, a typed code is where "Plus clair" and "Plus foncé" start
// from: the arrows go back to the middle, and one step up lightens the typed colour.
TEST(TForm1, CodeSaisiDevientLaBaseDesFleches) {
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        Banc banc;
        banc.controle<TRadioGroup>("RadioGroup1")->setItemIndex(1);
        banc.fenetre.show();
        static const char* tirages[] = {"Button1", "Button2", "Button8"};
        (void)banc.Tirer(tirages[k - 1], k);
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(banc.Fleches(k)->BoutonHaut(), Qt::LeftButton);
        EXPECT_EQ(banc.fenetre.reglage().positions[static_cast<std::size_t>(k - 1)], 132);

        banc.Hexa(k)->selectAll();
        QTest::keyClicks(banc.Hexa(k), QStringLiteral("804020"));
        EXPECT_EQ(CouleurNumero(banc.description, k), 0x804020);
        EXPECT_EQ(banc.fenetre.reglage().bases[static_cast<std::size_t>(k - 1)], 0x804020);
        EXPECT_EQ(banc.Fleches(k)->Position(), 127);

        QTest::mouseClick(banc.Fleches(k)->BoutonHaut(), Qt::LeftButton);
        EXPECT_EQ(banc.Hexa(k)->text(), QStringLiteral("814120"));
        EXPECT_EQ(CouleurNumero(banc.description, k), 0x814120);
        // The code the arrows wrote is not taken as typed: steps do not compound.
        EXPECT_EQ(banc.fenetre.reglage().bases[static_cast<std::size_t>(k - 1)], 0x804020);
        QTest::mouseClick(banc.Fleches(k)->BoutonBas(), Qt::LeftButton);
        QTest::mouseClick(banc.Fleches(k)->BoutonBas(), Qt::LeftButton);
        EXPECT_EQ(banc.Hexa(k)->text(), QStringLiteral("7F3F20"));
        QTest::mouseClick(banc.Fleches(k)->BoutonHaut(), Qt::LeftButton);
        EXPECT_EQ(banc.Hexa(k)->text(), QStringLiteral("804020"));
    }
}

// Colours changed behind the chooser's back (a colour set recalled by the drawing window, which
// paints its own groups) show at once in the swatches and codes; each changed colour is the base
// its arrows start from, at the middle; an unchanged colour keeps its base and position. Nothing
// is announced again: the colours are already the description's.
TEST(TForm1, SuitLesCouleursDeLaDescription) {
    Banc banc;
    banc.description.couleur2 = 0x102030;
    banc.fenetre.ReprendreCouleurs();
    QTest::mouseClick(banc.Fleches(1)->BoutonHaut(), Qt::LeftButton);
    QTest::mouseClick(banc.Fleches(2)->BoutonHaut(), Qt::LeftButton);
    const Couleur couleur2 = banc.description.couleur2;

    // Nothing changed: nothing is painted again.
    const int avant = banc.couleursAnnoncees;
    banc.fenetre.SuivreCouleurs();
    EXPECT_EQ(banc.couleursAnnoncees, avant);

    banc.description.couleur1 = 0xFFFFFF;
    banc.description.couleur3 = 0x0000FF;
    banc.fenetre.SuivreCouleurs();
    EXPECT_EQ(banc.Hexa(1)->text(), QStringLiteral("FFFFFF"));
    EXPECT_EQ(banc.Hexa(2)->text(), CodeHexa(couleur2));
    EXPECT_EQ(banc.Hexa(3)->text(), QStringLiteral("0000FF"));
    EXPECT_EQ(banc.controle<QFrame>("Panel1")->palette().color(QPalette::Window),
              QColor(Qt::white));
    EXPECT_EQ(banc.Panneaux(), (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(banc.fenetre.reglage().bases, (std::array<Couleur, 3>{0xFFFFFF, 0x102030, 0x0000FF}));
    EXPECT_EQ(banc.fenetre.reglage().positions, (std::array<int, 3>{127, 128, 127}));
    EXPECT_EQ(banc.Fleches(1)->Position(), 127);
    EXPECT_EQ(banc.couleursAnnoncees, avant);
    QTest::mouseClick(banc.Fleches(1)->BoutonBas(), Qt::LeftButton);
    EXPECT_EQ(banc.description.couleur1, CouleurALaPosition(0xFFFFFF, 126));
}

// The arrows act when the mouse button is released, and on the keyboard's keys when they have
// the focus; the colour always follows from the base and the position.
TEST(TForm1, FlechesClairFonce) {
    Banc banc;
    const Couleur base = 128 * 65536 + 64 * 256 + 32;
    banc.description.couleur2 = base;
    banc.fenetre.ReprendreCouleurs();
    TUpDown* fleches = banc.Fleches(2);

    // Pressed and not yet released: nothing changes.
    QTest::mousePress(fleches->BoutonHaut(), Qt::LeftButton);
    EXPECT_EQ(banc.description.couleur2, base);
    QTest::mouseRelease(fleches->BoutonHaut(), Qt::LeftButton);
    EXPECT_EQ(banc.description.couleur2, 129 * 65536 + 65 * 256 + 32);
    EXPECT_EQ(banc.Hexa(2)->text(), QStringLiteral("814120"));
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(fleches->BoutonBas(), Qt::LeftButton);
    EXPECT_EQ(banc.description.couleur2, 127 * 65536 + 63 * 256 + 32);
    QTest::mouseClick(fleches->BoutonHaut(), Qt::LeftButton);
    EXPECT_EQ(banc.description.couleur2, base);
    EXPECT_EQ(banc.fenetre.reglage().bases[1], base);

    // The keyboard, to both ends and past them: no wrap, channels limited to 255.
    banc.fenetre.show();
    fleches->setFocus();
    for (int i = 0; i < 300; ++i)
        QTest::keyClick(fleches, Qt::Key_Up);
    EXPECT_EQ(banc.fenetre.reglage().positions[1], 255);
    EXPECT_EQ(banc.description.couleur2, CouleurALaPosition(base, 255));
    EXPECT_EQ(banc.description.couleur2 >> 16, 255);
    for (int i = 0; i < 300; ++i)
        QTest::keyClick(fleches, Qt::Key_Down);
    EXPECT_EQ(banc.fenetre.reglage().positions[1], 0);
    EXPECT_EQ(banc.description.couleur2, CouleurALaPosition(base, 0));
    EXPECT_EQ(banc.Hexa(2)->text(), CodeHexa(CouleurALaPosition(base, 0)));
}

// Swapping twice puts everything back; once, colours, bases, positions and codes change places.
TEST(TForm1, Permutations) {
    Banc banc;
    banc.controle<TRadioGroup>("RadioGroup1")->setItemIndex(1);
    banc.description.couleur1 = 0x111111;
    banc.description.couleur2 = 0x222222;
    banc.description.couleur3 = 0x333333;
    banc.fenetre.ReprendreCouleurs();
    QTest::mouseClick(banc.Fleches(1)->BoutonHaut(), Qt::LeftButton);
    const DescriptionDessin avant = banc.description;
    const ReglageCouleurs reglageAvant = banc.fenetre.reglage();

    banc.Cliquer("Button4");
    EXPECT_EQ(banc.description.couleur1, 0x222222);
    EXPECT_EQ(banc.description.couleur2, avant.couleur1);
    EXPECT_EQ(banc.Hexa(1)->text(), QStringLiteral("222222"));
    EXPECT_EQ(banc.Hexa(2)->text(), CodeHexa(avant.couleur1));
    EXPECT_EQ(banc.fenetre.reglage().positions, (std::array<int, 3>{127, 128, 127}));
    EXPECT_EQ(banc.Fleches(2)->Position(), 128);
    EXPECT_EQ(banc.fenetre.reglage().bases, (std::array<Couleur, 3>{0x222222, 0x111111, 0x333333}));
    banc.Cliquer("Button4");
    EXPECT_EQ(banc.description, avant);
    EXPECT_EQ(banc.fenetre.reglage(), reglageAvant);
    EXPECT_EQ(banc.Hexa(1)->text(), CodeHexa(avant.couleur1));

    banc.Cliquer("Button9");
    EXPECT_EQ(banc.description.couleur2, 0x333333);
    EXPECT_EQ(banc.description.couleur3, 0x222222);
    EXPECT_EQ(banc.Hexa(3)->text(), QStringLiteral("222222"));
    EXPECT_EQ(banc.Panneaux(), (std::vector<int>{1, 2, 1, 2, 3, 1, 2, 3}));
}

// Two colours or three: the title, the colour-3 controls and the rows of swatches.
TEST(TForm1, NombreDeCouleurs) {
    Banc banc;
    banc.fenetre.show();
    banc.description.couleur1 = 0x0000FF;
    banc.description.couleur2 = 0x00FF00;
    banc.description.couleur3 = 0xFF0000;
    TRadioGroup* nombre = banc.controle<TRadioGroup>("RadioGroup1");
    const char* controles3[] = {"Button8",   "Button9",     "Edit5",      "UpDown3",
                                "Label3BVR", "LabelClair3", "LabelFonce3"};
    const struct {
        int item;
        bool deux;
        std::vector<int> rangees;
    } cas[] = {{1, false, {1, 2, 1, 2, 3, 1, 2, 3}}, {0, true, {1, 2, 1, 2, 1, 2, 1, 2}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.item);
        QRadioButton* item = nombre->findChildren<QRadioButton*>().at(c.item);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
        EXPECT_EQ(banc.DeuxCouleurs(), c.deux);
        EXPECT_EQ(banc.fenetre.windowTitle(), TitreChoixCouleurs(c.deux));
        for (const char* nom : controles3)
            EXPECT_EQ(banc.controle<QWidget>(nom)->isVisible(), !c.deux) << nom;
        EXPECT_EQ(banc.Panneaux(), c.rangees);
    }
    EXPECT_EQ(banc.description.couleur3, 0xFF0000); // kept with two colours
}

// The colour dialog sets colour 1 and its code; a cancel changes nothing; the base stays.
TEST(TForm1, DialogueCouleur1) {
    Banc banc;
    banc.description.couleur1 = 0x445566;
    banc.fenetre.ReprendreCouleurs();
    banc.dialogues.reponsesCouleur = {QColor(10, 20, 30), std::nullopt};
    banc.Cliquer("Button5");
    EXPECT_EQ(banc.description.couleur1, 0x1E140A);
    EXPECT_EQ(banc.Hexa(1)->text(), QStringLiteral("1E140A"));
    EXPECT_EQ(banc.fenetre.reglage().bases[0], 0x445566);
    banc.Cliquer("Button5");
    EXPECT_EQ(banc.description.couleur1, 0x1E140A);
}

// A showing runs its steps in order and opens the drawing window modally; "&Créer l'image" shows
// it without modality; "Revenir aux images en mouvement" and the close box hide the chooser.
TEST(TForm1, AffichageEtPassages) {
    Banc banc;
    QObject::connect(&banc.atelier, &AtelierImages::reglagesModifies,
                     [&] { banc.dessin.journal << QStringLiteral("AppliquerSessionPrecedente"); });
    int retours = 0;
    QObject::connect(&banc.fenetre, &TForm1::retourAnimationDemande, [&] { ++retours; });
    banc.description.couleur1 = 0xABCDEF;
    banc.atelier.reglages().SessionPrecedente.LargeurEcran = 1280;

    (void)banc.Tirer("Button1", 1);
    banc.fenetre.Montrer();
    EXPECT_TRUE(banc.fenetre.isVisible());
    EXPECT_EQ(banc.fenetre.hasard().nombreTirages(), 0); // a new run of draws
    EXPECT_EQ(banc.dessin.journal,
              (QStringList{QStringLiteral("InitialiserFenetreDessin"),
                           QStringLiteral("AppliquerSessionPrecedente"),
                           QStringLiteral("AppliquerTypeDessin"),
                           QStringLiteral("ChargerFichierParDefaut"),
                           QStringLiteral("RappelerChoix1"), QStringLiteral("MontrerModal")}));
    EXPECT_EQ(banc.description.LargeurEcran, 1280);
    EXPECT_EQ(banc.fenetre.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());

    // Already visible: brought forward, nothing runs again.
    banc.dessin.journal.clear();
    banc.fenetre.Montrer();
    EXPECT_TRUE(banc.dessin.journal.isEmpty());

    banc.Cliquer("Button3");
    EXPECT_EQ(banc.dessin.journal, QStringList{QStringLiteral("MontrerEtRafraichir")});
    EXPECT_TRUE(banc.fenetre.isVisible());

    banc.Cliquer("Button10");
    EXPECT_FALSE(banc.fenetre.isVisible());
    EXPECT_EQ(retours, 1);

    // Shown again, then closed with the close box: hidden, with its colours and settings kept.
    banc.fenetre.Montrer();
    banc.controle<TRadioGroup>("RadioGroup1")->setItemIndex(1);
    const Couleur couleur = banc.Tirer("Button2", 2);
    banc.fenetre.close();
    EXPECT_FALSE(banc.fenetre.isVisible());
    banc.fenetre.Montrer();
    EXPECT_FALSE(banc.DeuxCouleurs());
    EXPECT_EQ(banc.description.couleur2, couleur);
    EXPECT_EQ(banc.Hexa(2)->text(), CodeHexa(couleur));
    EXPECT_EQ(banc.fenetre.windowTitle(), TitreChoixCouleurs(false));
}

// "Choisir les couleurs" of the drawing window: the bases become the current colours, the codes
// follow them, the positions stay; a hidden chooser comes back without opening the drawing
// window again.
TEST(TForm1, ReprendreLesCouleursDuDessin) {
    Banc banc;
    QTest::mouseClick(banc.Fleches(3)->BoutonBas(), Qt::LeftButton);
    banc.description.couleur1 = 0x010203;
    banc.description.couleur2 = 0x040506;
    banc.description.couleur3 = 0x070809;
    banc.dessin.journal.clear();
    banc.fenetre.ReprendreCouleurs();
    EXPECT_TRUE(banc.fenetre.isVisible());
    EXPECT_TRUE(banc.dessin.journal.isEmpty());
    EXPECT_EQ(banc.fenetre.reglage().bases, (std::array<Couleur, 3>{0x010203, 0x040506, 0x070809}));
    EXPECT_EQ(banc.fenetre.reglage().positions, (std::array<int, 3>{127, 127, 126}));
    EXPECT_EQ(banc.Hexa(3)->text(), QStringLiteral("070809"));
    EXPECT_EQ(banc.Panneaux(), (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2}));
}

// The swatches follow the window's size; a window of a few pixels breaks nothing.
TEST(TForm1, DispositionDesPanneaux) {
    Banc banc;
    banc.fenetre.show();
    for (const QSize taille : {QSize(1200, 900), QSize(3, 3), QSize(1, 400), QSize(900, 1)}) {
        SCOPED_TRACE(taille.width());
        banc.fenetre.resize(taille);
        QCoreApplication::processEvents();
        const QSize reelle = banc.fenetre.size();
        const QWidget* bandeau = banc.controle<QFrame>("Panel1")->parentWidget();
        // The menu bar holds the top; the swatches and the strip share the rest.
        const QMenuBar* menus = banc.controle<QMenuBar>("MainMenu1");
        const int menu = menus->height();
        EXPECT_EQ(menus->geometry(), QRect(0, 0, reelle.width(), menu));
        EXPECT_EQ(menu, std::min(menus->sizeHint().height(), reelle.height()));
        const DispositionPanneaux attendue =
            DisposerPanneaux(reelle.width(), reelle.height() - menu,
                             banc.controle<QFrame>("Panel9")->layout()->sizeHint().height());
        for (int i = 0; i < 8; ++i) {
            const QByteArray nom = "Panel" + QByteArray::number(i + 1);
            EXPECT_EQ(banc.controle<QFrame>(nom.constData())->geometry(),
                      attendue.panneaux[static_cast<std::size_t>(i)].translated(0, menu))
                << nom.constData();
        }
        EXPECT_EQ(banc.controle<QFrame>("Panel9")->geometry(),
                  attendue.bandeau.translated(0, menu));
        EXPECT_EQ(bandeau, &banc.fenetre);
    }
}

// With the real drawing window. Entering picture making shows the colours of the picture drawn
// (remembered colour set 1: white on black), not the black of the start. A colour set recalled
// later, as the end of reading a pattern-and-colour file does, shows in the chooser and in the
// drawing window's " Couleur de fond " group.
TEST(TForm1, CouleursDeLImageAvecLaFenetreDeDessin) {
    QTemporaryDir dossier;
    const Chemins chemins = CalculerChemins(dossier.filePath(QStringLiteral("vistrelle")));
    MagasinReglagesMemoire magasin;
    AtelierImages atelier{magasin};
    atelier.InitialiserMemoire();
    DialoguesFactices dialogues;
    TForm2 dessin{atelier, dialogues, chemins};
    TForm1 choix{atelier, dialogues, dessin};
    RelierChoixCouleurs(choix, dessin);
    const auto hexa = [&choix](const char* nom) {
        return ChercherControle<QLineEdit>(choix, nom)->text();
    };
    const auto fond = [&choix](const char* nom) {
        return ChercherControle<QFrame>(choix, nom)->palette().color(QPalette::Window);
    };
    const auto groupeFond = [&dessin] {
        return ChercherControle<TRadioGroup>(dessin, "RadioGroup6")
            ->palette()
            .color(QPalette::Window);
    };

    QTimer::singleShot(0, &dessin, [&dessin] { dessin.close(); });
    choix.Montrer();
    // The colours picture making opens with are the start: nothing to undo yet (undoing to the
    // black of the empty description would give a state no one had).
    QUndoStack& pile = *choix.findChild<QUndoStack*>();
    EXPECT_FALSE(pile.canUndo()) << pile.undoText().toStdString();
    EXPECT_EQ(atelier.description().couleur1, 0xFFFFFF);
    EXPECT_EQ(hexa("Edit1"), QStringLiteral("FFFFFF"));
    EXPECT_EQ(hexa("Edit2"), QStringLiteral("000000"));
    EXPECT_EQ(fond("Panel1"), QColor(Qt::white));
    EXPECT_EQ(fond("Panel2"), QColor(Qt::black));
    EXPECT_EQ(choix.reglage().bases[0], 0xFFFFFF);
    // This bench has no default pattern-and-colour file: entering says so.
    EXPECT_EQ(dialogues.textes(), QStringList{QStringLiteral("Fichier vide, action annulée")});

    // Red typed as colour 1, the drawing window shown: its background group is red.
    ChercherControle<QLineEdit>(choix, "Edit1")->setText(QStringLiteral("0000FF"));
    ChercherControle<QPushButton>(choix, "Button3")->click(); // "Créer l'image"
    ASSERT_TRUE(dessin.isVisible());
    EXPECT_EQ(groupeFond(), QColor(Qt::red));

    dessin.RappelerChoix1();
    dessin.RendreSiDemande(); // the chooser follows the colours once they are drawn
    EXPECT_EQ(atelier.description().couleur1, 0xFFFFFF);
    EXPECT_EQ(groupeFond(), QColor(Qt::white));
    EXPECT_EQ(hexa("Edit1"), QStringLiteral("FFFFFF"));
    EXPECT_EQ(fond("Panel3"), QColor(Qt::white));

    // Undone in the chooser: first the colour set recalled in the drawing window, then the red
    // typed before it; the drawing window's group follows each time.
    EXPECT_EQ(pile.undoText(), QStringLiteral("les couleurs rappelées"));
    pile.undo();
    EXPECT_EQ(atelier.description().couleur1, 0x0000FF);
    EXPECT_EQ(hexa("Edit1"), QStringLiteral("0000FF"));
    EXPECT_EQ(groupeFond(), QColor(Qt::red));
    EXPECT_EQ(pile.undoText(), QStringLiteral("le code de la couleur 1"));
    pile.undo();
    EXPECT_EQ(atelier.description().couleur1, 0xFFFFFF);
    EXPECT_EQ(groupeFond(), QColor(Qt::white));
    EXPECT_FALSE(pile.canUndo()) << "the opening colours are as far back as undo goes";
    pile.redo();
    EXPECT_EQ(groupeFond(), QColor(Qt::red));
    pile.redo();
    EXPECT_EQ(groupeFond(), QColor(Qt::white));

    // The chooser's help is the drawing window's.
    QSignalSpy aide(&dessin, &TForm2::aideDemandee);
    Q_EMIT choix.aideDemandee();
    EXPECT_EQ(aide.count(), 1);
    dessin.close();
}

namespace {
// What the user sees of the colours, and what the arrows will start from.
struct VueCouleurs {
    std::array<Couleur, 3> couleurs{};
    ReglageCouleurs reglage;
    QStringList codes;
    std::array<int, 3> fleches{};
    std::vector<QRgb> panneaux;
    bool operator==(const VueCouleurs&) const = default;
};

VueCouleurs Voir(Banc& banc) {
    VueCouleurs v;
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        v.couleurs[i] = CouleurNumero(banc.description, k);
        v.codes << banc.Hexa(k)->text();
        v.fleches[i] = banc.Fleches(k)->Position();
    }
    v.reglage = banc.fenetre.reglage();
    for (int i = 1; i <= 8; ++i) {
        const QByteArray nom = "Panel" + QByteArray::number(i);
        v.panneaux.push_back(
            banc.controle<QFrame>(nom.constData())->palette().color(QPalette::Window).rgb());
    }
    return v;
}

QAction* CommandeEdition(Banc& banc, int rang) {
    QMenuBar* menus = banc.controle<QMenuBar>("MainMenu1");
    const QList<QAction*> titres = menus->actions();
    EXPECT_FALSE(titres.isEmpty());
    if (titres.isEmpty() || titres[0]->menu() == nullptr)
        return nullptr;
    EXPECT_EQ(titres[0]->text(), QStringLiteral("&Édition"));
    return titres[0]->menu()->actions().value(rang);
}

// The window shown and active, so that its shortcuts take the keys.
void Activer(Banc& banc) {
    banc.fenetre.show();
    QApplication::setActiveWindow(&banc.fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&banc.fenetre));
}
} // namespace

// Each kind of colour change is undone by Ctrl+Z and redone by Ctrl+Maj+Z, exactly: colours,
// bases, arrow positions, codes and swatches; the colours are announced (the drawing window
// repaints) at the change and at each undo and redo whenever a colour changed; the "&Édition"
// menu names what it will undo and redo. A run of arrow steps, or of keys typed into one code,
// is one change.
TEST(TForm1, AnnulerEtRetablirChaqueChangement) {
    const struct {
        const char* nom;
        const char* annuler;
        std::function<void(Banc&)> changer;
    } cas[] = {
        {"tirage", "le tirage de la couleur 2",
         [](Banc& b) {
             b.Cliquer("Button2");
         }},
        {"tirage couleur 1 aux flèches déplacées", "le tirage de la couleur 1",
         [](Banc& b) {
             b.Cliquer("Button1");
         }},
        {"code tapé", "le code de la couleur 1",
         [](Banc& b) {
             b.Hexa(1)->selectAll();
             QTest::keyClicks(b.Hexa(1), QStringLiteral("FF8000"));
         }},
        {"code collé, couleur 3", "le code de la couleur 3",
         [](Banc& b) {
             b.Hexa(3)->setText(QStringLiteral("00FF00"));
         }},
        {"flèches à la souris", "la couleur 2 plus claire ou plus foncée",
         [](Banc& b) {
             for (int i = 0; i < 3; ++i)
                 QTest::mouseClick(b.Fleches(2)->BoutonHaut(), Qt::LeftButton);
             QTest::mouseClick(b.Fleches(2)->BoutonBas(), Qt::LeftButton);
         }},
        {"flèches au clavier", "la couleur 3 plus claire ou plus foncée",
         [](Banc& b) {
             b.Fleches(3)->setFocus();
             for (int i = 0; i < 4; ++i)
                 QTest::keyClick(b.Fleches(3), Qt::Key_Down);
         }},
        {"permutation 1 et 2", "la permutation des couleurs 1 et 2",
         [](Banc& b) {
             b.Cliquer("Button4");
         }},
        {"permutation 2 et 3", "la permutation des couleurs 2 et 3",
         [](Banc& b) {
             b.Cliquer("Button9");
         }},
        {"dialogue", "la couleur 1 du dialogue",
         [](Banc& b) {
             b.dialogues.reponsesCouleur.push_back(QColor(10, 20, 30));
             b.Cliquer("Button5");
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc banc;
        banc.controle<TRadioGroup>("RadioGroup1")->setItemIndex(1);
        banc.description.couleur1 = 0x204080;
        banc.description.couleur2 = 0x102030;
        banc.description.couleur3 = 0x0A0B0C;
        banc.fenetre.ReprendreCouleurs();
        Activer(banc);
        // Colour 1's arrows away from the middle: an undo must bring back that position too.
        QTest::mouseClick(banc.Fleches(1)->BoutonHaut(), Qt::LeftButton);
        QTest::mouseClick(banc.Fleches(1)->BoutonHaut(), Qt::LeftButton);
        const VueCouleurs avant = Voir(banc);
        ASSERT_EQ(avant.reglage.positions[0], 129);
        const int pile = banc.Annulations().count();
        const int annonces = banc.couleursAnnoncees;

        c.changer(banc);
        const VueCouleurs apres = Voir(banc);
        ASSERT_NE(apres, avant);
        // The drawing window is told of the change itself, and of its undoing and redoing, when
        // a colour changed (a few steps may leave a very dark colour as it was).
        const bool couleursChangees = apres.couleurs != avant.couleurs;
        EXPECT_EQ(banc.couleursAnnoncees > annonces, couleursChangees);
        EXPECT_EQ(banc.Annulations().count(), pile + 1);
        QAction* annuler = CommandeEdition(banc, 0);
        QAction* retablir = CommandeEdition(banc, 1);
        ASSERT_NE(annuler, nullptr);
        ASSERT_NE(retablir, nullptr);
        EXPECT_EQ(annuler->text(), QStringLiteral("Annuler ") + QString::fromUtf8(c.annuler));

        int repeints = banc.couleursAnnoncees;
        QTest::keyClick(&banc.fenetre, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Voir(banc), avant);
        EXPECT_EQ(banc.couleursAnnoncees > repeints, couleursChangees);
        EXPECT_EQ(retablir->text(), QStringLiteral("Rétablir ") + QString::fromUtf8(c.annuler));

        repeints = banc.couleursAnnoncees;
        QTest::keyClick(&banc.fenetre, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Voir(banc), apres);
        EXPECT_EQ(banc.couleursAnnoncees > repeints, couleursChangees);
        EXPECT_EQ(annuler->text(), QStringLiteral("Annuler ") + QString::fromUtf8(c.annuler));
    }
}

// After an undo the arrows start again from the base and the position put back; changes undone
// in a row come back in order; a run of steps that returns to its start leaves nothing to undo.
TEST(TForm1, AnnulationsSuccessives) {
    Banc banc;
    banc.description.couleur1 = 0x804020;
    banc.fenetre.ReprendreCouleurs();
    Activer(banc);
    QUndoStack& pile = banc.Annulations();
    EXPECT_EQ(pile.count(), 0);

    banc.Hexa(1)->selectAll();
    QTest::keyClicks(banc.Hexa(1), QStringLiteral("102030"));
    (void)banc.Tirer("Button1", 1);
    ASSERT_EQ(pile.count(), 2);
    pile.undo();
    EXPECT_EQ(banc.description.couleur1, 0x102030);
    pile.undo();
    EXPECT_EQ(banc.description.couleur1, 0x804020);
    EXPECT_EQ(banc.fenetre.reglage().bases[0], 0x804020);
    // One step up from the restored base, not from the code typed then undone.
    QTest::mouseClick(banc.Fleches(1)->BoutonHaut(), Qt::LeftButton);
    EXPECT_EQ(banc.description.couleur1, CouleurALaPosition(0x804020, 128));
    EXPECT_EQ(pile.count(), 1); // the undone changes are gone, the step is there
    EXPECT_EQ(pile.undoText(), QStringLiteral("la couleur 1 plus claire ou plus foncée"));

    // Down again to where it started: the step and its return cancel out.
    QTest::mouseClick(banc.Fleches(1)->BoutonBas(), Qt::LeftButton);
    EXPECT_EQ(banc.description.couleur1, 0x804020);
    EXPECT_EQ(pile.count(), 0);
    EXPECT_FALSE(pile.canUndo());

    // Steps on two colours are two changes.
    QTest::mouseClick(banc.Fleches(1)->BoutonHaut(), Qt::LeftButton);
    QTest::mouseClick(banc.Fleches(2)->BoutonHaut(), Qt::LeftButton);
    QTest::mouseClick(banc.Fleches(1)->BoutonHaut(), Qt::LeftButton);
    EXPECT_EQ(pile.count(), 3);
}

// Colours recalled by the drawing window can be undone like the chooser's own changes: back to
// what the chooser showed, arrows included. Taking the colours back from the drawing window
// ("Choisir les couleurs") changes no colour and records nothing.
TEST(TForm1, CouleursRappeleesAnnulables) {
    Banc banc;
    banc.description.couleur1 = 0x804020;
    banc.fenetre.ReprendreCouleurs();
    QTest::mouseClick(banc.Fleches(1)->BoutonHaut(), Qt::LeftButton);
    const VueCouleurs montree = Voir(banc);
    QUndoStack& pile = banc.Annulations();
    ASSERT_EQ(pile.count(), 1);

    banc.fenetre.SuivreCouleurs(); // nothing recalled
    EXPECT_EQ(pile.count(), 1);
    banc.description.couleur1 = 0xFFFFFF;
    banc.description.couleur3 = 0x0000FF;
    banc.fenetre.SuivreCouleurs();
    const VueCouleurs rappelee = Voir(banc);
    ASSERT_EQ(pile.count(), 2);
    EXPECT_EQ(pile.undoText(), QStringLiteral("les couleurs rappelées"));
    pile.undo();
    EXPECT_EQ(Voir(banc), montree);
    pile.redo();
    EXPECT_EQ(Voir(banc), rappelee);

    banc.fenetre.ReprendreCouleurs();
    EXPECT_EQ(pile.count(), 2);
    EXPECT_EQ(Voir(banc), rappelee);
}

// Every control says what it does and is read by its own name, and each accelerator (Alt+M,
// Alt+3, Alt+P, Alt+T ...) presses one control only, with two colours or three.
TEST(TForm1, InfobullesNomsEtAide) {
    Banc banc;
    for (const bool troisCouleurs : {false, true}) {
        banc.controle<TRadioGroup>("RadioGroup1")->setItemIndex(troisCouleurs ? 1 : 0);
        const QStringList defauts = DefautsDesControles(banc.fenetre);
        EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
    }
    QMenuBar* menus = banc.controle<QMenuBar>("MainMenu1");
    QStringList titres;
    for (const QAction* a : menus->actions())
        titres << a->text();
    EXPECT_EQ(titres, (QStringList{QStringLiteral("&Édition"), QStringLiteral("&Aide")}));

    Activer(banc);
    QSignalSpy aide(&banc.fenetre, &TForm1::aideDemandee);
    QTest::keyClick(banc.Hexa(1), Qt::Key_F1);
    EXPECT_EQ(aide.count(), 1);
}

// "Contraste…": the ladder's table, a step applied as one change the undo stack takes back,
// a refused step not applied, and the ladder saved as a pattern-and-colour file with one colour
// set per step drawn.
TEST(TForm1, EchelleDeContraste) {
    Banc banc;
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    banc.description.couleur1 = 0x123456;
    banc.description.couleur2 = 0x654321;
    banc.description.NomFonte = QStringLiteral("DejaVu Sans");
    ChercherControle<QAction>(banc.fenetre, "ActionContraste")->trigger();
    auto* dialogue =
        banc.fenetre.findChild<DialogueContraste*>(QStringLiteral("DialogueContraste"));
    ASSERT_NE(dialogue, nullptr);
    {
        const QStringList defauts = DefautsDesControles(*dialogue);
        EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
    }
    auto* table = dialogue->findChild<QTableWidget*>(QStringLiteral("TableMarches"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 8);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("100,0"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("000000"));

    const int pile = banc.Annulations().count();
    table->selectRow(2);
    QTest::mouseClick(dialogue->findChild<QPushButton*>(QStringLiteral("BoutonAppliquerMarche")),
                      Qt::LeftButton);
    const MarcheContraste& m = dialogue->Marches()[2];
    EXPECT_EQ(banc.description.couleur1, m.sombre);
    EXPECT_EQ(banc.description.couleur2, m.claire);
    EXPECT_EQ(banc.description.couleur3, 0x808080);
    EXPECT_EQ(banc.Hexa(1)->text().toUpper(),
              QStringLiteral("%1").arg(m.sombre, 6, 16, QLatin1Char('0')).toUpper());
    EXPECT_EQ(banc.Annulations().count(), pile + 1);
    // The drawing window draws the step with the outline in the background's colour, on
    // "Fond 1": the picture holds the step's two colours only.
    ASSERT_FALSE(banc.dessin.champs.empty());
    EXPECT_EQ(banc.dessin.champs.back().largeurDePlume, 0);
    EXPECT_EQ(banc.dessin.champs.back().choixFond, 0);
    banc.Annulations().undo();
    EXPECT_EQ(banc.description.couleur1, 0x123456);
    EXPECT_EQ(banc.description.couleur2, 0x654321);

    // A start of 0,5 % around mid grey: every step is under one code, refused, not applied.
    dialogue->findChild<QLineEdit*>(QStringLiteral("EditDepart"))->setText(QStringLiteral("0,5"));
    ASSERT_TRUE(dialogue->Calculer());
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("refusée"));
    table->selectRow(0);
    dialogue->AppliquerMarche();
    ASSERT_EQ(banc.dialogues.prendreMessages().size(), 1);
    EXPECT_EQ(banc.description.couleur1, 0x123456);

    // Saved: the pattern once, a colour set per step drawn.
    dialogue->findChild<QLineEdit*>(QStringLiteral("EditDepart"))->setText(QStringLiteral("100"));
    dialogue->findChild<QLineEdit*>(QStringLiteral("EditNombre"))->setText(QStringLiteral("3"));
    ASSERT_TRUE(dialogue->Calculer());
    const QString chemin = dossier.filePath(QStringLiteral("echelle.jop"));
    banc.dialogues.reponsesFichier.push_back(chemin);
    dialogue->EnregistrerEchelle();
    ASSERT_EQ(banc.dialogues.prendreMessages().size(), 1); // where it went
    const ResultatDe<QString> lu = LireFichierMotifs(chemin);
    ASSERT_TRUE(bool(lu));
    const QString texte = *lu;
    const DecoupageMotifs d = DecouperTexteMotifs(texte);
    EXPECT_EQ(d.lignesCouleurs, 3);
    EXPECT_TRUE(texte.contains(QStringLiteral("DejaVu Sans")));
    const auto code = [](Couleur c) {
        return QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0')).toUpper();
    };
    for (const MarcheContraste& marche : dialogue->Marches())
        EXPECT_TRUE(texte.contains(code(marche.sombre) + QLatin1Char('\t') + code(marche.claire),
                                   Qt::CaseInsensitive))
            << marche.rang;

    // Saved again under the name typed without ".jop": the file it would replace is named in a
    // question, and No leaves it as it is.
    banc.dialogues.reponsesFichier.push_back(dossier.filePath(QStringLiteral("echelle")));
    banc.dialogues.reponsesQuestion.push_back(false);
    dialogue->findChild<QLineEdit*>(QStringLiteral("EditNombre"))->setText(QStringLiteral("2"));
    ASSERT_TRUE(dialogue->Calculer());
    dialogue->EnregistrerEchelle();
    ASSERT_EQ(banc.dialogues.questionsPosees.size(), 1);
    EXPECT_TRUE(banc.dialogues.questionsPosees[0].contains(QStringLiteral("echelle.jop")));
    const ResultatDe<QString> relu = LireFichierMotifs(chemin);
    ASSERT_TRUE(bool(relu));
    EXPECT_EQ(*relu, texte);
    dialogue->reject();
}
