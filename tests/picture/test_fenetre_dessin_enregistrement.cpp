// The drawing window's saves: numbered pictures, the memory's position fields,
// the pattern-and-colour files and their viewer, driven through the window's controls.
#include "controls/radio_group.h"
#include "controls/updown.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/fichiers/fichier_motifs.h"
#include "dessin_test.h"
#include "dialogues_factices.h"
#include "fenetres_test.h"
#include "picture/a_propos_images.h"
#include "picture/aide_images.h"
#include "picture/fenetre_dessin.h"
#include "picture/fenetre_reglages.h"
#include "picture/fichier_motifs_vue.h"
#include "picture/liaisons_images.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// The drawing window shown, with its settings, viewer and a picture folder of its own; the
// memory as the program starts it.
struct Banc : BancDessinRelie {
    Banc() { PreparerEnregistrements(); }

    void enregistrer() { cliquer("Button2"); }
    QString fichier(const QString& nom) const { return reglages.CheminDesFichiers + nom; }
};
} // namespace

// With prefix 2 named "Vif" at 41, a JPEG save writes Vif42.jpg at the picture size, shows its
// name and folder, and memorises the pattern and the colour set.
TEST(EnregistrementsDessin, EnregistrementNumerote) {
    Banc banc;
    banc.reglages.numeroVif = 41;
    banc.controle<TRadioGroup>("RadioGroup3")->setItemIndex(1);
    banc.enregistrer();

    const QString chemin = banc.fichier(QStringLiteral("Vif42.jpg"));
    ASSERT_TRUE(QFile::exists(chemin));
    EXPECT_EQ(QImage(chemin).size(), QSize(64, 48));
    EXPECT_EQ(banc.reglages.numeroVif, 42);
    EXPECT_EQ(banc.texte("Label6"), QStringLiteral("Nom du fichier : Vif42.jpg"));
    EXPECT_EQ(banc.texte("Label7"), QStringLiteral("Chemin : ") + banc.reglages.CheminDesFichiers);
    EXPECT_EQ(banc.atelier.memoire().nombreMotifsMemorises(), 1);
    EXPECT_EQ(banc.atelier.memoire().nombreCouleursMemorisees(), 1);
    EXPECT_TRUE(banc.dialogues.messages.empty());

    // The same picture again: a new number, nothing new in the memory.
    banc.enregistrer();
    EXPECT_TRUE(QFile::exists(banc.fichier(QStringLiteral("Vif43.jpg"))));
    EXPECT_EQ(banc.atelier.memoire().nombreMotifsMemorises(), 1);
    EXPECT_EQ(banc.atelier.memoire().nombreCouleursMemorisees(), 1);
}

// The quality is clamped and written back only for a JPEG file; a quality that is not a whole
// number stops the save before any number is taken, with a message naming the field: the next
// good save still writes number 1.
TEST(EnregistrementsDessin, QualiteDuJpeg) {
    struct Cas {
        const char* nom;
        const char* qualite;
        bool bitmap;
        const char* affichee; // Edit1 after the save
        const char* fichier;  // nullptr: no file, no number taken
        const char* message;  // nullptr: none
    };
    const Cas cas[] = {
        {"trop basse, ramenée à 1", "0", false, "1", "NetB1.jpg", nullptr},
        {"trop haute, ramenée à 100", "250", false, "100", "NetB1.jpg", nullptr},
        {"bitmap : la qualité n'est pas lue", "abc", true, "abc", "NetB1.bmp", nullptr},
        {"jpeg : une qualité illisible arrête l'enregistrement", "abc", false, "abc", nullptr,
         "Qualité du Jpeg : 'abc' n'est pas une valeur entière correcte"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc banc;
        banc.reglages.ImageBitmap = c.bitmap;
        banc.edit("Edit1")->setText(QString::fromLatin1(c.qualite));
        banc.enregistrer();
        EXPECT_EQ(banc.edit("Edit1")->text(), QString::fromLatin1(c.affichee));
        EXPECT_EQ(banc.reglages.numeroNetB, c.fichier ? 1 : 0);
        EXPECT_EQ(banc.texte("Label6"),
                  c.fichier ? QStringLiteral("Nom du fichier : ") + QString::fromLatin1(c.fichier)
                            : QStringLiteral("Nom du fichier :"));
        if (c.fichier)
            EXPECT_TRUE(QFile::exists(banc.fichier(QString::fromLatin1(c.fichier))));
        else
            EXPECT_TRUE(QDir(banc.reglages.CheminDesFichiers).entryList(QDir::Files).isEmpty());
        if (c.message) {
            EXPECT_EQ(banc.dialogues.textes(), QStringList{QString::fromUtf8(c.message)});
            banc.edit("Edit1")->setText(QStringLiteral("90"));
            banc.enregistrer();
            EXPECT_EQ(banc.texte("Label6"), QStringLiteral("Nom du fichier : NetB1.jpg"));
            EXPECT_TRUE(QFile::exists(banc.fichier(QStringLiteral("NetB1.jpg"))));
        }
        EXPECT_TRUE(banc.dialogues.messages.empty() || c.message);
    }
}

// A picture already there under the next name is kept: the save takes the next free number and
// the file label says which name was passed over.
TEST(EnregistrementsDessin, UneImageExistanteNEstPasRemplacee) {
    Banc banc;
    ASSERT_TRUE(QDir().mkpath(banc.reglages.CheminDesFichiers));
    QFile ancienne(banc.fichier(QStringLiteral("NetB1.jpg")));
    ASSERT_TRUE(ancienne.open(QIODevice::WriteOnly));
    ancienne.write("ancienne");
    ancienne.close();
    banc.enregistrer();
    EXPECT_EQ(banc.texte("Label6"),
              QStringLiteral("Nom du fichier : NetB2.jpg (NetB1.jpg existait déjà)"));
    EXPECT_EQ(banc.reglages.numeroNetB, 2);
    EXPECT_EQ(QImage(banc.fichier(QStringLiteral("NetB2.jpg"))).size(), QSize(64, 48));
    ASSERT_TRUE(ancienne.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancienne.readAll(), QByteArray("ancienne"));
    EXPECT_TRUE(banc.dialogues.messages.empty());
}

// With the picture area narrowed to nothing, the save still writes its file; the preview only
// waits for a size.
TEST(EnregistrementsDessin, EnregistrementSansZoneApercu) {
    Banc banc;
    MontrerAvecZone(banc.fenetre, *banc.controle<QWidget>("Image1"), QSize(0, 623));
    banc.enregistrer();
    EXPECT_EQ(QImage(banc.fichier(QStringLiteral("NetB1.jpg"))).size(), QSize(64, 48));
    EXPECT_EQ(banc.texte("Label6"), QStringLiteral("Nom du fichier : NetB1.jpg"));
    EXPECT_TRUE(banc.dialogues.messages.empty());
}

// A folder that cannot be made: the error names it, the counter keeps its new value.
TEST(EnregistrementsDessin, DossierImpossible) {
    Banc banc;
    QFile bouchon(banc.dossier.filePath(QStringLiteral("bouchon")));
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    banc.reglages.CheminDesFichiers = bouchon.fileName() + QStringLiteral("/sous/");
    banc.enregistrer();
    EXPECT_EQ(banc.reglages.numeroNetB, 1);
    const QStringList messages = banc.dialogues.textes();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(bouchon.fileName())) << messages[0].toStdString();
}

TEST(EnregistrementsDessin, RemiseAZeroDesNumeros) {
    Banc banc;
    banc.reglages.numeroNetB = 5;
    banc.reglages.numeroVif = 6;
    banc.reglages.numeroPastel = 7;
    banc.dialogues.reponsesQuestion.push_back(false);
    banc.cliquer("Button5");
    EXPECT_EQ(banc.reglages.numeroVif, 6);
    banc.dialogues.reponsesQuestion.push_back(true);
    banc.cliquer("Button5");
    EXPECT_EQ(banc.reglages.numeroNetB, 0);
    EXPECT_EQ(banc.reglages.numeroVif, 0);
    EXPECT_EQ(banc.reglages.numeroPastel, 0);
    ASSERT_EQ(banc.dialogues.questionsPosees.size(), 2u);
    // The question says what happens: no picture is overwritten.
    for (const QString& question : banc.dialogues.questionsPosees) {
        EXPECT_TRUE(question.startsWith(QStringLiteral("Remettre à zéro les numéros")));
        EXPECT_TRUE(question.contains(QStringLiteral("ne remplace jamais un fichier")));
        EXPECT_FALSE(question.contains(QStringLiteral("écraser")));
    }

    // The next save of prefix 1 uses number 1 again.
    banc.enregistrer();
    const QString premiere = banc.fichier(QStringLiteral("NetB1.jpg"));
    ASSERT_TRUE(QFile::exists(premiere));
    // Reset again with NetB1.jpg there: the next save takes NetB2.jpg, NetB1.jpg stays whole.
    QFile fichier(premiere);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    fichier.close();
    banc.dialogues.reponsesQuestion.push_back(true);
    banc.cliquer("Button5");
    banc.enregistrer();
    EXPECT_TRUE(QFile::exists(banc.fichier(QStringLiteral("NetB2.jpg"))));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(), octets);
}

// The position fields apply the memory's entries through the window's fields; the arrows reach
// the last entry of each list.
TEST(EnregistrementsDessin, PositionsDeLaMemoire) {
    Banc banc;
    auto* lettre = banc.edit("Edit3");
    const struct {
        const char* lettre;
        const char* taille;
        Couleur couleur1;
    } images[] = {{"a", "200", 0x00FF00}, {"b", "150", 0x00FFFF}, {"c", "120", 0xFF0000}};
    for (const auto& i : images) {
        lettre->setText(QString::fromLatin1(i.lettre));
        banc.edit("Edit2")->setText(QString::fromLatin1(i.taille));
        banc.description.couleur1 = i.couleur1;
        banc.enregistrer();
    }
    EXPECT_EQ(banc.controle<TUpDown>("UpDown2")->Max(), 3);
    EXPECT_EQ(banc.controle<TUpDown>("UpDown3")->Max(), 3);

    banc.edit("Edit6")->setText(QStringLiteral("2"));
    EXPECT_EQ(lettre->text(), QStringLiteral("b"));
    EXPECT_EQ(banc.edit("Edit2")->text(), QStringLiteral("150"));
    EXPECT_EQ(banc.description.tailleFonte, 150);
    EXPECT_EQ(banc.texte("Label3"), QStringLiteral("DejaVu Sans"));

    banc.edit("Edit7")->setText(QStringLiteral("3"));
    EXPECT_EQ(banc.description.couleur1, 0xFF0000u);
    // The background group shows the recalled colour 1, not the one of the last picture drawn.
    banc.edit("Edit7")->setText(QStringLiteral("2"));
    EXPECT_EQ(banc.controle<TRadioGroup>("RadioGroup6")->palette().color(QPalette::Window),
              QColor(Qt::yellow));
    // Above the count: an entry without a colour set.
    banc.edit("Edit7")->setText(QStringLiteral("7"));
    EXPECT_EQ(banc.description.couleur1, static_cast<Couleur>(-1));
    // A position of 1001 applies nothing; text that is not a number says so.
    banc.edit("Edit7")->setText(QStringLiteral("1001"));
    EXPECT_EQ(banc.description.couleur1, static_cast<Couleur>(-1));
}

// A position field emptied to type another number says nothing while the user types; left
// empty, or holding what is not a whole number, it says so once, naming the field.
TEST(EnregistrementsDessin, PositionEnCoursDeSaisie) {
    Banc banc;
    QApplication::setActiveWindow(&banc.fenetre);
    for (const char* nom : {"Edit6", "Edit7"}) {
        SCOPED_TRACE(nom);
        QLineEdit* champ = banc.edit(nom);
        champ->setFocus();
        ASSERT_TRUE(champ->hasFocus());
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Backspace);
        QTest::keyClicks(champ, QStringLiteral("2"));
        QTest::keyClick(champ, Qt::Key_Backspace);
        EXPECT_TRUE(banc.dialogues.messages.empty());
        banc.edit("Edit1")->setFocus(); // the field is left empty
        ASSERT_EQ(banc.dialogues.messages.size(), 1u);
        EXPECT_EQ(banc.dialogues.messages[0].texte,
                  champ->accessibleName() +
                      QStringLiteral(" : '' n'est pas une valeur entière correcte"));
        (void)banc.dialogues.prendreMessages();
        champ->setFocus();
        QTest::keyClicks(champ, QStringLiteral("1"));
        banc.edit("Edit1")->setFocus();
        EXPECT_TRUE(banc.dialogues.messages.empty());
    }
}

// Save → file → load in a new run: the file holds what this run's saves memorised; loading it
// shows its text in the viewer, names it above the arrows, appends its entries and applies
// position 1.
TEST(EnregistrementsDessin, FichierMotifsAllerRetour) {
    QTemporaryDir partage;
    const QString fichier = partage.filePath(QStringLiteral("serie"));
    {
        Banc banc;
        banc.edit("Edit3")->setText(QStringLiteral("é"));
        banc.edit("Edit2")->setText(QStringLiteral("180"));
        for (Couleur c : {0x0000FFu, 0x00FF00u}) {
            banc.description.couleur1 = c;
            banc.enregistrer();
        }
        banc.dialogues.reponsesFichier.push_back(fichier);
        banc.cliquer("Button8");
        ASSERT_EQ(banc.dialogues.fichiersDemandes.size(), 1u);
        EXPECT_EQ(banc.dialogues.fichiersDemandes[0].titre,
                  QStringLiteral("Sauvegarde des motifs et des couleurs"));
        EXPECT_EQ(banc.dialogues.fichiersDemandes[0].dossierInitial,
                  banc.chemins.dossierParametres);
        EXPECT_TRUE(QDir(banc.chemins.dossierParametres).exists());
        EXPECT_TRUE(banc.dialogues.messages.empty());
    }
    // No extension given: ".jop" is added.
    QFile ecrit(fichier + QStringLiteral(".jop"));
    ASSERT_TRUE(ecrit.open(QIODevice::ReadOnly));
    const QByteArray octets = ecrit.readAll();
    EXPECT_EQ(octets, QByteArray("DejaVu Sans\t\xE9\t180\t7\t0\t0\n\r"
                                 "0000FF\t000000\t000000\n00FF00\t000000\t000000\n"));

    Banc banc;
    banc.dialogues.reponsesFichier.push_back(ecrit.fileName());
    banc.cliquer("Button9");
    ASSERT_EQ(banc.dialogues.messages.size(), 1u);
    EXPECT_TRUE(
        banc.dialogues.messages[0].texte.startsWith(QStringLiteral("Attention, les motifs")));
    EXPECT_EQ(banc.dialogues.fichiersDemandes[0].titre,
              QStringLiteral("Lecture des motifs et des couleurs"));
    EXPECT_TRUE(banc.visionneuse.isVisible());
    EXPECT_EQ(banc.visionneuse.Texte(),
              QStringLiteral("DejaVu Sans\té\t180\t7\t0\t0\n\n0000FF\t000000\t000000\n"
                             "00FF00\t000000\t000000\n"));
    EXPECT_EQ(banc.texte("Label13"),
              QStringLiteral("Revenir aux derniers motifs enregistrés dans serie"));
    EXPECT_EQ(banc.atelier.memoire().nombreMotifsMemorises(), 1);
    EXPECT_EQ(banc.atelier.memoire().nombreCouleursMemorisees(), 2);
    // Position 1 applied: the pattern and the first colour set.
    EXPECT_EQ(banc.edit("Edit3")->text(), QStringLiteral("é"));
    EXPECT_EQ(banc.description.tailleFonte, 180);
    EXPECT_EQ(banc.description.couleur1, 0x0000FFu);
}

// The default file's name is refused in any folder; a cancelled dialog writes nothing.
TEST(EnregistrementsDessin, SauvegardeRefusee) {
    Banc banc;
    banc.enregistrer();
    const QString systeme = banc.dossier.filePath(QStringLiteral("motifs178919681917.jop"));
    banc.dialogues.reponsesFichier.push_back(systeme);
    banc.cliquer("Button8");
    EXPECT_EQ(banc.dialogues.prendreMessages(),
              QStringList{QStringLiteral("Ce fichier est un fichier système")});
    EXPECT_FALSE(QFile::exists(systeme));

    banc.dialogues.reponsesFichier.push_back(QString());
    banc.cliquer("Button8");
    EXPECT_TRUE(banc.dialogues.messages.empty());
    EXPECT_TRUE(QDir(banc.chemins.dossierParametres).entryList(QDir::Files).isEmpty())
        << QDir(banc.chemins.dossierParametres).entryList(QDir::Files).join(' ').toStdString();
}

// A cancelled load still applies position 1; a file without its empty line changes nothing
// and says so, and the viewer shows what was read.
TEST(EnregistrementsDessin, ChargementAnnuleOuVide) {
    Banc banc;
    banc.description.couleur1 = 0x123456;
    banc.dialogues.reponsesFichier.push_back(QString());
    banc.cliquer("Button9");
    (void)banc.dialogues.prendreMessages();
    // The default colour set of entry 1: white.
    EXPECT_EQ(banc.description.couleur1, 0xFFFFFFu);
    EXPECT_FALSE(banc.visionneuse.isVisible());

    const QString vide = banc.dossier.filePath(QStringLiteral("vide.jop"));
    QFile f(vide);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Arial\ta\t10\t1\t0\t0\n");
    f.close();
    banc.dialogues.reponsesFichier.push_back(vide);
    banc.cliquer("Button9");
    const QStringList messages = banc.dialogues.textes();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], QStringLiteral("Fichier vide, action annulée"));
    EXPECT_EQ(banc.atelier.memoire().nombreMotifsMemorises(), 0);
    EXPECT_EQ(banc.visionneuse.Texte(), QStringLiteral("Arial\ta\t10\t1\t0\t0\n"));
}

// The viewer opens over a modal drawing window and still takes the user's clicks: its
// "Fermer la fenêtre" closes it.
TEST(EnregistrementsDessin, VisionneuseUtilisableSurLeDessinModal) {
    Banc banc;
    banc.fenetre.hide();
    bool montree = false;
    bool fermee = false;
    QFile fichier(banc.dossier.filePath(QStringLiteral("a.jop")));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("\r000000\tFFFFFF\t000000\n");
    fichier.close();
    banc.dialogues.reponsesFichier.push_back(fichier.fileName());
    QTimer::singleShot(0, &banc.fenetre, [&] {
        banc.cliquer("Button9");
        (void)banc.dialogues.prendreMessages();
        montree = banc.visionneuse.isVisible();
        // Through the window system, where a modal window blocks the others.
        auto* fermer = banc.visionneuse.findChild<QPushButton*>(QStringLiteral("Button1"));
        QTest::mouseClick(banc.visionneuse.windowHandle(), Qt::LeftButton, {},
                          fermer->mapTo(&banc.visionneuse, fermer->rect().center()));
        fermee = !banc.visionneuse.isVisible();
        banc.fenetre.close();
    });
    banc.fenetre.exec();
    EXPECT_TRUE(montree);
    EXPECT_TRUE(fermee);
}
