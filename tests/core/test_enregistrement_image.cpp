// Saving a numbered picture: the name, the counter, the quality, the folders, and what each
// failure leaves changed (the steps before it) and unchanged (the steps after it).
#include "core/fichiers/enregistrement_image.h"
#include "core/memoire/memoire_motifs.h"
#include "core/reglages/reglages.h"

#include "images_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Holds the three arguments that a save works on. The save changes the settings (counter, quality)
// and the memory in place, so a case that needs a known start builds its own Poste.
struct Poste {
    DescriptionDessin description;
    Reglages reglages;
    MemoireMotifs memoire;

    // The folder is stored exactly as given and the file name is joined straight after it, so
    // callers pass a path that ends with a slash.
    explicit Poste(const QString& dossier) {
        description.typeDessin = Carres;
        description.LargeurEcran = 64;
        description.HauteurEcran = 48;
        description.couleur1 = 0xFFFFFF;
        // This set differs from the white, black, black set the memory starts with, so the first
        // save that reaches the memory records it and the colour count goes from 0 to 1.
        description.couleur2 = 0xFF0000;
        reglages.CheminDesFichiers = dossier;
        memoire.InitialiserMemoire(QStringLiteral("Vistrelle1"), 250, 1);
    }
};

} // namespace

TEST(EnregistrementImage, QualiteNomEtCompteur) {
    struct Cas {
        const char* texte;
        std::optional<int> qualite;
    };
    // A whole number is brought into 1 to 100: "0" and "-5" give 1, "250" gives 100. Text that is
    // not an int gives no value, and "99999999999" belongs there: too large for an int, it is
    // refused rather than lowered to 100 as "250" is.
    for (const Cas& c : {Cas{"0", 1}, Cas{"250", 100}, Cas{"1", 1}, Cas{"100", 100}, Cas{"-5", 1},
                         Cas{"57", 57}, Cas{"", std::nullopt}, Cas{"abc", std::nullopt},
                         Cas{" 5", std::nullopt}, Cas{"99999999999", std::nullopt}})
        EXPECT_EQ(LireQualiteJpeg(QString::fromLatin1(c.texte)), c.qualite) << c.texte;

    EXPECT_EQ(NomFichierImage(QStringLiteral("Vif"), 42, false), QStringLiteral("Vif42.jpg"));
    EXPECT_EQ(NomFichierImage(QStringLiteral("NetB"), -3, true), QStringLiteral("NetB-3.bmp"));
    EXPECT_EQ(IncrementerCompteur(41), 42);
    EXPECT_EQ(IncrementerCompteur(-1), 0);
    // No number follows the largest int, and adding 1 to it would be undefined behaviour, so the
    // function returns no value and the caller has to handle that.
    EXPECT_EQ(IncrementerCompteur(std::numeric_limits<int>::max()), std::nullopt);

    Reglages r;
    r.numeroNetB = 1;
    r.numeroVif = 2;
    r.numeroPastel = 3;
    EXPECT_EQ(CompteurDuPrefixe(r, 1), 1);
    EXPECT_EQ(CompteurDuPrefixe(r, 2), 2);
    EXPECT_EQ(CompteurDuPrefixe(r, 3), 3);
}

TEST(EnregistrementImage, Vif42DansUnDossierACreer) {
    QTemporaryDir temporaire;
    ASSERT_TRUE(temporaire.isValid());
    // A missing folder, several levels deep, is created at the first save.
    const QString dossier = temporaire.filePath(QStringLiteral("a/b/c/"));
    Poste p(dossier);
    p.reglages.choixPrefixe = 2;
    // The counter holds the last number taken, not the next one: 41 is raised to 42 and the file
    // is Vif42. Choice 2 is the one that CompteurDuPrefixe ties to numeroVif.
    p.reglages.numeroVif = 41;
    const ResultatEnregistrement r =
        EnregistrerImage(p.description, p.reglages, p.memoire,
                         {QStringLiteral("Vif"), QStringLiteral("3"), QStringLiteral("250")});
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.nomFichier, QStringLiteral("Vif42.jpg"));
    EXPECT_EQ(r.chemin, dossier + QStringLiteral("Vif42.jpg"));
    EXPECT_TRUE(r.apercu);
    EXPECT_TRUE(r.etiquettes);
    EXPECT_EQ(r.qualiteJpeg, 100);
    EXPECT_EQ(p.reglages.qualiteJpeg, 100);
    EXPECT_EQ(p.reglages.numeroVif, 42);
    EXPECT_EQ(p.reglages.numeroNetB, 0);
    EXPECT_EQ(p.memoire.nombreMotifsMemorises(), 1);
    EXPECT_EQ(p.memoire.entree(1).nombreDeMotifs, 3); // from the field, not the description
    // The file is the rendered picture at full size, as the JPEG encoder writes it.
    EXPECT_EQ(lireFichier(r.chemin), EncoderJpeg(r.image, 100).value());
    EXPECT_EQ(r.image.size(), QSize(64, 48));

    // Bitmap files: the quality field is not read, even when it is not a number.
    p.reglages.ImageBitmap = true;
    // The same settings go on from the first save, so the Vif counter moves from 42 to 43.
    // Changing the file type does not restart the numbering.
    const ResultatEnregistrement b =
        EnregistrerImage(p.description, p.reglages, p.memoire,
                         {QStringLiteral("Vif"), QStringLiteral("3"), QStringLiteral("abc")});
    ASSERT_TRUE(b.ok) << b.message.toStdString();
    EXPECT_EQ(b.nomFichier, QStringLiteral("Vif43.bmp"));
    EXPECT_FALSE(b.qualiteJpeg);
    EXPECT_EQ(lireFichier(b.chemin), EncoderBmp(b.image).value());

    // Counters back at 0 over pictures already there: they are passed over and kept, and the
    // result names them.
    p.reglages.choixPrefixe = 1;
    struct Cas {
        std::vector<const char*> presents;
        const char* ecrit;
        const char* remarque;
    };
    // Trace of the third row: the counter is 0, so 1, 2 and 3 are tried and found taken, and 4 is
    // free and written. NetB5.bmp lies beyond it and does not appear in the remark.
    const Cas cas[] = {
        {{}, "NetB1.bmp", ""},
        {{"NetB1.bmp"}, "NetB2.bmp", "NetB1.bmp existait déjà"},
        {{"NetB1.bmp", "NetB2.bmp", "NetB3.bmp", "NetB5.bmp"},
         "NetB4.bmp",
         "NetB1.bmp à NetB3.bmp existaient déjà"},
        {{"NetB1.jpg"}, "NetB1.bmp", ""}, // another type is another name
    };
    for (const Cas& c : cas) {
        QTemporaryDir autre;
        const QString ici = autre.path() + QLatin1Char('/');
        // The rows share p, so the folder and the counter are set again for each one. ImageBitmap
        // is still true from above, which is why the quality "x" is accepted.
        p.reglages.CheminDesFichiers = ici;
        p.reglages.numeroNetB = 0;
        for (const char* present : c.presents)
            ecrireFichier(ici + QString::fromLatin1(present), "ancien");
        const ResultatEnregistrement n =
            EnregistrerImage(p.description, p.reglages, p.memoire,
                             {QStringLiteral("NetB"), QStringLiteral("3"), QStringLiteral("x")});
        ASSERT_TRUE(n.ok) << c.ecrit;
        EXPECT_EQ(n.nomFichier, QString::fromLatin1(c.ecrit));
        EXPECT_EQ(n.remarqueNom, QString::fromUtf8(c.remarque));
        // Character 4 is the digit after "NetB", which works only while the expected numbers have
        // one digit. The counter ends on the number written, so it jumps from 0 to 4 in the third
        // row.
        EXPECT_EQ(p.reglages.numeroNetB, QString::fromLatin1(c.ecrit).mid(4, 1).toInt());
        EXPECT_EQ(lireFichier(ici + QString::fromLatin1(c.ecrit)), EncoderBmp(n.image).value());
        for (const char* present : c.presents)
            EXPECT_EQ(lireFichier(ici + QString::fromLatin1(present)), QByteArray("ancien"));
    }
}

// A picture the memory cannot hold stops the save at its first step, with a message naming the
// size of the raster that was asked for: nothing memorised, no number taken, no file.
TEST(EnregistrementImage, ImageTropGrandeArreteAvantTout) {
    QTemporaryDir temporaire;
    ASSERT_TRUE(temporaire.isValid());
    struct Cas {
        const char* nom;
        bool apercu;
        QString message;
    };
    const Cas cas[] = {
        {"image", false, "L'image de 200000 × 200000 pixels est trop grande pour la mémoire"},
        {"page de l'aperçu", true,
         "L'image de 100000 × 60000 pixels est trop grande pour la mémoire"},
    };
    for (const Cas& c : cas) {
        Poste p(temporaire.path() + QLatin1Char('/'));
        // The screen size stays at 64 × 48 in this branch, so only the page size of the print
        // preview can produce the 100000 × 60000 of the message.
        if (c.apercu) {
            p.description.apercuImpression = true;
            p.description.largeurPageApercu = 100000;
            p.description.hauteurPageApercu = 60000;
        } else {
            p.description.LargeurEcran = 200000;
            p.description.HauteurEcran = 200000;
        }
        p.reglages.numeroNetB = 5;
        const ResultatEnregistrement r = EnregistrerImage(p.description, p.reglages, p.memoire,
                                                          {QStringLiteral("NetB"), "1", "100"});
        EXPECT_FALSE(r.ok) << c.nom;
        EXPECT_EQ(r.message, c.message) << c.nom;
        EXPECT_FALSE(r.apercu) << c.nom;
        EXPECT_EQ(p.memoire.nombreCouleursMemorisees(), 0) << c.nom;
        EXPECT_EQ(p.reglages.numeroNetB, 5) << c.nom;
        EXPECT_TRUE(QDir(temporaire.path()).isEmpty()) << c.nom;
    }
}

TEST(EnregistrementImage, UnEchecLaisseCeQuiPrecedeEtRienDeCeQuiSuit) {
    QTemporaryDir temporaire;
    ASSERT_TRUE(temporaire.isValid());
    const QString dossier = temporaire.path() + QLatin1Char('/');
    ecrireFichier(temporaire.filePath(QStringLiteral("fichier")), "x");
    struct Cas {
        const char* nom;
        QString dossier;
        int compteur;
        QString nombreDeMotifs;
        QString qualite;
        bool memorise; // step 2 ran
        int compteurApres;
        bool etiquettes;
        QString message;
    };
    const int max = std::numeric_limits<int>::max();
    const QString sousFichier = temporaire.filePath(QStringLiteral("fichier/sous/"));
    // The rows follow the order of the steps: glyph count read, pattern and colours memorised,
    // counter and quality checked, number stored, folder created. The counter shows how far a row
    // got: it stays 5 with a refused quality and is 6 when the folder cannot be created.
    const Cas cas[] = {
        {"nombre de motifs vide", dossier, 5, "", "100", false, 5, false,
         "Nombre motifs dans la largeur d'écran : '' n'est pas une valeur entière correcte"},
        {"compteur au maximum", dossier, max, "1", "100", true, max, false,
         QString()}, // message checked below
        // A refused quality takes no number: the next good save uses 6.
        {"qualité qui n'est pas un nombre", dossier, 5, "1", "cent", true, 5, false,
         "Qualité du Jpeg : 'cent' n'est pas une valeur entière correcte"},
        {"dossier impossible à créer", sousFichier, 5, "1", "100", true, 6, true,
         "Impossible de créer le dossier " + sousFichier},
    };
    for (const Cas& c : cas) {
        Poste p(c.dossier);
        p.reglages.numeroNetB = c.compteur;
        const ResultatEnregistrement r =
            EnregistrerImage(p.description, p.reglages, p.memoire,
                             {QStringLiteral("NetB"), c.nombreDeMotifs, c.qualite});
        EXPECT_FALSE(r.ok) << c.nom;
        if (!c.message.isEmpty())
            EXPECT_EQ(r.message, c.message) << c.nom;
        else
            EXPECT_TRUE(r.message.contains(QString::number(max))) << r.message.toStdString();
        EXPECT_EQ(p.memoire.nombreCouleursMemorisees(), c.memorise ? 1 : 0) << c.nom;
        EXPECT_EQ(r.apercu, c.memorise) << c.nom;
        EXPECT_EQ(p.reglages.numeroNetB, c.compteurApres) << c.nom;
        EXPECT_EQ(r.etiquettes, c.etiquettes) << c.nom;
        EXPECT_EQ(p.reglages.qualiteJpeg, 100) << c.nom;
        EXPECT_FALSE(QFile::exists(c.dossier + QStringLiteral("NetB6.jpg"))) << c.nom;
    }
    // A folder that exists but cannot be written: the writer's message names the file.
    QDir(dossier).mkdir(QStringLiteral("lecture"));
    QFile::setPermissions(dossier + QStringLiteral("lecture"), QFile::ReadOwner | QFile::ExeOwner);
    // File permissions do not bind some accounts, such as root on Unix. The case is skipped when
    // the folder is still writable, because the save would then succeed.
    if (!QFileInfo(dossier + QStringLiteral("lecture")).isWritable()) {
        Poste p(dossier + QStringLiteral("lecture/"));
        const ResultatEnregistrement r = EnregistrerImage(p.description, p.reglages, p.memoire,
                                                          {QStringLiteral("NetB"), "1", "100"});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(
            r.message,
            QStringLiteral("Impossible de créer le fichier %1lecture/NetB1.jpg").arg(dossier));
        // The number is stored before the file is written, so a failed write still uses it up: the
        // counter goes from 0 to 1.
        EXPECT_EQ(p.reglages.numeroNetB, 1);
    }
    // The checks above do not end the test when they fail, so this line is reached either way.
    // Without write permission, the clean-up of the temporary folder could not delete a file left
    // in there.
    QFile::setPermissions(dossier + QStringLiteral("lecture"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(EnregistrementImage, ListesPleinesLeDisentEtLEnregistrementContinue) {
    QTemporaryDir temporaire;
    ASSERT_TRUE(temporaire.isValid());
    // A full pattern list needs no glyph count: an empty or wrong one does not stop the save.
    for (const char* nombre : {"1", "", "x"}) {
        // Each pass has a new counter at 0 but the same folder, so the numbers of earlier passes
        // are already taken. The check below therefore uses r.chemin and not a fixed name.
        Poste p(temporaire.path() + QLatin1Char('/'));
        // Both counts go straight to 500, the limit, which is enough for a save to find the lists
        // full.
        p.memoire.AjouterLignesLues(500, 500);
        const ResultatEnregistrement r = EnregistrerImage(
            p.description, p.reglages, p.memoire,
            {QStringLiteral("NetB"), QString::fromLatin1(nombre), QStringLiteral("100")});
        EXPECT_TRUE(r.ok) << nombre << r.message.toStdString();
        EXPECT_EQ(r.messageMotifs, QStringLiteral("Le tableau de motifs est plein")) << nombre;
        EXPECT_EQ(r.messageCouleurs, QStringLiteral("Le tableau de couleurs est plein"));
        EXPECT_TRUE(QFile::exists(r.chemin)) << nombre;
    }
}
