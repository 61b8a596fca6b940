// The drawing window's renders: one action of the user draws one picture, however many fields
// it writes, once the event loop is free; counted through the preview's signal on the real
// windows (the drawing window, its settings window, its menu).
#include "controls/radio_group.h"
#include "core/atelier/atelier_images.h"
#include "dessin_test.h"
#include "dialogues_factices.h"
#include "picture/fenetre_dessin.h"
#include "picture/fenetre_reglages.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {
// The drawing window shown with its settings window, a small picture, the memory as the
// program starts it, and a pattern-and-colour file of one pattern and two colour sets.
struct Banc : BancDessinRelie {
    QString fichierMotifs = dossier.filePath(QStringLiteral("serie.jop"));

    Banc() {
        PreparerEnregistrements();
        QFile f(fichierMotifs);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write("DejaVu Sans\tb\t40\t3\t2\t5\n\r0000FF\t00FF00\t000000\n"
                    "00FF00\t000000\t000000\n") < 0)
            ADD_FAILURE() << "the pattern file could not be written";
    }
    // "&Ouvrir des motifs et couleurs…" of the menu "Fichier", the file chosen in its dialog;
    // the warning said before a load is read.
    void chargerDepuisLeMenu() {
        dialogues.reponsesFichier.push_back(fichierMotifs);
        controle<QAction>("OuvrirMotifs1")->trigger();
        const QStringList dits = dialogues.prendreMessages();
        ASSERT_FALSE(dits.isEmpty());
        EXPECT_TRUE(dits[0].startsWith(QStringLiteral("Attention, les motifs")));
    }
    // The renders of what has been done so far are drawn and no longer counted.
    void RemettreLesRendusAZero() {
        QCoreApplication::processEvents();
        rendus = 0;
    }
};
} // namespace

// A pattern-file load, a recall, a size preset and a size typed in a field: each is drawn once,
// when the event loop is free, and what is drawn is what the fields show in the end.
TEST(RendusDessin, UneActionUnRendu) {
    const struct Cas {
        const char* nom;
        std::function<void(Banc&)> preparer;
        std::function<void(Banc&)> agir;
        std::function<void(Banc&)> verifier;
    } cas[] = {
        {"un fichier de motifs chargé depuis le menu", [](Banc&) {},
         [](Banc& b) { b.chargerDepuisLeMenu(); },
         [](Banc& b) {
             EXPECT_EQ(b.edit("Edit3")->text(), QStringLiteral("b"));
             EXPECT_EQ(b.edit("Edit2")->text(), QStringLiteral("40"));
             EXPECT_EQ(b.edit("Edit5")->text(), QStringLiteral("3"));
             EXPECT_EQ(b.edit("Edit56")->text(), QStringLiteral("2"));
             EXPECT_EQ(b.edit("Edit57")->text(), QStringLiteral("5"));
             EXPECT_EQ(b.description.tailleFonte, 40);
             EXPECT_EQ(b.description.decalageVertical, 5);
             EXPECT_EQ(b.description.couleur1, 0x0000FF); // colour set 1, after set 2
             EXPECT_EQ(b.description.couleur2, 0x00FF00);
             EXPECT_EQ(b.texte("Label13"),
                       QStringLiteral("Revenir aux derniers motifs enregistrés dans serie"));
         }},
        {"un motif rappelé par sa position",
         [](Banc& b) {
             b.chargerDepuisLeMenu();
             b.edit("Edit2")->setText(QStringLiteral("90"));
             b.edit("Edit56")->setText(QStringLiteral("0"));
         },
         [](Banc& b) {
             QLineEdit* position = b.edit("Edit6");
             position->setText(QStringLiteral("4"));
             position->setText(QStringLiteral("1"));
         },
         [](Banc& b) {
             EXPECT_EQ(b.edit("Edit2")->text(), QStringLiteral("40"));
             EXPECT_EQ(b.edit("Edit56")->text(), QStringLiteral("2"));
             EXPECT_EQ(b.description.decalageHorizontal, 2);
         }},
        {"un motif rappelé sur un champ vidé",
         [](Banc& b) {
             b.chargerDepuisLeMenu();
             b.edit("Edit2")->setText(QString());
             b.dialogues.prendreMessages();
         },
         // Position 1 again, which the field already showed: the same pattern recalled.
         [](Banc& b) { b.edit("Edit6")->setText(QStringLiteral("01")); },
         [](Banc& b) {
             // The recalled value fills the emptied field, though it equals the last one read.
             EXPECT_EQ(b.edit("Edit2")->text(), QStringLiteral("40"));
             EXPECT_EQ(b.description.tailleFonte, 40);
         }},
        {"une présélection de taille des paramètres",
         [](Banc& b) {
             for (const char* champ : {"Edit5", "Edit8", "Edit2", "Edit4"})
                 b.edit(champ)->setText(QStringLiteral("7"));
             b.groupe("RadioGroup4")->setItemIndex(1);
         },
         [](Banc& b) { b.parametres.findChild<QPushButton*>(QStringLiteral("Button5"))->click(); },
         [](Banc& b) {
             EXPECT_EQ(b.edit("Edit4")->text(), QStringLiteral("15"));
             EXPECT_EQ(b.edit("Edit2")->text(), QStringLiteral("250"));
             EXPECT_EQ(b.groupe("RadioGroup4")->ItemIndex(), 0);
             EXPECT_EQ(b.description.nombreDeTraces, 9);
             EXPECT_TRUE(b.description.plumeNoire);
         }},
        {"une taille tapée dans L", [](Banc& b) { b.edit("Edit4")->selectAll(); },
         [](Banc& b) { QTest::keyClicks(b.edit("Edit4"), QStringLiteral("120")); },
         [](Banc& b) {
             EXPECT_EQ(b.description.tailleDessin, 120);
             EXPECT_EQ(b.edit("Edit4")->text(), QStringLiteral("120"));
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc banc;
        c.preparer(banc);
        banc.RemettreLesRendusAZero();
        c.agir(banc);
        QCoreApplication::processEvents();
        EXPECT_EQ(banc.rendus, 1);
        c.verifier(banc);
        // Nothing is left to draw: the picture shown is the current one.
        banc.fenetre.RendreSiDemande();
        EXPECT_EQ(banc.rendus, 1);
    }
}

// A field that does not read is said once per action: a pattern-file load that writes five
// fields says it once and draws nothing.
TEST(RendusDessin, UnChampIllisibleEstDitUneFoisParAction) {
    Banc banc;
    banc.edit("Edit1")->setText(QStringLiteral("abc")); // the JPEG quality has no handler
    banc.RemettreLesRendusAZero();
    banc.dialogues.reponsesFichier.push_back(banc.fichierMotifs);
    banc.controle<QAction>("OuvrirMotifs1")->trigger();
    QCoreApplication::processEvents();
    const QStringList dits = banc.dialogues.prendreMessages();
    ASSERT_EQ(dits.size(), 2);
    EXPECT_TRUE(dits[0].startsWith(QStringLiteral("Attention, les motifs")));
    EXPECT_EQ(dits[1],
              QStringLiteral("Qualité du Jpeg : 'abc' n'est pas une valeur entière correcte"));
    EXPECT_EQ(banc.rendus, 0);
    EXPECT_EQ(banc.edit("Edit3")->text(), QStringLiteral("b"));
}
