// The colour chooser following the drawing window, through the real windows wired as in the
// program: a colour recalled as -1 (an entry without a colour set) stays -1 through the render
// the chooser follows, the save of the picture and the save of the pattern-and-colour file.
#include "core/atelier/atelier_images.h"
#include "core/dessin/canevas.h"
#include "core/dessin/rendu_ecran.h"
#include "core/fichiers/fichier_motifs.h"
#include "core/mesures/contraste.h"
#include "dessin_test.h"
#include "fichiers_test.h"
#include "picture/dialogue_contraste.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <set>

namespace {
struct Banc : BancDessinRelie {
    TForm1& choix = ChoixCouleurs();

    Banc() { PreparerEnregistrements(); }

    // Codes typed into the chooser's fields (colours 1, 2 and 3), then the picture saved: its
    // colour set is memorised.
    void EnregistrerDansLesCouleurs(const char* c1, const char* c2, const char* c3) {
        const char* noms[] = {"Edit1", "Edit2", "Edit5"};
        const char* codes[] = {c1, c2, c3};
        for (int i = 0; i < 3; ++i)
            ChercherControle<QLineEdit>(choix, noms[i])->setText(QString::fromLatin1(codes[i]));
        cliquer("Button2");
    }
    QColor Pastille(const char* nom) {
        return ChercherControle<QFrame>(choix, nom)->palette().color(QPalette::Window);
    }
};
} // namespace

TEST(ChoixCouleursSuivi, UneCouleurMoinsUnResteMoinsUn) {
    struct Cas {
        const char* nom;
        // A pattern-and-colour file read before the recall, or nullptr.
        const char* fichier;
        Couleur couleur2; // of entry 3, recalled
    };
    const Cas cas[] = {
        // Entry 3 of the memory as the program starts it: -1, 0, 0.
        {"position vide tapée", nullptr, 0},
        // A colour line whose colour 1 is FFFFFFFF, read into entry 3.
        {"FFFFFFFF lu d'un fichier", "\rFFFFFFFF\t0000FF\t000000\n", 0x0000FF},
    };
    for (const Cas& c : cas) {
        Banc banc;
        // Two colour sets of this run fill entries 1 and 2: the start-up white, black, black
        // is no longer in the memory, so that nothing hides a colour set added by mistake.
        banc.EnregistrerDansLesCouleurs("0000FF", "00FF00", "000000");
        banc.EnregistrerDansLesCouleurs("FF0000", "00FF00", "000000");
        ASSERT_EQ(banc.atelier.memoire().nombreCouleursMemorisees(), 2) << c.nom;
        if (c.fichier) {
            const QString chemin = banc.dossier.filePath(QStringLiteral("lu.jop"));
            EcrireOctets(chemin, c.fichier);
            banc.dialogues.reponsesFichier.push_back(chemin);
            banc.cliquer("Button9"); // "Charger motifs et couleurs"
            EXPECT_EQ(banc.dialogues.prendreMessages().size(), 1) << c.nom; // its warning
        }

        banc.rendus = 0;
        banc.effacerEtTaper("Edit7", QStringLiteral("3"));
        ASSERT_GT(banc.rendus, 0) << c.nom;
        EXPECT_EQ(banc.description.couleur1, -1) << c.nom;
        EXPECT_EQ(banc.description.couleur2, c.couleur2) << c.nom;
        // The chooser shows what the description holds: the code's six digits, its swatches.
        EXPECT_EQ(ChercherControle<QLineEdit>(banc.choix, "Edit1")->text(),
                  QStringLiteral("FFFFFF"))
            << c.nom;
        EXPECT_EQ(banc.Pastille("Panel1"), QColor(VersQRgb(-1))) << c.nom;

        banc.cliquer("Button2"); // the picture saved
        EXPECT_EQ(banc.description.couleur1, -1) << c.nom;
        EXPECT_EQ(banc.atelier.memoire().nombreCouleursMemorisees(), c.fichier ? 3 : 2)
            << c.nom << ": no colour set added";

        const QString jop = banc.dossier.filePath(QStringLiteral("serie.jop"));
        banc.dialogues.reponsesFichier.push_back(jop);
        banc.cliquer("Button8"); // "Sauver motifs et couleurs"
        EXPECT_EQ(banc.description.couleur1, -1) << c.nom;
        const QByteArray octets = LireOctets(jop);
        EXPECT_EQ(octets.mid(octets.indexOf('\r')).toStdString(),
                  "\r0000FF\t00FF00\t000000\nFF0000\t00FF00\t000000\n")
            << c.nom;
        EXPECT_TRUE(banc.dialogues.messages.empty()) << c.nom;
    }
}

// A ladder step applied from the chooser, over a picture with a thick black outline on a keying
// background: the drawing window draws it with the outline in the background's colour, on
// "Fond 1", so the picture holds the step's two colours and nothing else.
TEST(ChoixCouleursSuivi, UneMarcheDeContrasteDonneDeuxCouleurs) {
    Banc banc;
    banc.choisir("RadioGroup1", 0); // "Tracés"
    banc.choisir("RadioGroup2", 0); // "Rayures verticales"
    banc.effacerEtTaper("Edit4", QStringLiteral("4"));
    banc.effacerEtTaper("Edit8", QStringLiteral("5"));
    banc.effacerEtTaper("Edit9", QStringLiteral("4"));
    banc.choisir("RadioGroup6", 1);
    ASSERT_EQ(banc.description.largeurDePlume, 4);
    ASSERT_EQ(banc.description.choixFond, 1);
    ChercherControle<QAction>(banc.choix, "ActionContraste")->trigger();
    auto* dialogue = banc.choix.findChild<DialogueContraste*>(QStringLiteral("DialogueContraste"));
    ASSERT_NE(dialogue, nullptr);
    auto* table = dialogue->findChild<QTableWidget*>(QStringLiteral("TableMarches"));
    ASSERT_NE(table, nullptr);
    table->selectRow(2);
    dialogue->AppliquerMarche();
    const MarcheContraste& m = dialogue->Marches()[2];
    EXPECT_EQ(banc.description.largeurDePlume, 0);
    EXPECT_EQ(banc.description.choixFond, 0);

    DescriptionDessin d = banc.description;
    const QImage image = DessinerImage(d, d.typeDessin);
    ASSERT_FALSE(image.isNull());
    std::set<QRgb> couleurs;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            couleurs.insert(image.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(couleurs,
              (std::set<QRgb>{VersQRgb(m.sombre) & 0xFFFFFFu, VersQRgb(m.claire) & 0xFFFFFFu}));
    dialogue->reject();
}
