#include "controls/edit_entier.h"
#include "controls/radio_group.h"
#include "controls/updown.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/dessin/description_dessin.h"
#include "core/dessin/rendu_ecran.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"
#include "dessin_test.h"
#include "dialogues_factices.h"
#include "fenetres_test.h"
#include "picture/a_propos_images.h"
#include "picture/aide_images.h"
#include "picture/choix_couleurs.h"
#include "picture/fenetre_dessin.h"
#include "picture/fenetre_reglages.h"
#include "picture/fichier_motifs_vue.h"
#include "picture/liaisons_images.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>
#include <set>

void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace {
// The drawing window with its settings window, answered by the test's dialogs, counting the
// renders it draws; the previous session's prefixes are the default ones.
struct Banc : BancDessinRelie {
    // Shown with its picture area at the design size, 534 x 623, unless told otherwise.
    explicit Banc(bool montrer = true) {
        reglages.SessionPrecedente.NomNoirEtBlanc = QStringLiteral("NetB");
        reglages.SessionPrecedente.NomVif = QStringLiteral("Vif");
        reglages.SessionPrecedente.NomPastel = QStringLiteral("Pastel");
        if (montrer)
            MontrerAvecZoneDeConception();
    }
};

QRgb rgb(Couleur c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
} // namespace

TEST(TForm2, ControlesEtLegendes) {
    Banc banc(false);
    EXPECT_EQ(banc.fenetre.size(), QSize(848, 671));
    banc.fenetre.show();
    EXPECT_EQ(banc.controle<QWidget>("Image1")->width(), 534);
    EXPECT_EQ(banc.controle<QScrollArea>("ScrollBox1")->width(), 304);
    EXPECT_TRUE(banc.fenetre.windowTitle().startsWith(
        QStringLiteral("  Création d'images bitmap, Jpeg ou papier.")));

    struct Legende {
        const char* nom;
        const char* texte;
    };
    const Legende boutons[] = {
        {"Button1", "Valider et &Tester"},
        {"Button2", "&Enregistrer image + mémoriser motif et couleurs"},
        {"Button3", "Choisir la Fonte :"},
        {"Button4", "Aperçu Impression"},
        {"Button5", "&Mettre à 0 n° fichiers"},
        {"Button6", "Choisir les couleurs"},
        {"Button7", "Imprimer"},
        {"Button8", "Sauver motifs et couleurs"},
        {"Button9", "Charger motifs et couleurs"},
        {"Button10", "Permuter couleurs 1 et 2"},
        {"Button11", "Annuler l'impression"},
    };
    for (const Legende& l : boutons)
        EXPECT_EQ(banc.controle<QPushButton>(l.nom)->text(), QString::fromUtf8(l.texte)) << l.nom;
    const Legende etiquettes[] = {
        {"Label1", "Taille rayure conseillée :"},
        {"Label3", "Vistrelle1"},
        {"Label6", "Nom du fichier :"},
        {"Label7", "Chemin :"},
        {"Label8", "Qualité du Jpeg"},
        {"Label13", "Revenir aux derniers motifs enregistrés"},
        {"Label15", "Revenir aux dernières couleurs enregistrées"},
        {"Label18", "Voir les fontes Vistrelle1 et Vistrelle 2"},
    };
    for (const Legende& l : etiquettes)
        EXPECT_TRUE(banc.etiquette(l.nom)->text().startsWith(QString::fromUtf8(l.texte))) << l.nom;
    const Legende champs[] = {{"Edit1", "100"}, {"Edit2", "300"}, {"Edit3", "a"}, {"Edit4", "55"},
                              {"Edit5", "7"},   {"Edit6", "1"},   {"Edit7", "1"}, {"Edit8", "5"},
                              {"Edit9", "2"},   {"Edit56", "0"},  {"Edit57", "0"}};
    for (const Legende& l : champs)
        EXPECT_EQ(banc.edit(l.nom)->text(), QString::fromUtf8(l.texte)) << l.nom;

    struct Groupe {
        const char* nom;
        const char* titre;
        QStringList items;
        int choix;
    };
    const Groupe groupes[] = {
        {"RadioGroup1",
         " Type de dessin ",
         {"Tracés", "Motifs (et accès aux couleurs enregistrées)"},
         1},
        {"RadioGroup2",
         " Type, largeur, nombre tracés. Largeur couleur plume ",
         {"Rayures verticales", "Rayures horizontales", "Carrés", "Rectangles", "Cercles",
          "Ellipses", "Losanges", "Triangles"},
         0},
        {"RadioGroup3", " Préfixe du nom du fichier ", {"NetB", "Vif", "Pastel"}, 0},
        {"RadioGroup4", " Plume ", {"Noir", "Blanc"}, 0},
        {"RadioGroup5",
         " Style du motif ",
         {"Normal", "Italique", "Gras", "Gras et Italique", "Souligné", "Barré"},
         0},
        {"RadioGroup6", " Couleur de fond ", {"Fond 1", "Bleu", "Vert", "Rouge"}, 0},
        {"RadioGroup7",
         " Remplissage du motif , sauf imprimante ",
         {"Fond 1", "Fond 1", "Motif 3"},
         1},
    };
    for (const Groupe& g : groupes) {
        SCOPED_TRACE(g.nom);
        TRadioGroup* rg = banc.groupe(g.nom);
        EXPECT_EQ(rg->title(), QString::fromUtf8(g.titre));
        EXPECT_EQ(rg->Items(), g.items);
        EXPECT_EQ(rg->ItemIndex(), g.choix);
    }
    EXPECT_EQ(banc.controle<QGroupBox>("GroupBox2")->title(),
              QStringLiteral(" Enregistrer les images et mémoriser motifs et couleurs"));

    // Kept but out of play, and the print buttons outside print preview.
    for (const char* nom : {"Button1", "Button7", "Button11"})
        EXPECT_TRUE(banc.controle<QWidget>(nom)->isHidden()) << nom;
    EXPECT_TRUE(banc.controle<QCheckBox>("CheckBox1")->isHidden());
    // The picture area's labels lie over it.
    EXPECT_EQ(banc.etiquette("Label9")->parentWidget(), banc.controle<QWidget>("Image1"));
    EXPECT_EQ(banc.etiquette("Label1")->parentWidget(), banc.controle<QWidget>("Image1"));

    QStringList menu;
    for (QAction* a : banc.fenetre.findChild<QMenuBar*>()->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{"&Fichier", "&Paramètres", "&Aide"}));
    QStringList aide;
    for (QAction* a : banc.fenetre.findChild<QMenuBar*>()->actions().at(2)->menu()->actions())
        aide << a->text();
    EXPECT_EQ(aide, (QStringList{"Aide rapide", "A propos"}));
}

// At the design size the 720 x 576 picture is halved and centred, the labels say so, the area
// around it keeps the button-face colour, and what is shown is the full-size render reduced:
// every pixel comes from the block of the full picture it stands for, unblended.
TEST(TForm2, ApercuEstLeRenduPleineTailleReduit) {
    Banc banc;
    banc.choisir("RadioGroup1", 0);
    banc.edit("Edit8")->setText(QStringLiteral("7"));
    banc.AttendreRendu();
    banc.choisir("RadioGroup6", 2);
    ASSERT_EQ(banc.rendus, 3);

    EXPECT_EQ(banc.fenetre.RectApercu(), QRect(87, 167, 360, 288));
    QLabel* info = banc.etiquette("Label9");
    EXPECT_EQ(info->text(), QStringLiteral("Aperçu de l'image pour DVD ou diaporama de 720 x 576 "
                                           "pixels, à l'échelle 1 / 2"));
    EXPECT_EQ(info->width(), 519);
    EXPECT_EQ(banc.description.largeurZoneApercu, 534);
    EXPECT_EQ(banc.description.hauteurZoneApercu, 623);

    DescriptionDessin copie = banc.description;
    const QImage complete = DessinerImage(copie, copie.typeDessin);
    ASSERT_EQ(complete.size(), QSize(720, 576));
    QWidget* zone = banc.controle<QWidget>("Image1");
    info->hide(); // the labels lie over the picture
    banc.etiquette("Label1")->hide();
    const QImage ecran = zone->grab().toImage();
    ASSERT_EQ(ecran.size(), QSize(534, 623));

    const QRgb bouton = zone->palette().color(QPalette::Button).rgb();
    EXPECT_EQ(ecran.pixel(86, 300), bouton);
    EXPECT_EQ(ecran.pixel(447, 300), bouton);
    EXPECT_EQ(ecran.pixel(200, 166), bouton);
    EXPECT_EQ(ecran.pixel(200, 455), bouton);
    int fautes = 0;
    for (int y = 0; y < 288; ++y) {
        for (int x = 0; x < 360; ++x) {
            const QRgb vu = ecran.pixel(87 + x, 167 + y) & 0xFFFFFF;
            bool trouve = false;
            for (int dy = 0; dy < 2 && !trouve; ++dy)
                for (int dx = 0; dx < 2 && !trouve; ++dx)
                    trouve = (complete.pixel(2 * x + dx, 2 * y + dy) & 0xFFFFFF) == vu;
            if (!trouve && ++fautes <= 5)
                ADD_FAILURE() << "preview pixel (" << x << ", " << y << ") is not in its block";
        }
    }
}

// " Type de dessin " and the figure kind decide typeDessin; the advised stripe width shows for
// stripes in "Tracés" mode only.
TEST(TForm2, TypeDeDessinEtRayureConseillee) {
    Banc banc;
    banc.fenetre.InitialiserFenetreDessin(); // 9 stripes
    QLabel* rayure = banc.etiquette("Label1");
    struct Etape {
        const char* nom;
        const char* groupe;
        int item;
        int typeDessin;
        bool rayureVisible;
    };
    const Etape etapes[] = {
        {"tracés : rayures verticales", "RadioGroup1", 0, 1, true},
        {"rayures horizontales", "RadioGroup2", 1, 2, true},
        {"carrés : pas de rayure conseillée", "RadioGroup2", 2, 3, false},
        {"rayures verticales de nouveau", "RadioGroup2", 0, 1, true},
        {"motifs", "RadioGroup1", 1, 20, false},
        {"triangles choisis sous les motifs : les motifs restent", "RadioGroup2", 7, 20, false},
        {"retour aux tracés : les triangles", "RadioGroup1", 0, 8, false},
    };
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.nom);
        banc.groupe(e.groupe)->setItemIndex(e.item);
        EXPECT_EQ(banc.description.typeDessin, e.typeDessin);
        EXPECT_EQ(rayure->isVisible(), e.rayureVisible);
        const bool motifs = e.typeDessin == MotifGlyphe;
        EXPECT_EQ(banc.controle<QWidget>("GroupBox1")->isVisible(), motifs);
        EXPECT_EQ(banc.edit("Edit2")->isVisible(), motifs);
        EXPECT_EQ(banc.edit("Edit4")->isVisible(), !motifs);
        EXPECT_EQ(banc.groupe("RadioGroup2")->isVisible(), !motifs);
        EXPECT_EQ(banc.groupe("RadioGroup2")->height(), motifs ? 89 : 200);
    }
    EXPECT_EQ(rayure->text(), QStringLiteral("Taille rayure conseillée : 40"));
    // The figure fields keep their values across the kinds.
    EXPECT_EQ(banc.edit("Edit8")->text(), QStringLiteral("9"));
}

// "a" with the caret after it, then "b": the field keeps "b" alone, selected, and the picture
// is drawn once, with "b". An empty field draws nothing and keeps the letter.
TEST(TForm2, ChampLettre) {
    Banc banc;
    QLineEdit* lettre = banc.edit("Edit3");
    banc.taper("Edit3", QStringLiteral("b"));
    EXPECT_EQ(lettre->text(), QStringLiteral("b"));
    EXPECT_EQ(lettre->selectedText(), QStringLiteral("b"));
    EXPECT_EQ(banc.rendus, 1);
    EXPECT_EQ(banc.description.lettre, 'b');

    QTest::keyClick(lettre, Qt::Key_C); // replaces the selection
    banc.AttendreRendu();
    EXPECT_EQ(lettre->text(), QStringLiteral("c"));
    EXPECT_EQ(banc.rendus, 2);

    lettre->clear();
    EXPECT_EQ(banc.rendus, 2);
    banc.edit("Edit56")->setText(QStringLiteral("4"));
    banc.AttendreRendu();
    EXPECT_EQ(banc.rendus, 3);
    EXPECT_EQ(banc.description.lettre, 'c');
    EXPECT_EQ(banc.description.decalageHorizontal, 4);

    lettre->setText(QStringLiteral("é"));
    EXPECT_EQ(banc.description.lettre, '\xE9'); // one byte of Windows-1252
}

// "Vert" as background: the fill group's middle item reads "Vert", and with it selected the
// fill group turns green with magenta text; the background group too.
TEST(TForm2, NuanciersDuFondEtDuRemplissage) {
    Banc banc;
    banc.description.couleur1 = 0x102030;
    banc.description.couleur3 = 0xFF0000;
    banc.choisir("RadioGroup6", 2);
    TRadioGroup* remplissage = banc.groupe("RadioGroup7");
    EXPECT_EQ(remplissage->Items().at(1), QStringLiteral("Vert"));
    EXPECT_EQ(banc.description.choixFond, 2);
    EXPECT_EQ(banc.rendus, 1);

    struct Cas {
        const char* nom;
        const char* groupe;
        int item;
        Couleur fond;
        Couleur texte;
    };
    const Cas cas[] = {
        {"remplissage comme le fond, vert", "RadioGroup7", 1, 0x00FF00, 0xFF00FF},
        {"remplissage de la couleur 3", "RadioGroup7", 2, 0xFF0000, 0x00FFFF},
        {"remplissage de la couleur 1", "RadioGroup7", 0, 0x102030, 0xEFDFCF},
        {"fond vert", "RadioGroup6", 2, 0x00FF00, 0xFF00FF},
    };
    remplissage->setItemIndex(2);
    remplissage->setItemIndex(1);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TRadioGroup* g = banc.groupe(c.groupe);
        g->setItemIndex(c.item);
        EXPECT_EQ(g->palette().color(QPalette::Window).rgb(), rgb(c.fond));
        EXPECT_EQ(g->palette().color(QPalette::WindowText).rgb(), rgb(c.texte));
    }
    EXPECT_EQ(banc.description.choixRemplissage, 0);
}

// A colour changed through the owner of picture making (as the colour chooser changes them)
// repaints the background and fill groups that show it, and draws nothing.
TEST(TForm2, LesGroupesSuiventLesCouleursAnnoncees) {
    Banc banc;
    banc.choisir("RadioGroup6", 0);
    banc.groupe("RadioGroup7")->setItemIndex(RemplirMotif3);
    const int rendus = banc.rendus;
    const struct {
        const char* nom;
        int k;
        Couleur couleur;
        Couleur fond;        // RadioGroup6 ("Fond 1")
        Couleur remplissage; // RadioGroup7 ("Motif 3")
    } cas[] = {
        {"couleur 1 : le fond", 1, 0x0000FF, 0x0000FF, 0x000000},
        {"couleur 3 : le remplissage", 3, 0x00FF00, 0x0000FF, 0x00FF00},
        {"couleur 2 : ni l'un ni l'autre", 2, 0xFF0000, 0x0000FF, 0x00FF00},
    };
    banc.atelier.DefinirCouleur(3, 0);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        banc.atelier.DefinirCouleur(c.k, c.couleur);
        EXPECT_EQ(banc.groupe("RadioGroup6")->palette().color(QPalette::Window).rgb(), rgb(c.fond));
        EXPECT_EQ(banc.groupe("RadioGroup7")->palette().color(QPalette::Window).rgb(),
                  rgb(c.remplissage));
    }
    EXPECT_EQ(banc.rendus, rendus);
}

// The font dialog: a bold and underlined font is taken whole, the style group stays as it was
// and nothing is drawn until the next change; a cancelled dialog changes nothing; an italic
// font selects "Italique", which draws.
TEST(TForm2, ChoixDeLaFonte) {
    Banc banc;
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setBold(true);
    fonte.setUnderline(true);
    banc.dialogues.reponsesFonte.push_back(fonte);
    banc.cliquer("Button3");
    EXPECT_EQ(banc.etiquette("Label3")->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(banc.description.NomFonte, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(banc.description.styleFonte, StyleGras | StyleSouligne);
    EXPECT_EQ(banc.groupe("RadioGroup5")->ItemIndex(), 0);
    EXPECT_EQ(banc.rendus, 0);

    banc.dialogues.reponsesFonte.push_back(std::nullopt);
    banc.cliquer("Button3"); // cancelled
    EXPECT_EQ(banc.description.styleFonte, StyleGras | StyleSouligne);
    EXPECT_EQ(banc.etiquette("Label3")->text(), QStringLiteral("DejaVu Sans"));

    QFont italique(QStringLiteral("DejaVu Serif"));
    italique.setItalic(true);
    banc.dialogues.reponsesFonte.push_back(italique);
    banc.cliquer("Button3");
    EXPECT_EQ(banc.groupe("RadioGroup5")->ItemIndex(), 1);
    EXPECT_EQ(banc.description.styleFonte, StyleItalique);
    EXPECT_EQ(banc.description.NomFonte, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(banc.rendus, 1);

    banc.choisir("RadioGroup5", 3);
    EXPECT_EQ(banc.description.styleFonte, StyleGras | StyleItalique);
    EXPECT_EQ(banc.rendus, 2);
}

// A field that is not a whole number stops the reading there: the fields before it are taken,
// the later ones keep their values, the message names the field and its text, and nothing is
// drawn.
TEST(TForm2, ErreurDeConversion) {
    Banc banc;
    DescriptionDessin& d = banc.description;
    banc.edit("Edit57")->setText(QStringLiteral("-6"));
    banc.edit("Edit1")->setText(QStringLiteral("abc"));
    EXPECT_TRUE(banc.dialogues.messages.empty());
    banc.AttendreRendu();
    banc.rendus = 0;
    d.largeurDePlume = d.decalageHorizontal = d.decalageVertical = -99;
    d.tailleDessin = d.nombreDeTraces = d.tailleFonte = d.nombreDeMotifs = -99;
    banc.reglages.qualiteJpeg = -99;

    banc.choisir("RadioGroup4", 1);
    ASSERT_EQ(banc.dialogues.messages.size(), 1u);
    EXPECT_EQ(banc.dialogues.messages[0].genre, QStringLiteral("erreur"));
    EXPECT_EQ(banc.dialogues.messages[0].texte,
              QStringLiteral("Qualité du Jpeg : 'abc' n'est pas une valeur entière correcte"));
    EXPECT_EQ(banc.rendus, 0);
    EXPECT_EQ(d.largeurDePlume, 2);
    EXPECT_FALSE(d.plumeNoire);
    EXPECT_EQ(d.decalageHorizontal, 0);
    EXPECT_EQ(d.decalageVertical, -6);
    EXPECT_EQ(banc.reglages.qualiteJpeg, -99);
    EXPECT_EQ(d.tailleDessin, -99);
    EXPECT_EQ(d.nombreDeTraces, -99);
    EXPECT_EQ(d.tailleFonte, -99);
    EXPECT_EQ(d.nombreDeMotifs, -99);

    // An emptied integer field stops it the same way.
    banc.edit("Edit1")->setText(QStringLiteral("75"));
    banc.effacerEtTaper("Edit4", QString());
    banc.choisir("RadioGroup4", 0);
    ASSERT_EQ(banc.dialogues.messages.size(), 2u);
    EXPECT_EQ(banc.dialogues.messages[1].texte,
              QStringLiteral("Taille des tracés : '' n'est pas une valeur entière correcte"));
    EXPECT_EQ(banc.reglages.qualiteJpeg, 75);
    EXPECT_EQ(d.tailleDessin, -99);
    EXPECT_EQ(banc.rendus, 0);
}

// The fill-in puts the values loaded at start-up back into the fields and draws the picture
// once, when the event loop is free, however many fields changed.
TEST(TForm2, InitialiserFenetreDessin) {
    Banc banc;
    SessionReglages& s = banc.reglages.SessionPrecedente;
    s.NomNoirEtBlanc = QStringLiteral("Noir");
    s.NomVif = QStringLiteral("Vives");
    s.NomPastel = QStringLiteral("Douces");
    s.qualiteJpeg = 55;
    s.nombreDeMotifs = 3;
    s.nombreDeTraces = 4;
    s.largeurDePlume = 2; // the field already shows 2: no render for it
    s.tailleFonte = 66;
    s.tailleDessin = 77;
    banc.description.NomFonte = QStringLiteral("DejaVu Sans");
    banc.groupe("RadioGroup4")->setItemIndex(1);
    banc.reglages.choixPrefixe = 2;
    banc.AttendreRendu();
    banc.rendus = 0;

    banc.fenetre.InitialiserFenetreDessin();
    EXPECT_EQ(banc.rendus, 0) << "drawn when the event loop is free";
    banc.AttendreRendu();
    EXPECT_EQ(
        banc.groupe("RadioGroup3")->Items(),
        (QStringList{QStringLiteral("Noir"), QStringLiteral("Vives"), QStringLiteral("Douces")}));
    EXPECT_EQ(banc.groupe("RadioGroup3")->ItemIndex(), 1);
    EXPECT_EQ(banc.fenetre.PrefixeCourant(), QStringLiteral("Vives"));
    EXPECT_EQ(banc.edit("Edit1")->text(), QStringLiteral("55"));
    EXPECT_EQ(banc.etiquette("Label3")->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(banc.groupe("RadioGroup4")->ItemIndex(), 0);
    const struct {
        const char* champ;
        const char* texte;
    } champs[] = {{"Edit5", "3"}, {"Edit8", "4"}, {"Edit9", "2"}, {"Edit2", "66"}, {"Edit4", "77"}};
    for (const auto& c : champs)
        EXPECT_EQ(banc.edit(c.champ)->text(), QString::fromLatin1(c.texte)) << c.champ;
    // Edit5, Edit8, the pen, Edit2 and Edit4 changed: one picture for them all.
    EXPECT_EQ(banc.rendus, 1);
    EXPECT_EQ(banc.description.tailleDessin, 77);
    EXPECT_EQ(banc.description.nombreDeMotifs, 3);
    EXPECT_EQ(banc.reglages.qualiteJpeg, 55);
}

// Closing reads the fields and then the settings window; a field that does not read keeps the
// window open.
TEST(TForm2, FermetureLitLesChamps) {
    Banc banc;
    banc.edit("Edit1")->setText(QStringLiteral("x1"));
    banc.parametres.findChild<QLineEdit*>(QStringLiteral("Edit4"))->setText(QStringLiteral("1920"));
    banc.fenetre.close();
    EXPECT_TRUE(banc.fenetre.isVisible());
    ASSERT_EQ(banc.dialogues.messages.size(), 1u);
    EXPECT_EQ(banc.description.LargeurEcran, 720);

    banc.edit("Edit1")->setText(QStringLiteral("80"));
    banc.groupe("RadioGroup3")->setItemIndex(2);
    banc.fenetre.close();
    EXPECT_FALSE(banc.fenetre.isVisible());
    EXPECT_EQ(banc.reglages.qualiteJpeg, 80);
    EXPECT_EQ(banc.reglages.choixPrefixe, 3);
    EXPECT_EQ(banc.description.LargeurEcran, 1920);
}

// Entering picture making from the main window, through the colour chooser's showing: the
// fields and the settings are put back to the values loaded at start-up, the drawing type is
// applied, and the window is shown modally; the picture is drawn once, when the window shows.
TEST(TForm2, EntreeModaleDepuisLaFenetrePrincipale) {
    Banc banc(false);
    TForm1& choix = banc.ChoixCouleurs();
    SessionReglages& s = banc.reglages.SessionPrecedente;
    s.LargeurEcran = 1280;
    s.HauteurEcran = 720;
    s.nombreDeMotifs = 4;
    banc.description.LargeurEcran = 640;
    banc.description.couleur1 = 0x00FFFF; // yellow, set while the window was hidden

    bool visible = false;
    bool modale = false;
    int rendus = -1;
    QString info;
    QTimer::singleShot(0, &banc.fenetre, [&] {
        visible = banc.fenetre.isVisible();
        modale = QApplication::activeModalWidget() == &banc.fenetre;
        rendus = banc.rendus;
        info = banc.etiquette("Label9")->text();
        banc.fenetre.close();
    });
    choix.Montrer();

    EXPECT_TRUE(visible);
    EXPECT_TRUE(modale);
    EXPECT_EQ(rendus, 1);
    EXPECT_TRUE(info.contains(QStringLiteral("1280 x 720"))) << info.toStdString();
    EXPECT_FALSE(banc.fenetre.isVisible());
    EXPECT_EQ(banc.description.typeDessin, MotifGlyphe);
    EXPECT_EQ(banc.description.nombreDeMotifs, 4);
    // The picture is drawn in remembered colour set 1 (black: this bench's memory is empty),
    // and the background group shows that colour, not the yellow set before.
    EXPECT_EQ(banc.description.couleur1, 0);
    EXPECT_EQ(banc.groupe("RadioGroup6")->palette().color(QPalette::Window).rgb(), qRgb(0, 0, 0));
    EXPECT_EQ(banc.parametres.findChild<QLineEdit*>(QStringLiteral("Edit4"))->text(),
              QStringLiteral("1280"));
    // This bench has no default pattern-and-colour file: entering says so.
    EXPECT_EQ(banc.dialogues.textes(), QStringList{QStringLiteral("Fichier vide, action annulée")});
}

// What the user chose in "Paramètres" (folder, file type, prefixes, size) and the JPEG quality
// survive "Choisir les couleurs", "Revenir aux images en mouvement" and a new opening, and are
// what the end of the run stores; the settings window's own button still brings back the
// values loaded at start-up.
TEST(TForm2, ReglagesChoisisApresUnAllerRetourParLesCouleurs) {
    Banc banc(false);
    TForm1& choix = banc.ChoixCouleurs();
    const QString depart = banc.dossier.filePath(QStringLiteral("depart")) + QLatin1Char('/');
    const QString choisi = banc.dossier.filePath(QStringLiteral("choisi")) + QLatin1Char('/');
    banc.reglages.SessionPrecedente.CheminDesFichiers = depart;
    banc.reglages.CheminDesFichiers = depart;
    const auto parametre = [&banc](const char* nom) {
        return ChercherControle<QWidget>(banc.parametres, nom);
    };

    QTimer::singleShot(0, &banc.fenetre, [&] {
        banc.dialogues.reponsesDossier.push_back(banc.dossier.filePath(QStringLiteral("choisi")));
        static_cast<QPushButton*>(parametre("Button1"))->click();
        static_cast<TRadioGroup*>(parametre("RadioGroup1"))->setItemIndex(0);
        static_cast<QLineEdit*>(parametre("Edit1"))->setText(QStringLiteral("Noir"));
        static_cast<QLineEdit*>(parametre("Edit3"))->setText(QStringLiteral("Doux"));
        static_cast<QLineEdit*>(parametre("Edit4"))->setText(QStringLiteral("1280"));
        static_cast<QLineEdit*>(parametre("Edit5"))->setText(QStringLiteral("720"));
        static_cast<QPushButton*>(parametre("Button2"))->click();
        banc.edit("Edit1")->setText(QStringLiteral("70"));
        banc.controle<QPushButton>("Button6")->click(); // "Choisir les couleurs"
    });
    choix.Montrer();
    ChercherControle<QPushButton>(choix, "Button10")->click(); // back to the animation side
    ASSERT_FALSE(choix.isVisible());
    QTimer::singleShot(0, &banc.fenetre, [&] { banc.fenetre.close(); });
    choix.Montrer(); // "Réaliser des images"

    const QStringList prefixes{QStringLiteral("Noir"), QStringLiteral("Vif"),
                               QStringLiteral("Doux")};
    EXPECT_EQ(banc.reglages.CheminDesFichiers, choisi);
    EXPECT_TRUE(banc.reglages.ImageBitmap);
    EXPECT_EQ(
        (QStringList{banc.reglages.NomNoirEtBlanc, banc.reglages.NomVif, banc.reglages.NomPastel}),
        prefixes);
    EXPECT_EQ(banc.groupe("RadioGroup3")->Items(), prefixes);
    EXPECT_EQ(banc.description.LargeurEcran, 1280);
    EXPECT_EQ(banc.description.HauteurEcran, 720);
    EXPECT_EQ(banc.reglages.qualiteJpeg, 70);
    EXPECT_EQ(banc.edit("Edit1")->text(), QStringLiteral("70"));

    MagasinReglagesMemoire magasin;
    EnregistrerReglages(magasin, banc.reglages, banc.description);
    EXPECT_EQ(magasin.valeurs[QStringLiteral("CheminDesFichiers")], choisi);
    EXPECT_EQ(magasin.valeurs[QStringLiteral("NomPastel")], QStringLiteral("Doux"));
    EXPECT_EQ(magasin.valeurs[QStringLiteral("LargeurEcran")], 1280);
    EXPECT_EQ(magasin.valeurs[QStringLiteral("Qualité Jpeg")], 70);
    EXPECT_EQ(magasin.valeurs[QStringLiteral("ImageBitmap")], 1);

    static_cast<QPushButton*>(parametre("Button3"))->click(); // the previous session's values
    EXPECT_EQ(banc.reglages.CheminDesFichiers, depart);
    EXPECT_FALSE(banc.reglages.ImageBitmap);
    EXPECT_EQ(banc.reglages.NomPastel, QStringLiteral("Pastel"));
    EXPECT_EQ(banc.description.LargeurEcran, 720);
    EXPECT_EQ(banc.edit("Edit1")->text(), QStringLiteral("100"));

    // Each opening found no default pattern file; the folder choice said where.
    EXPECT_EQ(banc.dialogues.textes(),
              (QStringList{QStringLiteral("Fichier vide, action annulée"),
                           QStringLiteral("Dossier : ") + choisi,
                           QStringLiteral("Fichier vide, action annulée")}));
}

// The menu opens the settings, the quick help and the about box modally over the window.
TEST(TForm2, MenuOuvreSesFenetres) {
    Banc banc;
    TForm5& aide = banc.aide;
    TAboutBox& aPropos = banc.aPropos;
    QList<QAction*> entrees = banc.fenetre.findChild<QMenuBar*>()->actions();
    const struct {
        QAction* entree;
        QDialog* fenetre;
    } cas[] = {{entrees.at(1), &banc.parametres},
               {entrees.at(2)->menu()->actions().at(0), &aide},
               {entrees.at(2)->menu()->actions().at(1), &aPropos}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entree->text().toStdString());
        QWidget* modale = nullptr;
        QTimer::singleShot(0, c.fenetre, [&] {
            modale = QApplication::activeModalWidget();
            c.fenetre->close();
        });
        c.entree->trigger();
        EXPECT_EQ(modale, c.fenetre);
        EXPECT_FALSE(c.fenetre->isVisible());
    }
    EXPECT_TRUE(banc.fenetre.isVisible());
}

// A size preset of the settings window writes the default drawing values into this window's
// fields: the picture is drawn once for all the fields that changed.
TEST(TForm2, PreselectionDesParametresEcritLesChamps) {
    Banc banc;
    banc.edit("Edit1")->setText(QStringLiteral("40"));
    banc.groupe("RadioGroup4")->setItemIndex(1);
    banc.AttendreRendu();
    banc.rendus = 0;

    banc.parametres.findChild<QPushButton*>(QStringLiteral("Button5"))->click();
    banc.AttendreRendu();
    const struct {
        const char* champ;
        const char* texte;
    } champs[] = {{"Edit1", "100"}, {"Edit5", "1"},  {"Edit8", "9"},   {"Edit9", "2"},
                  {"Edit56", "0"},  {"Edit57", "0"}, {"Edit2", "250"}, {"Edit4", "15"}};
    for (const auto& c : champs)
        EXPECT_EQ(banc.edit(c.champ)->text(), QString::fromLatin1(c.texte)) << c.champ;
    EXPECT_EQ(banc.groupe("RadioGroup4")->ItemIndex(), 0);
    // Edit5, Edit8, the pen, Edit2 and Edit4 changed (Edit9 and the offsets already held
    // theirs): one picture.
    EXPECT_EQ(banc.rendus, 1);
    EXPECT_EQ(banc.reglages.qualiteJpeg, 100);
    EXPECT_EQ(banc.description.tailleDessin, 15);
    EXPECT_EQ(banc.description.tailleFonte, 250);
    EXPECT_TRUE(banc.description.plumeNoire);
}

// Closing the settings window refills the prefix group with the prefixes just read, runs the
// group's handler for the prefix in use, and shows the font name.
TEST(TForm2, FermetureDesParametresRafraichitLesPrefixes) {
    Banc banc;
    banc.reglages.choixPrefixe = 3;
    banc.description.NomFonte = QStringLiteral("DejaVu Sans");
    banc.groupe("RadioGroup3")->setItemIndex(2);
    int clics = 0;
    QObject::connect(banc.groupe("RadioGroup3"), &TRadioGroup::OnClick, [&clics] { ++clics; });

    banc.parametres.findChild<QLineEdit*>(QStringLiteral("Edit2"))
        ->setText(QStringLiteral("Couleurs"));
    banc.parametres.reject(); // Escape
    EXPECT_EQ(banc.groupe("RadioGroup3")->Items(),
              (QStringList{QStringLiteral("NetB"), QStringLiteral("Couleurs"),
                           QStringLiteral("Pastel")}));
    EXPECT_EQ(banc.groupe("RadioGroup3")->ItemIndex(), 2);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(banc.fenetre.PrefixeCourant(), QStringLiteral("Pastel"));
    EXPECT_EQ(banc.etiquette("Label3")->text(), QStringLiteral("DejaVu Sans"));
}

// The window closes only by its close box or "Choisir les couleurs": Escape leaves it open.
TEST(TForm2, EchapNeFermePas) {
    Banc banc;
    QTest::keyClick(&banc.fenetre, Qt::Key_Escape);
    EXPECT_TRUE(banc.fenetre.isVisible());
    QTest::keyClick(banc.edit("Edit5"), Qt::Key_Escape);
    EXPECT_TRUE(banc.fenetre.isVisible());
}

// A size preset shows in the preview as soon as the settings window closes.
TEST(TForm2, PreselectionVisibleAuRetour) {
    Banc banc;
    banc.parametres.findChild<QPushButton*>(QStringLiteral("Button6"))->click();
    banc.parametres.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    EXPECT_TRUE(banc.etiquette("Label9")->text().contains(QStringLiteral("1920 x 1080")))
        << banc.etiquette("Label9")->text().toStdString();
}

// The right-hand panel, in both drawing types, at the design size and larger: no two controls
// overlap, every caption reads on one or two lines, and the number fields share one width.
TEST(TForm2, PanneauSansChevauchement) {
    for (const QSize taille : {QSize(848, 671), QSize(1100, 900)}) {
        for (int type : {0, 1}) {
            SCOPED_TRACE(std::to_string(taille.width()) + " type " + std::to_string(type));
            Banc banc;
            banc.fenetre.resize(taille);
            banc.groupe("RadioGroup1")->setItemIndex(type);
            QCoreApplication::processEvents();
            QWidget* panneau = banc.controle<QWidget>("Panel1");
            struct Place {
                QWidget* controle;
                QRect rect;
            };
            std::vector<Place> places;
            for (QWidget* w : panneau->findChildren<QWidget*>()) {
                const bool feuille = qobject_cast<QAbstractButton*>(w) ||
                                     qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w) ||
                                     qobject_cast<TUpDown*>(w);
                if (feuille && w->isVisibleTo(panneau))
                    places.push_back({w, QRect(w->mapTo(panneau, QPoint(0, 0)), w->size())});
            }
            ASSERT_GT(places.size(), 20u);
            for (std::size_t i = 0; i < places.size(); ++i) {
                for (std::size_t j = i + 1; j < places.size(); ++j) {
                    const Place& a = places[i];
                    const Place& b = places[j];
                    if (a.controle->isAncestorOf(b.controle) ||
                        b.controle->isAncestorOf(a.controle))
                        continue;
                    EXPECT_FALSE(a.rect.intersects(b.rect))
                        << a.controle->objectName().toStdString() << " / "
                        << b.controle->objectName().toStdString();
                }
            }
            for (QLabel* l : panneau->findChildren<QLabel*>()) {
                if (!l->isVisibleTo(panneau) || l->text().isEmpty())
                    continue;
                // The height the text needs at the label's width; a label's row may be taller.
                const int besoin =
                    l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
                EXPECT_LE(besoin, 2 * l->fontMetrics().lineSpacing() + 4)
                    << l->objectName().toStdString();
                EXPECT_GE(l->height(), besoin) << l->objectName().toStdString();
            }
            std::set<int> largeurs;
            for (const char* nom : {"Edit1", "Edit2", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                                    "Edit9", "Edit56", "Edit57"})
                largeurs.insert(banc.edit(nom)->width());
            EXPECT_EQ(largeurs.size(), 1u);
        }
    }
}

// The "Unité" choice writes "L" and "x" as a user would, shows what is drawn beside the
// request, and the measures line follows under the info text, which stays as it was. A request
// finer than the pixels is refused with the finest value, and nothing changes.
TEST(TForm2, MesuresEtUnite) {
    Banc banc;
    banc.reglages.mesures.pixelsParMm = 3.78;
    banc.choisir("RadioGroup1", 0);
    banc.choisir("RadioGroup2", 0);
    auto* unite = banc.controle<QComboBox>("ChoixUnite");
    EXPECT_EQ(unite->currentIndex(), 0);
    EXPECT_FALSE(banc.edit("EditMesure")->isEnabled()) << "in pixels nothing is converted";
    unite->setCurrentIndex(3); // cycles/degré
    banc.effacerEtTaper("EditMesure", QStringLiteral("1"));
    banc.rendus = 0;
    banc.cliquer("BoutonAppliquerMesure");
    // A step of 38 pixels: the fill makes up for the 2 pixels of the pen in the background's
    // colour, so the stripe shows 19, as wide as the gap.
    EXPECT_EQ(banc.edit("Edit4")->text(), QStringLiteral("21"));
    EXPECT_EQ(banc.edit("Edit8")->text(), QStringLiteral("19"));
    EXPECT_EQ(banc.description.tailleDessin, 21);
    EXPECT_EQ(banc.description.nombreDeTraces, 19);
    EXPECT_GE(banc.rendus, 1);
    EXPECT_EQ(banc.etiquette("LabelMesureDessinee")->text(),
              QStringLiteral("Demandé 1,00 c/°, dessiné 0,99 c/° (L 21, x 19)"));
    EXPECT_EQ(banc.etiquette("Label9")->text(),
              QStringLiteral("Aperçu de l'image pour DVD ou diaporama de 720 x 576 pixels, à "
                             "l'échelle 1 / 2"));
    const QString ligne = banc.etiquette("LabelMesures")->text();
    EXPECT_TRUE(ligne.contains(QStringLiteral("période 10,05 mm"))) << ligne.toStdString();
    EXPECT_TRUE(ligne.contains(QStringLiteral("0,99 c/° à 57 cm"))) << ligne.toStdString();
    // The pupil chosen for the measures brings their own distance.
    banc.reglages.mesures.distancesEleves[QStringLiteral("Tom")] = 114;
    banc.reglages.mesures.eleve = QStringLiteral("Tom");
    banc.fenetre.RafraichirApercu();
    EXPECT_TRUE(
        banc.etiquette("LabelMesures")->text().contains(QStringLiteral("1,98 c/° à 114 cm")))
        << banc.etiquette("LabelMesures")->text().toStdString();
    banc.reglages.mesures.eleve.clear();
    banc.fenetre.RafraichirApercu();

    banc.effacerEtTaper("EditMesure", QStringLiteral("30"));
    banc.cliquer("BoutonAppliquerMesure");
    const QStringList refus = banc.dialogues.prendreMessages();
    ASSERT_EQ(refus.size(), 1);
    EXPECT_TRUE(refus[0].contains(QStringLiteral("18,80 c/°"))) << refus[0].toStdString();
    EXPECT_EQ(banc.edit("Edit4")->text(), QStringLiteral("21"));

    // L 39 with x 90 covers the picture: the measures line says so.
    banc.effacerEtTaper("Edit4", QStringLiteral("39"));
    banc.effacerEtTaper("Edit8", QStringLiteral("90"));
    banc.fenetre.RafraichirApercu();
    EXPECT_TRUE(banc.etiquette("LabelMesures")
                    ->text()
                    .contains(QStringLiteral(
                        "les rayures se chevauchent : l'image est d'une seule couleur")))
        << banc.etiquette("LabelMesures")->text().toStdString();

    // Glyphs have no measures: the line is empty and the unit choice hidden.
    banc.choisir("RadioGroup1", 1);
    EXPECT_TRUE(banc.etiquette("LabelMesures")->text().isEmpty());
    EXPECT_FALSE(banc.controle<QWidget>("BlocUnite")->isVisible());
}
