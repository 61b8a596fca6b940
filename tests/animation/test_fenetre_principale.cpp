/*
 * Drives the main window through its real controls and checks what the pupil sees, what the shared
 * data holds and what reaches the files. A fixture builds the window on a program folder of its
 * own, with scripted dialogs and settings kept in memory, and shows it at once, so a test starts
 * with the list already read. Replies to questions and file dialogs must be queued before the
 * click that opens them, since the dialog is answered during that click. Clicks change the list
 * and the picture slots, which the tests read straight from the fixture. The files are compared
 * byte for byte after the window has closed, and signal spies stand in for the rest of the
 * program.
 */
#include "animation/fenetre_principale.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"
#include "programme_test.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// The order of the members matters, as C++ builds them from top to bottom: chargeur reads a path
// from programme, and fenetre is given the objects above it. Keep fenetre last, so that it is also
// destroyed first, while what it works on still exists.
struct Fenetre {
    DossierProgramme programme;
    ListeEleves eleves;
    TableSprites sprites;
    ChargeurImages chargeur{programme.chemins.fichierSpriteGris};
    DialoguesFactices dialogues;
    MagasinReglagesMemoire magasin;
    TFParametres fenetre;

    // Without an argument the box starts with no pupil. Messages raised while the list is read are
    // already in dialogues when the constructor returns.
    explicit Fenetre(const QByteArray& fichierEleves = QByteArray())
        : programme(fichierEleves)
        , fenetre(eleves, sprites, programme.chemins, chargeur, dialogues, magasin) {
        // The first showing is part of the setup, because the tests use the box and the previews
        // right away and mouse clicks need a visible window.
        fenetre.show();
    }

    // Finds a control by its Qt object name and type, at whatever depth it sits in the window.
    // EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns one; the failure shows the name that was looked for.
    template <class T> T* controle(const char* nom) {
        T* c = fenetre.findChild<T*>(QLatin1String(nom));
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }
    QComboBox* boite() { return controle<QComboBox>("ComboBoxEleves"); }
    QLineEdit* nom() { return controle<QLineEdit>("EditNom"); }
    QString salut() { return controle<QLabel>("LabelBonjour")->text(); }
    void cliquer(const char* bouton) {
        QTest::mouseClick(controle<QPushButton>(bouton), Qt::LeftButton);
    }
    // Types as a user would: the old text is selected first, so the new keys replace it. An empty
    // text sends no key at all and would leave the old name in place, hence the separate Delete on
    // the selection.
    void saisirNom(const QString& texte) {
        nom()->selectAll();
        QTest::keyClicks(nom(), texte);
        if (texte.isEmpty())
            QTest::keyClick(nom(), Qt::Key_Delete);
    }
    // The user picks item i of the pupil box in its open list, as with the mouse: Qt says
    // "activated" even when the item was already selected.
    void choisir(int i) {
        boite()->setFocus();
        boite()->showPopup();
        QAbstractItemView* liste = boite()->view();
        // This only moves the highlight in the open list; the Return key that follows makes the
        // choice.
        liste->setCurrentIndex(boite()->model()->index(i, 0));
        QTest::keyClick(liste, Qt::Key_Return);
    }
    QStringList noms() {
        QStringList n;
        for (int i = 0; i < boite()->count(); ++i)
            n << boite()->itemText(i);
        return n;
    }
    // Reads a point close to the top left corner. On a moving picture that is the surround, not
    // the figure, so tests that want the figure read (50, 50) instead.
    QRgb pixelApercu(const char* apercu) {
        return controle<QLabel>(apercu)->pixmap().toImage().pixel(2, 2);
    }
    // Clicks the mode button k on its circle (a click at its centre may fall beside its text)
    // and checks that it took.
    void cocherMode(int k) {
        auto* bouton =
            controle<QRadioButton>(qPrintable(QStringLiteral("RadioDeplacement%1").arg(k)));
        QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(6, bouton->height() / 2));
        // ASSERT leaves this helper only, not the test that called it; the test goes on with the
        // failure recorded.
        ASSERT_EQ(modeCoche(), k);
    }
    // Gives the number of the first checked mode button, 0 to 2, or -1 when none is checked.
    int modeCoche() {
        for (int i = 0; i < 3; ++i)
            if (controle<QRadioButton>(qPrintable(QStringLiteral("RadioDeplacement%1").arg(i)))
                    ->isChecked())
                return i;
        return -1;
    }
};
} // namespace

TEST(TFParametres, PremierAffichage) {
    // The byte \xe9 is é in Latin-1 and must show as é. The names come out of order on purpose:
    // the box sorts them without regard to case, so anne stands before Bruno although a capital B
    // has the smaller character code.
    Fenetre f("Zo\xe9\r\nanne\r\nBruno\r\n");
    EXPECT_EQ(f.noms(), (QStringList{QStringLiteral("anne"), QStringLiteral("Bruno"),
                                     QStringLiteral("Zoé")}));
    // Nobody is selected at the opening: the greeting carries no name and mode 2 is checked.
    EXPECT_EQ(f.boite()->currentIndex(), -1);
    EXPECT_EQ(f.salut(), QStringLiteral("Bienvenue"));
    EXPECT_EQ(f.modeCoche(), 2);
    EXPECT_EQ(f.fenetre.size(), QSize(815, 578));
    EXPECT_FALSE(f.fenetre.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The default pictures are in the slots and their previews, stretched.
    EXPECT_EQ(f.sprites[0].fichier, QStringLiteral("Pictures/Fond2.jpg"));
    EXPECT_EQ(f.sprites[3].fichier, QStringLiteral("Pictures/Sprite3.bmp"));
    // JPEG does not keep colours exactly, so the background is compared with proche, while the
    // bitmaps in later tests are compared for equality.
    EXPECT_TRUE(proche(f.pixelApercu("ImageFond"), couleurFond));
    EXPECT_EQ(f.controle<QLabel>("ImageFond")->pixmap().size(), QSize(200, 150));
    EXPECT_EQ(f.controle<QLabel>("ImagePlanMoyen")->pixmap().size(), QSize(100, 100));
}

TEST(TFParametres, MenuAideEtRealiserDesImages) {
    Fenetre f;
    QSignalSpy apropos(&f.fenetre, &TFParametres::aProposDemande);
    QSignalSpy aide(&f.fenetre, &TFParametres::aideDemandee);
    QSignalSpy realiser(&f.fenetre, &TFParametres::realisationImagesDemandee);
    auto* menu = f.controle<QMenu>("MenuAide");
    ASSERT_EQ(menu->title(), QStringLiteral("&Aide"));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("A propos..."));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Liste des raccourcis clavier ..."));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Aide rapide ..."));
    // The two help entries share one signal: three triggers give one aProposDemande and two
    // aideDemandee.
    for (QAction* a : actions)
        a->trigger();
    EXPECT_EQ(apropos.count(), 1);
    EXPECT_EQ(aide.count(), 2);
    f.cliquer("BoutonRealiser");
    EXPECT_EQ(realiser.count(), 1);
}

TEST(TFParametres, AjouterRenommerRetirerParLesControles) {
    Fenetre f("Zo\xe9\r\nanne\r\nBruno\r\n");
    f.saisirNom(QStringLiteral("Paul"));
    f.cliquer("BoutonAjouter");
    EXPECT_EQ(f.noms(), (QStringList{QStringLiteral("anne"), QStringLiteral("Bruno"),
                                     QStringLiteral("Paul"), QStringLiteral("Zoé")}));
    // Paul sorts in third, so his box index is 2, while his place in tableEleves is 3: pupils are
    // counted from 1 there.
    EXPECT_EQ(f.boite()->currentIndex(), 2);
    EXPECT_EQ(f.salut(), QStringLiteral("Bonjour Paul"));
    EXPECT_EQ(f.fenetre.eleveCourant(), 3);
    // The new pupil takes the mode that was checked on screen, which is 2 since the opening.
    EXPECT_EQ(f.eleves.tableEleves[3].modeDeplacement, 2);

    // Names that differ only in case count as the same, so PAUL is refused and the box stays at
    // four names.
    f.saisirNom(QStringLiteral("PAUL"));
    f.cliquer("BoutonAjouter");
    EXPECT_EQ(f.dialogues.textes(),
              QStringList{QStringLiteral("Ce nom existe déjà, il n'est pas ajouté")});
    EXPECT_EQ(f.boite()->count(), 4);

    // Rename Bruno: the box re-sorts and keeps him selected.
    f.choisir(1);
    EXPECT_EQ(f.nom()->text(), QStringLiteral("Bruno"));
    f.saisirNom(QStringLiteral("Yves"));
    f.cliquer("BoutonRemplacer");
    EXPECT_EQ(f.noms(), (QStringList{QStringLiteral("anne"), QStringLiteral("Paul"),
                                     QStringLiteral("Yves"), QStringLiteral("Zoé")}));
    // Yves sorts after Paul, so the renamed pupil moves from index 1 to 2 and the selection has to
    // move along.
    EXPECT_EQ(f.boite()->currentText(), QStringLiteral("Yves"));

    // Renaming onto another pupil's name is refused.
    f.saisirNom(QStringLiteral("ANNE"));
    f.cliquer("BoutonRemplacer");
    EXPECT_EQ(f.dialogues.textes().last(),
              QStringLiteral("Ce nom existe déjà, le nom n'est pas remplacé"));
    // The refusal leaves the name as it was, at the same index.
    EXPECT_EQ(f.noms().at(2), QStringLiteral("Yves"));

    // Remove the selected pupil: the first one is selected and shown.
    f.dialogues.reponsesQuestion.push_back(true);
    f.cliquer("BoutonRetirer");
    EXPECT_EQ(f.noms(),
              (QStringList{QStringLiteral("anne"), QStringLiteral("Paul"), QStringLiteral("Zoé")}));
    EXPECT_EQ(f.boite()->currentIndex(), 0);
    EXPECT_EQ(f.salut(), QStringLiteral("Bonjour anne"));
    EXPECT_EQ(f.nom()->text(), QStringLiteral("anne"));
}

TEST(TFParametres, RetirerLeSeulEleveEtRenommerAvecUnNomVide) {
    Fenetre f("Solo\r\n");
    f.choisir(0);
    // An empty name would leave an invisible item in the box: refused, with a message.
    for (const QString& vide : {QString(), QStringLiteral("   ")}) {
        f.saisirNom(vide);
        f.cliquer("BoutonRemplacer");
        // prendreMessages empties the record as it reads it, so exactly one message is expected on
        // both turns, and the check for no message at the end of the test covers the removal
        // alone.
        EXPECT_EQ(f.dialogues.prendreMessages(), QStringList{MessageNomVide()});
        EXPECT_EQ(f.noms(), QStringList{QStringLiteral("Solo")});
        EXPECT_EQ(f.boite()->currentIndex(), 0);
    }

    f.dialogues.reponsesQuestion.push_back(true);
    f.cliquer("BoutonRetirer");
    // With no pupil left to select, the window goes back to its opening state: general greeting
    // and empty name field.
    EXPECT_EQ(f.boite()->count(), 0);
    EXPECT_EQ(f.salut(), QStringLiteral("Bienvenue"));
    EXPECT_EQ(f.nom()->text(), QString());
    EXPECT_TRUE(f.dialogues.messages.empty());
}

TEST(TFParametres, LesHomonymesNeSontPasConfondus) {
    // A row holds the name, the pictures of slots 1, 2 and 3, the background, then numbers, of
    // which the third is the movement mode. These two names are equal but for case, so only the
    // picture and the mode tell the pupils apart.
    Fenetre f("Anne\tun.bmp\t\t\t\t0\t0\t0\r\nanne\tdeux.bmp\t\t\t\t0\t0\t1\r\n");
    // The second of the two must be loaded. A search by name without regard to case would stop at
    // the first and show un.bmp.
    f.choisir(1);
    EXPECT_EQ(f.sprites[1].fichier, QStringLiteral("deux.bmp"));
    EXPECT_EQ(f.modeCoche(), 1);
    f.dialogues.reponsesQuestion.push_back(true);
    f.cliquer("BoutonRetirer");
    // The remaining record must be the one with un.bmp. Removing the second pupil selects and
    // shows the first, which is why its missing picture is reported as well.
    ASSERT_EQ(f.eleves.nombre(), 1);
    EXPECT_EQ(f.eleves.tableEleves[1].imageArrierePlan, QStringLiteral("un.bmp"));
    EXPECT_EQ(f.dialogues.messages.size(), 2u); // deux.bmp and un.bmp do not exist
}

TEST(TFParametres, ModeHorsBornesAfficheEtStockeCommeLaBorne) {
    // The three numbers lie outside their ranges and end at the nearest bound: 9 becomes
    // controleLogiciel 2, -4 becomes typeTravail -1 and 7 becomes mode 2.
    Fenetre f("Eva\t\t\t\t\t9\t-4\t7\r\n");
    QSignalSpy demandes(&f.fenetre, &TFParametres::animationDemandee);
    f.choisir(0);
    EXPECT_EQ(f.modeCoche(), 2);
    f.cliquer("BoutonAnimer");
    const TEleve& eva = f.eleves.tableEleves[1];
    EXPECT_EQ(eva.modeDeplacement, 2);
    EXPECT_EQ(eva.controleLogiciel, 2);
    EXPECT_EQ(eva.typeTravail, -1);
    EXPECT_EQ(eva.imageFond, QString()); // the stored paths, empty for Eva
    ASSERT_EQ(demandes.count(), 1);
    // The first argument of the signal is the mode, already brought within its range.
    EXPECT_EQ(demandes.at(0).at(0).toInt(), 2);
}

TEST(TFParametres, LesChoixVontDansLaFicheAuDepart) {
    Fenetre f("Eva\r\n");
    f.choisir(0);
    const QString fond = f.programme.image(QStringLiteral("Fond2.jpg"));
    f.dialogues.reponsesFichier.push_back(fond);
    f.cliquer("BoutonFond");
    f.cocherMode(1);
    f.cliquer("BoutonAnimer");
    EXPECT_EQ(f.eleves.tableEleves[1].imageFond, fond);
    EXPECT_EQ(f.eleves.tableEleves[1].modeDeplacement, 1);
    // Only the picture that was chosen goes into the record. A slot left alone stays empty there,
    // whatever its preview shows.
    EXPECT_EQ(f.eleves.tableEleves[1].imageArrierePlan, QString());
}

TEST(TFParametres, ChoixDImageEtExtension) {
    Fenetre f;
    const QByteArray jpeg = enJpeg(uni(30, 20, qRgb(0, 0, 255)));
    const QString minuscules = f.programme.image(QStringLiteral("bleu.jpg"));
    const QString majuscules = f.programme.image(QStringLiteral("bleu.JPG"));
    // Both names get the same bytes, so the test also holds on a file system that ignores case,
    // where the second write replaces the first.
    ecrireFichier(minuscules, jpeg);
    ecrireFichier(majuscules, jpeg);

    f.dialogues.reponsesFichier.push_back(minuscules);
    f.cliquer("BoutonFond");
    ASSERT_EQ(f.dialogues.fichiersDemandes.size(), 1u);
    EXPECT_EQ(f.dialogues.fichiersDemandes[0].titre,
              QStringLiteral("Chargement de l'image de fond"));
    EXPECT_EQ(f.dialogues.fichiersDemandes[0].dossierInitial, f.programme.chemins.dossierImages);
    EXPECT_TRUE(f.dialogues.fichiersDemandes[0].filtre.contains(QStringLiteral("*.jpg")));
    EXPECT_TRUE(proche(f.pixelApercu("ImageFond"), qRgb(0, 0, 255)));

    f.dialogues.reponsesFichier.push_back(majuscules);
    f.cliquer("BoutonFond");
    EXPECT_EQ(f.sprites[0].fichier, majuscules);
    // A camera's ".JPG" is a JPEG too: the picture is recognised by its content.
    EXPECT_TRUE(proche(f.pixelApercu("ImageFond"), qRgb(0, 0, 255)));

    // Cancelled: the slot keeps its file.
    f.dialogues.reponsesFichier.push_back(QString());
    f.cliquer("BoutonFond");
    // The queued empty string plays a cancelled dialog, and the previous choice must survive it.
    EXPECT_EQ(f.sprites[0].fichier, majuscules);

    f.dialogues.reponsesFichier.push_back(f.programme.image(QStringLiteral("Sprite2.bmp")));
    f.cliquer("BoutonArrierePlan");
    EXPECT_EQ(f.dialogues.fichiersDemandes.back().titre,
              QStringLiteral("Chargement de l'image mobile"));
    // Every picture dialog offers the three formats in any case, with a preview.
    for (const OptionsFichier& o : f.dialogues.fichiersDemandes) {
        for (const char* motif : {"*.bmp", "*.jpg", "*.jpeg", "*.png", "*.JPG", "*.PNG"})
            EXPECT_TRUE(o.filtre.contains(QLatin1String(motif))) << motif;
        EXPECT_TRUE(o.apercuImage);
    }
    // The surround near the corner is white and the figure in the middle has the colour of
    // Sprite2, at index 1 because the colours are counted from 0.
    EXPECT_EQ(f.pixelApercu("ImageArrierePlan"), qRgb(255, 255, 255));
    EXPECT_EQ(f.controle<QLabel>("ImageArrierePlan")->pixmap().toImage().pixel(50, 50),
              couleursSprites[1]);
}

TEST(TFParametres, EchangesAvecLesEchelles) {
    Fenetre f;
    f.sprites[1].echelle = 2.0;
    f.sprites[3].echelle = 0.5;
    f.dialogues.reponsesFichier.push_back(f.programme.image(QStringLiteral("Sprite3.bmp")));
    f.cliquer("BoutonPlanMoyen"); // a new choice resets the scale
    // A scale is set on the slot after its first choice, so the 1.0 expected below can only come
    // from the second choice resetting it.
    f.sprites[2].echelle = 1.5;
    f.dialogues.reponsesFichier.push_back(f.programme.image(QStringLiteral("Sprite2.bmp")));
    f.cliquer("BoutonPlanMoyen");
    EXPECT_DOUBLE_EQ(f.sprites[2].echelle, 1.0);

    const QString infoAvant = f.controle<QLabel>("ImageArrierePlan")->toolTip();
    // The swap must carry the file and its scale together: slot 1 held Sprite1 at 2.0 and slot 3
    // Sprite3 at 0.5, and afterwards it is the other way round.
    f.cliquer("BoutonEchanger13");
    EXPECT_EQ(f.sprites[1].fichier, QStringLiteral("Pictures/Sprite3.bmp"));
    EXPECT_EQ(f.sprites[3].fichier, QStringLiteral("Pictures/Sprite1.bmp"));
    EXPECT_DOUBLE_EQ(f.sprites[1].echelle, 0.5);
    EXPECT_DOUBLE_EQ(f.sprites[3].echelle, 2.0);
    auto centre = [&](const char* apercu) {
        return f.controle<QLabel>(apercu)->pixmap().toImage().pixel(50, 50);
    };
    EXPECT_EQ(centre("ImageArrierePlan"), couleursSprites[2]);
    EXPECT_EQ(centre("ImageAvantPlan"), couleursSprites[0]);
    EXPECT_EQ(f.controle<QLabel>("ImageArrierePlan")->toolTip(), infoAvant); // hints stay

    // Sprite3 started in slot 3, went to slot 1 with the first swap, goes to slot 2 with this one
    // and returns to slot 3 with the last. Its path keeps its relative form all the way, while the
    // Sprite2 picked in the dialog keeps its full path.
    f.cliquer("BoutonEchanger12");
    EXPECT_EQ(f.sprites[1].fichier, f.programme.image(QStringLiteral("Sprite2.bmp")));
    EXPECT_EQ(centre("ImagePlanMoyen"), couleursSprites[2]);
    f.cliquer("BoutonEchanger23");
    EXPECT_EQ(f.sprites[3].fichier, QStringLiteral("Pictures/Sprite3.bmp"));
}

TEST(TFParametres, FermerEnregistreUneSeuleFois) {
    Fenetre f("Ana\r\n");
    QSignalSpy fermee(&f.fenetre, &TFParametres::sessionFermee);
    f.cliquer("BoutonFermer");
    EXPECT_FALSE(f.fenetre.isVisible());
    EXPECT_EQ(fermee.count(), 1);
    const QString fichier = f.programme.chemins.fichierEleves;
    // The row was read with a name only and is written in full: the name, four empty pictures and
    // six numbers, eleven fields ending in CR LF.
    EXPECT_EQ(lireFichier(fichier), QByteArray("Ana\t\t\t\t\t0\t0\t0\t0\t0\t0\r\n"));
    // Other content is put in the file so that a second save would show: closing the hidden window
    // again must leave it alone.
    ecrireFichier(fichier, "changed elsewhere\r\n");
    f.fenetre.close();
    EXPECT_EQ(lireFichier(fichier), QByteArray("changed elsewhere\r\n"));
}

TEST(TFParametres, EcritureImpossibleLaFenetreResteOuverte) {
    Fenetre f("Ana\r\n");
    // A folder stands where the file should be written.
    QFile::remove(f.programme.chemins.fichierEleves);
    // The inner folder keeps the outer one from being empty, so it cannot be removed or replaced
    // as easily as an empty folder could.
    QDir().mkpath(f.programme.chemins.fichierEleves + QStringLiteral("/bloque"));
    QSignalSpy fermee(&f.fenetre, &TFParametres::sessionFermee);
    f.dialogues.reponsesQuestion.push_back(false); // stay, to mend the folder
    f.cliquer("BoutonFermer");
    EXPECT_TRUE(f.fenetre.isVisible());
    ASSERT_EQ(f.dialogues.messages.size(), 1u);
    EXPECT_EQ(f.dialogues.messages[0].texte, QStringLiteral("Impossible de créer le fichier ") +
                                                 f.programme.chemins.fichierEleves);
    ASSERT_EQ(f.dialogues.questionsPosees.size(), 1);
    EXPECT_TRUE(f.dialogues.questionsPosees[0].startsWith(QStringLiteral("Fermer quand même")));
    // While the user chooses to stay, the session must not be announced as closed.
    EXPECT_EQ(fermee.count(), 0);

    // A folder that can never be written must not keep the program from ending: asked again,
    // the user leaves without the list.
    f.dialogues.reponsesQuestion.push_back(true);
    f.cliquer("BoutonFermer");
    EXPECT_FALSE(f.fenetre.isVisible());
    EXPECT_EQ(fermee.count(), 1);
    // One message from the first try and one from the second: the failed write is reported again
    // before the question is asked again.
    EXPECT_EQ(f.dialogues.prendreMessages().size(), 2);
    EXPECT_TRUE(QFileInfo(f.programme.chemins.fichierEleves).isDir());
}

TEST(TFParametres, LigneIncorrecteIgnoreeLesAutresElevesCharges) {
    const QByteArray contenu = "Ana\r\nBob\t\t\t\t\t\t0\t2\r\nZed\r\n";
    Fenetre f(contenu);
    const QStringList textes = f.dialogues.textes();
    ASSERT_EQ(textes.size(), 1);
    EXPECT_TRUE(textes[0].startsWith(QStringLiteral("Fichier des élèves ") +
                                     f.programme.chemins.fichierEleves +
                                     QStringLiteral(", ligne 2 : '' n'est pas une valeur entière "
                                                    "correcte")))
        << textes[0].toStdString();
    EXPECT_TRUE(textes[0].contains(QStringLiteral("listeEleves.lel.bak")));
    EXPECT_EQ(f.noms(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Zed")}));
    f.cliquer("BoutonFermer");
    // The backup holds the bytes as they were read, so Bob's row is still to be found there
    // although the saved list leaves him out.
    EXPECT_EQ(lireFichier(f.programme.chemins.fichierEleves + QStringLiteral(".bak")), contenu);
}

TEST(TFParametres, ReprendreLEleveDejaChoisiNeRechargeRien) {
    Fenetre f("Eva\r\nLou\r\n");
    f.choisir(0);
    const QString fond = f.programme.image(QStringLiteral("Fond2.jpg"));
    f.dialogues.reponsesFichier.push_back(fond);
    f.cliquer("BoutonFond");
    f.cocherMode(1);
    // Qt reports this choice although the selection does not change. Loading Eva's record again
    // would bring back her stored mode 0 in place of the 1 just checked.
    f.choisir(0); // the same pupil again
    EXPECT_EQ(f.sprites[0].fichier, fond);
    EXPECT_EQ(f.modeCoche(), 1);
}

TEST(TFParametres, ChangerDEleveGardeLesChoixDuPrecedent) {
    Fenetre f("Eva\r\nLou\tlou.bmp\t\t\t\t0\t0\t1\r\n");
    f.choisir(0);
    const QString fond = f.programme.image(QStringLiteral("Fond2.jpg"));
    f.dialogues.reponsesFichier.push_back(fond);
    f.cliquer("BoutonFond");
    f.cocherMode(2);

    f.choisir(1); // Lou's stored choices are shown
    // Lou's row has a picture for slot 1 and mode 1, both different from Eva's choices, so a
    // mix-up of the two pupils would show.
    EXPECT_EQ(f.sprites[1].fichier, QStringLiteral("lou.bmp"));
    EXPECT_EQ(f.modeCoche(), 1);
    f.choisir(0); // Eva's choices came back with her
    EXPECT_EQ(f.sprites[0].fichier, fond);
    EXPECT_EQ(f.modeCoche(), 2);
    f.choisir(1);
    f.choisir(0);
    // Lou's missing picture was named once, not at each showing.
    ASSERT_EQ(f.dialogues.messages.size(), 1u);
    EXPECT_EQ(f.dialogues.messages[0].genre, QStringLiteral("avertissement"));
    EXPECT_TRUE(f.dialogues.messages[0].texte.contains(
        QDir::toNativeSeparators(f.programme.chemins.Resoudre(QStringLiteral("lou.bmp")))));

    // Adding a pupil moves the selection too; then the session ends without any animation.
    f.dialogues.reponsesFichier.push_back(f.programme.image(QStringLiteral("Sprite2.bmp")));
    // Eva is on screen here, so the picture is hers. Adding Zoe must store it in Eva's record
    // before the selection moves on.
    f.cliquer("BoutonAvantPlan");
    f.saisirNom(QStringLiteral("Zoe"));
    f.cliquer("BoutonAjouter");
    f.cliquer("BoutonFermer");
    // Splitting at LF leaves the CR at the end of the rows and an empty last item after the final
    // LF.
    const QList<QByteArray> lignes = lireFichier(f.programme.chemins.fichierEleves).split('\n');
    ASSERT_GE(lignes.size(), 3);
    // The fields follow the order of the file: slots 1 and 2 empty, then the front picture in slot
    // 3, the background, and mode 2 as the third number.
    EXPECT_EQ(lignes[0], "Eva\t\t\t" + f.programme.image(QStringLiteral("Sprite2.bmp")).toUtf8() +
                             "\t" + fond.toUtf8() + "\t0\t0\t2\t0\t0\t0\r");
    EXPECT_EQ(lignes[1], "Lou\tlou.bmp\t\t\t\t0\t0\t1\t0\t0\t0\r");
}

// Choices made for the pupil on screen, then straight to "X  Fermer la session": they reach
// the file as a change of pupil would have stored them.
TEST(TFParametres, FermerGardeLesChoixDeLEleveAffiche) {
    Fenetre f("Eva\r\nLou\tlou.bmp\t\t\t\t0\t0\t1\r\n");
    f.choisir(1);
    const QString fond = f.programme.image(QStringLiteral("Fond2.jpg"));
    f.dialogues.reponsesFichier.push_back(fond);
    f.cliquer("BoutonFond");
    f.cocherMode(2);
    f.cliquer("BoutonFermer");
    EXPECT_EQ(f.dialogues.messages.size(), 1u); // lou.bmp does not exist
    // Lou's row has the new background and mode 2 in place of 1. Eva was never shown, and her row
    // must not pick up pictures or a mode from the screen.
    EXPECT_EQ(lireFichier(f.programme.chemins.fichierEleves),
              "Eva\t\t\t\t\t0\t0\t0\t0\t0\t0\r\nLou\tlou.bmp\t\t\t" + fond.toUtf8() +
                  "\t0\t0\t2\t0\t0\t0\r\n");
}

TEST(TFParametres, RenommerSansEleveChoisiEstRefuse) {
    Fenetre f("Paul\r\n");
    f.saisirNom(QStringLiteral("Marie"));
    f.cliquer("BoutonRemplacer");
    EXPECT_EQ(f.dialogues.textes(), QStringList{MessageChoisirEleve()});
    // With nothing selected the box index is -1, which corresponds to place 0 of the table. That
    // place belongs to no pupil, so the refused name must not end up there.
    EXPECT_EQ(f.eleves.tableEleves[0].nom, QString());
    // Nobody is named Marie, so she can be added.
    f.cliquer("BoutonAjouter");
    EXPECT_EQ(f.noms(), (QStringList{QStringLiteral("Marie"), QStringLiteral("Paul")}));
}

TEST(TFParametres, RetirerDemandeConfirmationEnNommantLEleve) {
    Fenetre f("Anne\r\nBruno\r\n");
    f.choisir(1);
    // The first answer is no: list and selection must stay as they are, and the same click with a
    // yes then removes the pupil.
    f.dialogues.reponsesQuestion.push_back(false);
    f.cliquer("BoutonRetirer");
    ASSERT_EQ(f.dialogues.questionsPosees.size(), 1);
    EXPECT_EQ(f.dialogues.questionsPosees[0],
              QStringLiteral("Retirer l'élève « Bruno » de la liste des élèves ?"));
    // Enter keeps the pupil.
    EXPECT_EQ(f.dialogues.defautsQuestions,
              std::vector<Dialogues::ReponseParDefaut>{Dialogues::ReponseParDefaut::Non});
    EXPECT_EQ(f.noms(), (QStringList{QStringLiteral("Anne"), QStringLiteral("Bruno")}));
    EXPECT_EQ(f.boite()->currentIndex(), 1);

    f.dialogues.reponsesQuestion.push_back(true);
    f.cliquer("BoutonRetirer");
    EXPECT_EQ(f.noms(), QStringList{QStringLiteral("Anne")});
}

TEST(TFParametres, NomSansLesBlancsAutour) {
    Fenetre f("Paul\r\n");
    // The spaces around the name are dropped before it is compared, so this is Paul again and is
    // refused.
    f.saisirNom(QStringLiteral(" Paul "));
    f.cliquer("BoutonAjouter");
    EXPECT_EQ(f.dialogues.textes(),
              QStringList{QStringLiteral("Ce nom existe déjà, il n'est pas ajouté")});
    f.saisirNom(QStringLiteral("  Anne"));
    f.cliquer("BoutonAjouter");
    EXPECT_EQ(f.noms(), (QStringList{QStringLiteral("Anne"), QStringLiteral("Paul")}));
    // Anne is still selected from being added, so she is the one renamed. The name field must then
    // show the name as stored, without the spaces.
    f.saisirNom(QStringLiteral("Lou  "));
    f.cliquer("BoutonRemplacer");
    EXPECT_EQ(f.noms(), (QStringList{QStringLiteral("Lou"), QStringLiteral("Paul")}));
    EXPECT_EQ(f.nom()->text(), QStringLiteral("Lou"));
}

// Each short arrow lies in the gap between the two previews it swaps: right of the one and
// left of the other, below the upper one's bottom and above the front plane's bottom; and no
// arrow covers a preview.
TEST(TFParametres, ChaqueFlecheEntreLesApercusQuElleEchange) {
    Fenetre f("Ana\r\n"); // the pictures show once there is a pupil
    // Positions are read only once the window is really on screen, when its controls have been
    // laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.fenetre));
    // Gives a control's rectangle in window coordinates, so that controls with different parents
    // can be compared. QRect's right() and bottom() are the last pixel inside, so a strict
    // comparison with the next left() means no shared column.
    auto rect = [&](const char* nom) {
        QWidget* w = f.controle<QWidget>(nom);
        return QRect(w->mapTo(&f.fenetre, QPoint(0, 0)), w->size());
    };
    const QRect arriere = rect("ImageArrierePlan");
    const QRect moyen = rect("ImagePlanMoyen");
    const QRect avant = rect("ImageAvantPlan");
    const QRect fond = rect("ImageFond");
    // The front plane lower, between the two upper previews.
    EXPECT_GT(avant.top(), arriere.bottom());
    EXPECT_GT(avant.left(), arriere.right());
    EXPECT_LT(avant.right(), moyen.left());
    // The front plane lies between the other two from left to right, so it is the right-hand
    // picture of pair 1-3 and the left-hand one of pair 2-3.
    const struct {
        const char* fleche;
        QRect gauche;
        QRect droite;
        QRect haut; // the upper preview of the pair
    } cas[] = {
        {"BoutonEchanger12", arriere, moyen, arriere},
        {"BoutonEchanger13", arriere, avant, arriere},
        {"BoutonEchanger23", avant, moyen, moyen},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fleche);
        const QRect fleche = rect(c.fleche);
        EXPECT_GT(fleche.left(), c.gauche.right());
        EXPECT_LT(fleche.right(), c.droite.left());
        EXPECT_GE(fleche.top(), c.haut.top());
        // The lower bound is the lower bottom of the pair, so an arrow may reach below the upper
        // preview, down to the bottom of the front plane.
        EXPECT_LE(fleche.bottom(), std::max(c.gauche.bottom(), c.droite.bottom()));
        for (const QRect& apercu : {arriere, moyen, avant, fond})
            EXPECT_FALSE(fleche.intersects(apercu));
    }
    // The short arrows do not stand side by side: the front plane is between them.
    EXPECT_LT(rect("BoutonEchanger13").right(), avant.left());
    EXPECT_GT(rect("BoutonEchanger23").left(), avant.right());
    EXPECT_FALSE(fond.intersects(avant));
    // Showing the pictures must not stretch the window: it keeps the size it opened with.
    EXPECT_EQ(f.fenetre.size(), QSize(815, 578));
}

TEST(TFParametres, ReafficherNeRechargePasLaListe) {
    Fenetre f;
    f.saisirNom(QStringLiteral("Paul"));
    f.cliquer("BoutonAjouter");
    f.fenetre.hide();
    f.fenetre.show();
    // If showing the window again read the file again, Paul could vanish or appear twice.
    EXPECT_EQ(f.noms(), QStringList{QStringLiteral("Paul")});
}

// Each pupil's access choices show when the pupil is chosen, go to the screen with
// "Mettre en mouvement les images de l'élève" and reach the access file at the end; the pupil
// file keeps its eleven fields.
TEST(TFParametres, LAccesSuitChaqueEleveJusquALEcranEtAuFichier) {
    Fenetre f("Ana\r\nBob\r\n");
    QSignalSpy demandes(&f.fenetre, &TFParametres::animationDemandee);
    auto* acces = f.controle<QComboBox>("ComboBoxAcces");
    auto* pas = f.controle<QComboBox>("ComboBoxPas");
    auto* maintien = f.controle<QSpinBox>("SpinMaintien");
    auto* verrou = f.controle<QCheckBox>("CheckEcranVerrouille");
    // These pointers are used throughout the test, so it stops here if one is missing.
    ASSERT_TRUE(acces && pas && maintien && verrou);
    EXPECT_EQ(acces->accessibleName(), QStringLiteral("Accès"));
    EXPECT_EQ(acces->count(), 5);

    f.choisir(0);
    acces->setCurrentIndex(static_cast<int>(ModeAcces::unContacteur));
    f.cliquer("BoutonReglagesAcces");
    auto* panneau = f.controle<QWidget>("PanneauAcces");
    EXPECT_TRUE(panneau->isVisible());
    // The step is picked by its label, so the test does not depend on its place in the list; the
    // settings must then hold the number 50.
    pas->setCurrentIndex(pas->findText(QStringLiteral("50 px")));
    maintien->setValue(300);
    verrou->setChecked(true);

    f.choisir(1); // Bob has the defaults
    EXPECT_EQ(acces->currentIndex(), static_cast<int>(ModeAcces::clavierSouris));
    EXPECT_EQ(pas->currentText(), QStringLiteral("20 px"));
    EXPECT_FALSE(verrou->isChecked());

    f.choisir(0);
    EXPECT_EQ(acces->currentIndex(), static_cast<int>(ModeAcces::unContacteur));
    f.cliquer("BoutonAnimer");
    // Starts from the defaults and changes only what was set for Ana, so the comparison also
    // expects the other settings to be untouched.
    ReglagesAcces attendu;
    attendu.mode = ModeAcces::unContacteur;
    attendu.pas = 50;
    attendu.maintienMs = 300;
    attendu.ecranVerrouille = true;
    ASSERT_EQ(demandes.count(), 1);
    EXPECT_EQ(demandes.at(0).at(2).value<ReglagesAcces>(), attendu);

    f.cliquer("BoutonFermer");
    EXPECT_EQ(lireFichier(f.programme.chemins.fichierEleves),
              QByteArray("Ana\t\t\t\t\t0\t0\t0\t0\t0\t0\r\nBob\t\t\t\t\t0\t0\t0\t0\t0\t0\r\n"));
    // Reading the list again through the pupil file's path must also bring back the access
    // choices, although the rows just checked do not contain them: Ana gets hers, Bob the
    // defaults.
    ListeEleves relue;
    ASSERT_TRUE(ChargerEleves(relue, f.programme.chemins.fichierEleves).ok);
    ASSERT_EQ(relue.nombre(), 2);
    EXPECT_EQ(relue.tableEleves[1].acces, attendu);
    EXPECT_EQ(relue.tableEleves[2].acces, ReglagesAcces{});
}

// The panel's title names the pupil whose choices it shows, through changes of pupil and a
// rename; its dwell radius is the pupil's, and it and the dwell time can be changed in the
// gaze mode only.
TEST(TFParametres, LePanneauDAccesNommeLEleveEtSonRayonDeFixation) {
    Fenetre f("Ana\r\nBob\r\n");
    auto* panneau = f.controle<QWidget>("PanneauAcces");
    auto* acces = f.controle<QComboBox>("ComboBoxAcces");
    auto* fixation = f.controle<QSpinBox>("SpinFixation");
    auto* rayon = f.controle<QSpinBox>("SpinRayon");
    ASSERT_TRUE(panneau && acces && fixation && rayon);
    // Before a pupil is chosen the title names nobody and the radius shows its default, 20, within
    // 10 to 80.
    EXPECT_EQ(panneau->windowTitle(), QStringLiteral("Réglages d'accès"));
    EXPECT_EQ(rayon->accessibleName(), QStringLiteral("Rayon de fixation (px)"));
    EXPECT_EQ(rayon->minimum(), 10);
    EXPECT_EQ(rayon->maximum(), 80);
    EXPECT_EQ(rayon->value(), 20);

    f.choisir(0);
    EXPECT_EQ(panneau->windowTitle(), QStringLiteral("Réglages d'accès de Ana"));
    // The loop leaves the last mode selected, and the rest of the test relies on that being the
    // gaze mode: Ana's radius is enabled when she is chosen again and her saved mode is regard. A
    // mode added after it would need an explicit choice here.
    for (int mode = 0; mode < acces->count(); ++mode) {
        acces->setCurrentIndex(mode);
        const bool regard = mode == static_cast<int>(ModeAcces::regard);
        EXPECT_EQ(fixation->isEnabled(), regard) << mode;
        EXPECT_EQ(rayon->isEnabled(), regard) << mode;
    }
    rayon->setValue(55);

    f.choisir(1); // Bob has the defaults
    EXPECT_EQ(panneau->windowTitle(), QStringLiteral("Réglages d'accès de Bob"));
    EXPECT_EQ(rayon->value(), 20);
    // Bob's default mode is not the gaze mode, so his radius can be seen but not changed.
    EXPECT_FALSE(rayon->isEnabled());

    f.choisir(0);
    EXPECT_EQ(rayon->value(), 55);
    EXPECT_TRUE(rayon->isEnabled());
    f.nom()->setText(QStringLiteral("Anaïs"));
    f.cliquer("BoutonRemplacer");
    // The title must follow the rename at once, with no new choice in the box.
    EXPECT_EQ(panneau->windowTitle(), QStringLiteral("Réglages d'accès de Anaïs"));

    f.cliquer("BoutonFermer");
    ListeEleves relue;
    ASSERT_TRUE(ChargerEleves(relue, f.programme.chemins.fichierEleves).ok);
    ASSERT_EQ(relue.nombre(), 2);
    // The access choices must be found again under the new name, so the rename has to reach them
    // as well as the pupil list.
    EXPECT_EQ(relue.tableEleves[1].nom, QStringLiteral("Anaïs"));
    EXPECT_EQ(relue.tableEleves[1].acces.mode, ModeAcces::regard);
    EXPECT_EQ(relue.tableEleves[1].acces.rayonPx, 55);
}
