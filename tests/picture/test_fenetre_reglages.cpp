#include "controles_test.h"
#include "controls/radio_group.h"
#include "core/atelier/atelier_images.h"
#include "core/dessin/description_dessin.h"
#include "core/fichiers/liste_eleves.h"
#include "core/mesures/mesures.h"
#include "core/reglages/reglages.h"
#include "dialogues_factices.h"
#include "fenetres_test.h"
#include "picture/dialogue_calibration.h"
#include "picture/fenetre_reglages.h"
#include "picture/intentions_dessin.h"
#include "reglages_test.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// A fresh Banc starts at 720 x 576, the very size Button4 gives. Edit4 is therefore set to 333
// first, a width no preset uses, so that a button leaving the width alone fails in all three
// cases.
TEST(TForm3, PreselectionsDeTaille) {
    struct Cas {
        const char* bouton;
        const char* largeur;
        const char* hauteur;
    };
    const Cas cas[] = {
        {"Button4", "720", "576"}, {"Button5", "1280", "720"}, {"Button6", "1920", "1080"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bouton);
        Banc banc;
        banc.edit("Edit4")->setText(QStringLiteral("333"));
        banc.cliquer(c.bouton);
        EXPECT_EQ(banc.edit("Edit4")->text(), QString::fromLatin1(c.largeur));
        EXPECT_EQ(banc.edit("Edit5")->text(), QString::fromLatin1(c.hauteur));
    }
}

// Button5 then Button2: HD Ready size, JPEG, default prefixes and quality 100, the drawing
// fields back to their defaults; the folder and the counters stay.
TEST(TForm3, HDReadyPuisRetourAuDessin) {
    Banc banc;
    // These starting values differ from the defaults on purpose: quality 40 must become 100, while
    // the folder and the counter 12 must come through both clicks unchanged.
    banc.reglages.CheminDesFichiers = QStringLiteral("/images/");
    banc.reglages.numeroVif = 12;
    banc.reglages.qualiteJpeg = 40;
    banc.reglages.choixPrefixe = 2;
    banc.description.NomFonte = QStringLiteral("DejaVu Sans");
    banc.edit("Edit1")->setText(QStringLiteral("Moi"));
    // Item 0 is the bitmap choice, so ImageBitmap can read false at the end only if Button5 moved
    // the selection to JPEG.
    banc.typeImage()->setItemIndex(0);

    banc.cliquer("Button5");
    // The quality is checked before Button2 is clicked: the preset writes it straight away,
    // without waiting for the window to close.
    EXPECT_EQ(banc.reglages.qualiteJpeg, 100);
    // The drawing fields go back to their defaults, written as typing would (the drawing
    // window's own test checks that each field that changes re-renders once).
    const ChampsDessin defauts{.qualiteJpeg = 100,
                               .nombreDeMotifs = 1,
                               .nombreDeTraces = 9,
                               .largeurDePlume = 2,
                               .plumeNoire = true,
                               .choixFond = std::nullopt,
                               .decalageHorizontal = 0,
                               .decalageVertical = 0,
                               .tailleFonte = 250,
                               .tailleDessin = 15};
    // One write carrying the whole set of fields, not one write per field. The ASSERT also
    // protects the access to element 0 on the next line.
    ASSERT_EQ(banc.dessin.champsAppliques.size(), 1u);
    EXPECT_TRUE(banc.dessin.champsAppliques[0] == defauts);

    banc.cliquer("Button2");
    EXPECT_FALSE(banc.fenetre.isVisible());
    EXPECT_EQ(banc.fenetre.result(), QDialog::Accepted);
    EXPECT_EQ(banc.dessin.lectures, 1);
    EXPECT_EQ(banc.description.LargeurEcran, 1280);
    EXPECT_EQ(banc.description.HauteurEcran, 720);
    EXPECT_FALSE(banc.reglages.ImageBitmap);
    EXPECT_EQ(banc.reglages.NomNoirEtBlanc, QStringLiteral("NetB"));
    EXPECT_EQ(banc.reglages.NomVif, QStringLiteral("Vif"));
    EXPECT_EQ(banc.reglages.NomPastel, QStringLiteral("Pastel"));
    EXPECT_EQ(banc.reglages.CheminDesFichiers, QStringLiteral("/images/"));
    EXPECT_EQ(banc.reglages.numeroVif, 12);
    // Closing refreshed the drawing window's prefix group and font label.
    EXPECT_EQ(banc.dessin.prefixesAffiches, 1);
    EXPECT_TRUE(banc.dialogues.messages.empty());
}

// A refused width or height stops the reading at that field, shows why, and keeps the window
// open: the file type (and the width, when the height is the bad one) are already taken.
TEST(TForm3, TailleRefuseeGardeLaFenetreOuverte) {
    struct Cas {
        const char* largeur;
        const char* hauteur;
        // Width held by the description after the refusal: still the initial 720 when the width
        // itself is bad, but the typed 800 when only the height is.
        int largeurLue;
        // Text that is not a whole number gives an "erreur" quoting what was typed; a whole number
        // outside the range gives an "avertissement" stating the limits.
        const char* genre;
        const char* message;
    };
    // The rows cover letters, an empty field, a trailing letter, a space used as thousands
    // separator, zero, a negative number and values above the limits. With 100000 in both fields
    // the single message is about the width, since the height is not reached. 6001 is one pixel
    // past the largest height.
    const Cas cas[] = {
        {"abc", "600", 720, "erreur", "Largeur : 'abc' n'est pas une valeur entière correcte"},
        {"", "600", 720, "erreur", "Largeur : '' n'est pas une valeur entière correcte"},
        {"800", "6x", 800, "erreur", "Hauteur : '6x' n'est pas une valeur entière correcte"},
        {"800", "", 800, "erreur", "Hauteur : '' n'est pas une valeur entière correcte"},
        {"1 000", "600", 720, "erreur", "Largeur : '1 000' n'est pas une valeur entière correcte"},
        {"0", "600", 720, "avertissement",
         "La largeur de l'image doit être un nombre entier de 1 à 8000 pixels."},
        {"-5", "600", 720, "avertissement",
         "La largeur de l'image doit être un nombre entier de 1 à 8000 pixels."},
        {"100000", "100000", 720, "avertissement",
         "La largeur de l'image doit être un nombre entier de 1 à 8000 pixels."},
        {"800", "6001", 800, "avertissement",
         "La hauteur de l'image doit être un nombre entier de 1 à 6000 pixels."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.largeur) + " x " + c.hauteur);
        Banc banc;
        // The type and the first prefix are changed along with the size, because they lie on
        // either side of it in the reading order and so show where the reading stopped.
        banc.typeImage()->setItemIndex(0);
        banc.edit("Edit1")->setText(QStringLiteral("Autre"));
        banc.edit("Edit4")->setText(QString::fromLatin1(c.largeur));
        banc.edit("Edit5")->setText(QString::fromLatin1(c.hauteur));
        banc.cliquer("Button2");

        EXPECT_TRUE(banc.fenetre.isVisible());
        ASSERT_EQ(banc.dialogues.messages.size(), 1u);
        EXPECT_EQ(banc.dialogues.messages[0].genre, QString::fromLatin1(c.genre));
        EXPECT_EQ(banc.dialogues.messages[0].texte, QString::fromUtf8(c.message));
        EXPECT_TRUE(banc.reglages.ImageBitmap);
        EXPECT_EQ(banc.description.LargeurEcran, c.largeurLue);
        // The height stays at 576 in all the rows: either it is the refused value, or the reading
        // stopped at the width and a valid 600 was never taken.
        EXPECT_EQ(banc.description.HauteurEcran, 576);
        // The prefixes come after the size, so "Autre" is still only in its field and the setting
        // keeps "NetB". It is taken further down, once 1000 x 500 is accepted.
        EXPECT_EQ(banc.reglages.NomNoirEtBlanc, QStringLiteral("NetB"));

        // The close box is refused the same way; a good value then lets the window close.
        banc.fenetre.close();
        EXPECT_TRUE(banc.fenetre.isVisible());
        // Two identical texts are expected: one from Button2, one from the close box. Closing
        // therefore runs the same checks again instead of remembering the first refusal.
        EXPECT_EQ(banc.dialogues.textes(), QStringList(2, QString::fromUtf8(c.message)));
        banc.edit("Edit4")->setText(QStringLiteral("1000"));
        banc.edit("Edit5")->setText(QStringLiteral("500"));
        banc.fenetre.close();
        EXPECT_FALSE(banc.fenetre.isVisible());
        EXPECT_EQ(banc.description.LargeurEcran, 1000);
        EXPECT_EQ(banc.reglages.NomNoirEtBlanc, QStringLiteral("Autre"));
    }
}

// Each size field is named after its caption, so that a refused value names it.
TEST(TForm3, ChampsDeTailleNommes) {
    Banc banc;
    const struct {
        const char* champ;
        const char* etiquette;
    } cas[] = {{"Edit4", "Label4"}, {"Edit5", "Label5"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.champ);
        QLabel* etiquette = banc.controle<QLabel>(c.etiquette);
        EXPECT_EQ(banc.edit(c.champ)->accessibleName(), etiquette->text());
        // In Qt the buddy is the control that receives the focus when the label's shortcut key is
        // used, so the link has to point at the field the label describes.
        EXPECT_EQ(etiquette->buddy(), banc.edit(c.champ));
    }
}

// The prefixes are read without their leading and trailing blanks, whichever way the window
// closes; the drawing window's prefix group then shows them so.
TEST(TForm3, PrefixesSansBlancsAuxBouts) {
    // Only the ends are trimmed: the spaces inside "Noir et blanc 1" stay, and tabs count as
    // blanks. A field holding nothing but blanks gives an empty prefix, which is accepted and does
    // not keep the window open.
    const struct {
        const char* saisi;
        const char* lu;
    } cas[] = {{"  Noir et blanc 1", "Noir et blanc 1"},
               {"Vif   ", "Vif"},
               {" \tPastel clair\t ", "Pastel clair"},
               {"  ", ""},
               {"NetB", "NetB"}};
    const char* champs[] = {"Edit1", "Edit2", "Edit3"};
    for (const auto& c : cas) {
        for (bool parLeBouton : {true, false}) {
            SCOPED_TRACE(std::string("'") + c.saisi +
                         (parLeBouton ? "', Button2" : "', case de fermeture"));
            Banc banc;
            for (const char* champ : champs)
                banc.edit(champ)->setText(QString::fromLatin1(c.saisi));
            if (parLeBouton)
                banc.cliquer("Button2");
            else
                banc.fenetre.close();
            EXPECT_FALSE(banc.fenetre.isVisible());
            const QString lu = QString::fromLatin1(c.lu);
            EXPECT_EQ(banc.reglages.NomNoirEtBlanc, lu);
            EXPECT_EQ(banc.reglages.NomVif, lu);
            EXPECT_EQ(banc.reglages.NomPastel, lu);
            EXPECT_EQ(banc.dessin.prefixesAffiches, 1);
        }
    }
}

// 999 is a valid width, so nothing but the drawing window's refusal can hold the window open. The
// description still at 720 shows that the size is stored only after the drawing fields have been
// read successfully.
TEST(TForm3, LectureRefuseeParLeDessinArreteLeRetour) {
    Banc banc;
    banc.dessin.lectureRefusee = true;
    banc.edit("Edit4")->setText(QStringLiteral("999"));
    banc.cliquer("Button2");
    EXPECT_TRUE(banc.fenetre.isVisible());
    EXPECT_EQ(banc.description.LargeurEcran, 720);
}

TEST(TForm3, FermetureLitLesChampsEtRafraichitLesPrefixes) {
    Banc banc;
    banc.reglages.choixPrefixe = 3;
    banc.edit("Edit2")->setText(QStringLiteral("Couleurs"));
    banc.edit("Edit5")->setText(QStringLiteral("1080"));
    banc.fenetre.close(); // the close box

    EXPECT_FALSE(banc.fenetre.isVisible());
    EXPECT_EQ(banc.reglages.NomVif, QStringLiteral("Couleurs"));
    EXPECT_EQ(banc.description.HauteurEcran, 1080);
    // After the values are read, so the drawing window shows the new prefix.
    EXPECT_EQ(banc.dessin.prefixesAffiches, 1);
    // And its preview follows the new size at once.
    EXPECT_EQ(banc.dessin.rafraichissements, 1);
}

TEST(TForm3, RetourALaSessionPrecedente) {
    Banc banc;
    SessionReglages& s = banc.reglages.SessionPrecedente;
    s.LargeurEcran = 1920;
    s.HauteurEcran = 1080;
    s.ImageBitmap = true;
    s.NomNoirEtBlanc = QStringLiteral("A");
    s.NomVif = QStringLiteral("B");
    s.NomPastel = QStringLiteral("C");
    s.CheminDesFichiers = QStringLiteral("/mes images/");
    // 640 is neither the initial width nor the one of the previous session, so reading 1920 below
    // proves that the click rewrote the description and not just the field.
    banc.description.LargeurEcran = 640;

    banc.cliquer("Button3");
    EXPECT_EQ(banc.edit("Edit4")->text(), QStringLiteral("1920"));
    EXPECT_EQ(banc.edit("Edit5")->text(), QStringLiteral("1080"));
    EXPECT_EQ(banc.typeImage()->ItemIndex(), 0);
    EXPECT_EQ(banc.edit("Edit1")->text(), QStringLiteral("A"));
    EXPECT_EQ(banc.edit("Edit3")->text(), QStringLiteral("C"));
    // Here the label shows the folder with its space, whereas after a choice made with Button1 it
    // shows an underscore in its place.
    EXPECT_EQ(banc.controle<QLabel>("Label6")->text(), QStringLiteral("/mes images/"));
    // The values are already in the description and the settings while the window is still open:
    // Button3 does not wait for the fields to be read on closing.
    EXPECT_EQ(banc.description.LargeurEcran, 1920);
    EXPECT_TRUE(banc.reglages.ImageBitmap);
    EXPECT_EQ(banc.reglages.NomVif, QStringLiteral("B"));
    EXPECT_EQ(banc.reglages.CheminDesFichiers, QStringLiteral("/mes images/"));
    EXPECT_EQ(banc.dessin.initialisations, 1);
    EXPECT_TRUE(banc.fenetre.isVisible());
}

// The folder comes from a real folder picker, opened on the current folder; the folder keeps
// one final separator, since saved pictures are named from it as it stands.
TEST(TForm3, ChoixDuDossier) {
    Banc banc;
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    // The stored folder ends with a separator, but the picker is expected to receive it without
    // one, as checked further down through dossierInitial.
    const QString avant = racine.path() + QStringLiteral("/avant/");
    ASSERT_TRUE(QDir().mkpath(avant));
    banc.reglages.CheminDesFichiers = avant;
    // An empty string is the scripted answer for a cancelled picker. The folder must then stay as
    // it was, with no message shown.
    banc.dialogues.reponsesDossier.push_back(QString());
    banc.cliquer("Button1"); // cancelled
    EXPECT_EQ(banc.reglages.CheminDesFichiers, avant);
    EXPECT_TRUE(banc.dialogues.messages.empty());
    EXPECT_TRUE(banc.dialogues.fichiersDemandes.empty());
    ASSERT_EQ(banc.dialogues.dossiersDemandes.size(), 1u);
    EXPECT_EQ(banc.dialogues.dossiersDemandes[0].titre,
              QStringLiteral("Choisir le dossier de rangement des images"));
    EXPECT_EQ(banc.dialogues.dossiersDemandes[0].dossierInitial, racine.path() + "/avant");

    // For each answer: the path stored, then the text of Label6. "/tmp/mes images" gains its final
    // separator, "/tmp/mes images/" does not get a second one, and "/" stays "/" instead of
    // becoming "//". The label replaces the space with an underscore; the stored path keeps it, as
    // it is the real folder name.
    const struct {
        const char* choisi;
        const char* chemin;
        const char* etiquette;
    } cas[] = {
        {"/tmp/mes images", "/tmp/mes images/", "/tmp/mes_images/"},
        {"/tmp/mes images/", "/tmp/mes images/", "/tmp/mes_images/"},
        {"/", "/", "/"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.choisi);
        banc.dialogues.reponsesDossier.push_back(QString::fromUtf8(c.choisi));
        banc.cliquer("Button1");
        EXPECT_EQ(banc.reglages.CheminDesFichiers, QString::fromUtf8(c.chemin));
        EXPECT_EQ(banc.controle<QLabel>("Label6")->text(), QString::fromUtf8(c.etiquette));
        // The count is one on every round because prendreMessages empties the list at the end of
        // the loop; without that call the second choice would find two messages.
        ASSERT_EQ(banc.dialogues.messages.size(), 1u);
        EXPECT_EQ(banc.dialogues.messages[0].genre, QStringLiteral("information"));
        EXPECT_EQ(banc.dialogues.messages[0].texte,
                  QStringLiteral("Dossier : ") + QString::fromUtf8(c.chemin));
        (void)banc.dialogues.prendreMessages();
    }
    EXPECT_TRUE(banc.dialogues.fichiersDemandes.empty());
}

// A picture folder that does not exist yet (it is created at the first save) opens the picker
// on its nearest existing parent.
TEST(TForm3, ChoixDuDossierPartDuParentExistant) {
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    // Only "a b" is created. The second case then has two missing levels, "manque" and "encore",
    // and must climb past both to "a b"; the third has one and climbs to the temporary folder
    // itself.
    ASSERT_TRUE(QDir().mkpath(racine.filePath(QStringLiteral("a b"))));
    const struct {
        QString dossier;
        QString initial;
    } cas[] = {
        {racine.filePath(QStringLiteral("a b")) + "/", racine.filePath(QStringLiteral("a b"))},
        {racine.filePath(QStringLiteral("a b/manque/encore/")),
         racine.filePath(QStringLiteral("a b"))},
        {racine.filePath(QStringLiteral("manque")), racine.path()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.dossier.toStdString());
        Banc banc;
        banc.reglages.CheminDesFichiers = c.dossier;
        banc.dialogues.reponsesDossier.push_back(QString());
        banc.cliquer("Button1");
        ASSERT_EQ(banc.dialogues.dossiersDemandes.size(), 1u);
        EXPECT_EQ(banc.dialogues.dossiersDemandes[0].dossierInitial, c.initial);
        // The parent serves only as the picker's starting point: after a cancel the setting still
        // names the missing folder, not the parent that was shown.
        EXPECT_EQ(banc.reglages.CheminDesFichiers, c.dossier);
    }
}

// Push buttons in a QDialog are auto-default unless told otherwise, so Return in a line edit would
// click one of them. A window still open and no reading of the drawing fields show that Button2
// did not fire.
TEST(TForm3, EntreeDansUnChampNeDeclencheAucunBouton) {
    Banc banc;
    QLineEdit* largeur = banc.edit("Edit4");
    largeur->setFocus();
    QTest::keyClick(largeur, Qt::Key_Return);
    EXPECT_TRUE(banc.dialogues.fichiersDemandes.empty());
    EXPECT_TRUE(banc.fenetre.isVisible());
    EXPECT_EQ(banc.dessin.lectures, 0);
}

// Every control says what it does and is read by its own caption; F1 asks for the help.
TEST(TForm3, InfobullesNomsEtAide) {
    Banc banc;
    // The list holds one text per fault found on the controls, so an empty list is a pass and the
    // joined text tells which controls to correct.
    const QStringList defauts = DefautsDesControles(banc.fenetre);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
    for (int k = 1; k <= 3; ++k) {
        const QByteArray nom = "Edit" + QByteArray::number(k);
        EXPECT_EQ(banc.edit(nom.constData())->accessibleName(),
                  QStringLiteral("Nom des fichiers de type %1").arg(k));
    }
    EXPECT_TRUE(banc.edit("Edit4")->toolTip().contains(QStringLiteral("de 1 à 8000")));
    EXPECT_TRUE(banc.edit("Edit5")->toolTip().contains(QStringLiteral("de 1 à 6000")));

    // The window has to be active before the key is sent, and the spy is attached before it too,
    // since a QSignalSpy counts only what is emitted after its creation.
    QApplication::setActiveWindow(&banc.fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&banc.fenetre));
    QSignalSpy aide(&banc.fenetre, &TForm3::aideDemandee);
    QTest::keyClick(banc.edit("Edit1"), Qt::Key_F1);
    EXPECT_EQ(aide.count(), 1);
    EXPECT_TRUE(banc.fenetre.isVisible());
}

// "Calibrer l'écran…": the bar matched to a card sets the pixels per mm, the distance goes to
// all pupils or to the pupil chosen (who becomes the one the measures are for), a value out of
// range keeps the dialog open with a message naming the field, and Cancel changes nothing.
TEST(TForm3, CalibrerLEcran) {
    Banc banc;
    ListeEleves eleves;
    eleves.tableEleves.push_back(TEleve{});
    eleves.tableEleves.back().nom = QStringLiteral("Léa");
    eleves.tableEleves.push_back(TEleve{});
    eleves.tableEleves.back().nom = QStringLiteral("Tom");
    // The pupils are handed over before the dialog opens. Its list then has three entries,
    // everyone first, then Léa and Tom, which puts Tom at index 2.
    banc.fenetre.UtiliserEleves(eleves);
    banc.reglages.mesures.pixelsParMm = 3.78;
    banc.cliquer("BoutonCalibrer");
    DialogueCalibration* dialogue = banc.fenetre.findChild<DialogueCalibration*>();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->isVisible());
    {
        const QStringList defauts = DefautsDesControles(*dialogue);
        EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
    }
    const auto controle = [&](const char* nom) {
        return dialogue->findChild<QWidget*>(QString::fromLatin1(nom));
    };
    // The controls are looked up by object name. A missing one gives a null pointer, which the
    // casts keep null, so the ASSERT stops the test before it is used.
    auto* pixels = static_cast<QLineEdit*>(controle("EditPixelsParMm"));
    auto* distance = static_cast<QLineEdit*>(controle("EditDistance"));
    auto* eleve = static_cast<QComboBox*>(controle("ChoixEleve"));
    ASSERT_TRUE(pixels && distance && eleve);
    // 85.60 × 3.78 = 323.568, drawn as a bar of 324 pixels. Working back from the bar would give
    // 324 / 85.60 = 3.7850, so merely opening the dialog must not recompute the field.
    EXPECT_EQ(pixels->text(), QStringLiteral("3,7800")) << "the field keeps the stored value";
    EXPECT_EQ(dialogue->LongueurBarre(), 324); // 85.60 mm × 3.78
    EXPECT_EQ(eleve->count(), 3);
    EXPECT_EQ(eleve->itemText(0), QStringLiteral("Tous les élèves"));
    EXPECT_EQ(distance->text(), QStringLiteral("57,0"));

    // The bar lengthened to 400 pixels: 400 / 85.60 px/mm. The arrow keys move it too.
    for (int i = 0; i < 70; ++i)
        QTest::mouseClick(static_cast<QPushButton*>(controle("BoutonPlusLong")), Qt::LeftButton);
    // The 70 clicks bring the bar from 324 to 394. The two Shift steps cancel out and the plain
    // Right arrow adds one pixel, hence 395, or 395 / 85.60 = 4.6145 pixels per mm.
    QTest::keyClick(controle("BarreEtalon"), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(controle("BarreEtalon"), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(controle("BarreEtalon"), Qt::Key_Right);
    EXPECT_EQ(dialogue->LongueurBarre(), 395);
    EXPECT_EQ(pixels->text(), TexteReel(395 / 85.60, 4));

    // Tom's own distance; a distance out of range is refused first.
    eleve->setCurrentIndex(2);
    distance->setText(QStringLiteral("3"));
    dialogue->accept();
    EXPECT_TRUE(dialogue->isVisible());
    // Taking the messages also clears them, so the refusal of 3 cm is not mixed with anything the
    // second accept might show.
    const QStringList messages = banc.dialogues.prendreMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Distance en cm")))
        << messages[0].toStdString();
    distance->setText(QStringLiteral("40,5"));
    dialogue->accept();
    // Once events have run, the closed dialog is no longer a child of the window. The pointers to
    // it and to its fields must not be used after this, which is why dialogue is looked up again
    // for the Cancel part.
    QApplication::processEvents();
    EXPECT_EQ(banc.fenetre.findChild<DialogueCalibration*>(), nullptr);
    // This is a reference to the live settings and follows later changes; the Cancel part compares
    // against a separate copy, avant, since comparing m with the settings would always succeed.
    const ReglagesMesures& m = banc.reglages.mesures;
    // The tolerance leaves room for the four decimals of the field: 4.6145 as text against
    // 4.614486 as computed.
    EXPECT_NEAR(*m.pixelsParMm, 395 / 85.60, 1e-4);
    EXPECT_EQ(m.eleve, QStringLiteral("Tom"));
    EXPECT_DOUBLE_EQ(m.Distance(QStringLiteral("Tom")), 40.5);
    EXPECT_FALSE(m.distanceCm.has_value()) << "everyone's distance is untouched";

    // Cancel keeps everything.
    const ReglagesMesures avant = m;
    banc.cliquer("BoutonCalibrer");
    dialogue = banc.fenetre.findChild<DialogueCalibration*>();
    ASSERT_NE(dialogue, nullptr);
    static_cast<QLineEdit*>(dialogue->findChild<QWidget*>(QStringLiteral("EditPixelsParMm")))
        ->setText(QStringLiteral("9"));
    dialogue->reject();
    QApplication::processEvents();
    EXPECT_EQ(banc.reglages.mesures, avant);
}
