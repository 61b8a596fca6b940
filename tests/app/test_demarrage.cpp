#include "app/application_vistrelle.h"
#include "app/dossier_demarrage.h"
#include "core/couleurs/reglage_couleurs.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"
#include "fichiers_test.h"
#include "picture/dialogue_contraste.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {
QPushButton* boutonNomme(QWidget* fenetre, const QString& texte) {
    for (auto* b : fenetre->findChildren<QPushButton*>())
        if (b->text() == texte)
            return b;
    return nullptr;
}
} // namespace

TEST(Demarrage, FenetrePrincipaleEtCleDAnimation) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    DialoguesFactices dialogues;
    {
        ApplicationVistrelle app(dossier.filePath(QStringLiteral("Prog")), dialogues,
                                 std::make_unique<MagasinReglagesQt>());
        EXPECT_EQ(app.contexte().titreApplication, QStringLiteral("Prog"));
        EXPECT_EQ(app.contexte().chemins.dossierProgramme, dossier.path() + QLatin1Char('/'));

        auto& principale = *app.fenetres().principale;
        principale.show();
        QPushButton* fermer = boutonNomme(&principale, QStringLiteral("X  Fermer la session"));
        ASSERT_NE(fermer, nullptr);
        QTest::mouseClick(fermer, Qt::LeftButton);
        EXPECT_FALSE(principale.isVisible());
        app.Terminer();
    }
    QSettings cle(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovex"),
                  QStringLiteral("Prog"));
    EXPECT_TRUE(QFileInfo::exists(cle.fileName())) << cle.fileName().toStdString();
    EXPECT_TRUE(cle.allKeys().isEmpty());

    // The picture settings are written at shutdown too, the first run included.
    QSettings reglages(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vistrelle2"));
    EXPECT_EQ(reglages.value(QStringLiteral("LargeurEcran")).toInt(), 720);
}

TEST(Demarrage, RealiserDesImagesOuvreLaFenetreDeDessin) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // The shipped default pattern-and-colour file, read each time picture making opens.
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("Parameters")));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VISTRELLE_SOURCE_DIR "/data/Parameters/motifs178919681917.jop"),
                    dossier.filePath(QStringLiteral("Parameters/motifs178919681917.jop"))));
    DialoguesFactices dialogues;
    ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), dialogues,
                             std::make_unique<MagasinReglagesMemoire>());
    auto& principale = *app.fenetres().principale;
    principale.show();

    // The drawing window opens modally: look at it from inside its own event loop, then close it.
    bool montree = false;
    bool modale = false;
    QTimer::singleShot(0, [&] {
        QWidget* dessin = app.fenetres().dessin.get();
        montree = dessin->isVisible();
        modale = dessin->isModal() || dessin->windowModality() != Qt::NonModal;
        dessin->close();
    });
    QPushButton* realiser = boutonNomme(&principale, QStringLiteral("Réaliser des images"));
    ASSERT_NE(realiser, nullptr);
    QTest::mouseClick(realiser, Qt::LeftButton);
    EXPECT_TRUE(montree);
    EXPECT_TRUE(modale);
    EXPECT_FALSE(app.fenetres().dessin->isVisible());
    // Entering picture making fills the drawing window and sets the drawing kind from its groups.
    EXPECT_EQ(app.contexte().atelier.description().typeDessin, 20);
    app.Terminer();
}

// The whole round of picture making: the main window opens the colour chooser, whose showing
// opens the drawing window modally; "Choisir les couleurs" hands back to the chooser, "Revenir
// aux images en mouvement" to the main window, and "X  Fermer la session" ends the session.
TEST(Demarrage, TourCompletDeLaRealisationDImages) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("Parameters")));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VISTRELLE_SOURCE_DIR "/data/Parameters/motifs178919681917.jop"),
                    dossier.filePath(QStringLiteral("Parameters/motifs178919681917.jop"))));
    DialoguesFactices dialogues;
    ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), dialogues,
                             std::make_unique<MagasinReglagesMemoire>());
    Fenetres& fenetres = app.fenetres();
    auto& principale = *fenetres.principale;
    QWidget& choix = *fenetres.choixCouleurs;
    QWidget& dessin = *fenetres.dessin;
    principale.show();

    bool dessinModal = false;
    bool choixVisibleDerriere = false;
    QTimer::singleShot(0, [&] {
        dessinModal = QApplication::activeModalWidget() == &dessin;
        choixVisibleDerriere = choix.isVisible();
        QPushButton* choisir = boutonNomme(&dessin, QStringLiteral("Choisir les couleurs"));
        ASSERT_NE(choisir, nullptr);
        QTest::mouseClick(choisir, Qt::LeftButton);
    });
    QTest::mouseClick(boutonNomme(&principale, QStringLiteral("Réaliser des images")),
                      Qt::LeftButton);
    EXPECT_TRUE(dessinModal);
    EXPECT_TRUE(choixVisibleDerriere);
    EXPECT_FALSE(dessin.isVisible());
    EXPECT_TRUE(choix.isVisible());
    // The colours that the drawing window applied (remembered set 1 of the default file) come
    // back to the chooser as its bases and codes.
    const DescriptionDessin& description = app.contexte().atelier.description();
    EXPECT_EQ(
        fenetres.choixCouleurs->reglage().bases,
        (std::array<Couleur, 3>{description.couleur1, description.couleur2, description.couleur3}));
    EXPECT_EQ(choix.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(),
              CodeHexa(description.couleur1));

    QTest::mouseClick(boutonNomme(&choix, QStringLiteral("Revenir aux images en mouvement")),
                      Qt::LeftButton);
    EXPECT_FALSE(choix.isVisible());
    EXPECT_TRUE(principale.isVisible());

    QTest::mouseClick(boutonNomme(&principale, QStringLiteral("X  Fermer la session")),
                      Qt::LeftButton);
    EXPECT_FALSE(principale.isVisible());
    app.Terminer();
}

#ifdef Q_OS_UNIX
// A write killed half-way leaves a temporary file beside the file it was replacing; the next
// start removes those of the folders the program writes into by itself (the pupil list and
// pattern files, the pictures, the saved pictures), and nothing that only looks like one.
TEST(Demarrage, LesTemporairesDUneEcritureTueeSontRetiresAuDemarrage) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (const char* sous : {"Parameters", "Pictures", "images"})
        ASSERT_TRUE(QDir(dossier.path()).mkdir(QString::fromLatin1(sous)));
    auto magasin = std::make_unique<MagasinReglagesMemoire>();
    magasin->valeurs[QStringLiteral("CheminDesFichiers")] =
        dossier.filePath(QStringLiteral("images")) + QLatin1Char('/');
    const pid_t termine = ::fork();
    if (termine == 0)
        ::_exit(0);
    ::waitpid(termine, nullptr, 0);
    auto ecrire = [&](const QString& relatif) {
        QFile f(dossier.filePath(relatif));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("copie");
    };
    const QString fin = QStringLiteral(".vistrelle-%1-Ab12Cd.tmp").arg(termine);
    const QStringList restes = {QStringLiteral("Parameters/listeEleves.lel") + fin,
                                QStringLiteral("Parameters/exemple.jop") + fin,
                                QStringLiteral("Pictures/Fond2.jpg") + fin,
                                QStringLiteral("images/NetB1.jpg") + fin};
    const QStringList gardes = {QStringLiteral("Parameters/listeEleves.lel.Ab12Cd"),
                                QStringLiteral("images/NetB1.jpg"),
                                QStringLiteral("Parameters/exemple.jop.vistrelle-1-Ab12Cd.tmp")};
    for (const QString& f : restes + gardes)
        ecrire(f);

    DialoguesFactices dialogues;
    ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), dialogues,
                             std::move(magasin));
    for (const QString& f : restes)
        EXPECT_FALSE(QFileInfo::exists(dossier.filePath(f))) << f.toStdString();
    for (const QString& f : gardes)
        EXPECT_TRUE(QFileInfo::exists(dossier.filePath(f))) << f.toStdString();
    app.Terminer();
}

// An installed copy whose data folder an older version left open to other accounts: the start
// closes it and its Parameters (0700) and says so once, as an information naming it; the next
// start finds it closed and says nothing.
TEST(Demarrage, UnDossierDeDonneesOuvertAuxAutresEstReserveAvecUnMot) {
    QTemporaryDir racine;
    const QString bin = racine.filePath(QStringLiteral("prefixe/bin"));
    const QString livre = QDir::cleanPath(bin + QStringLiteral("/" VISTRELLE_DONNEES_LIVREES));
    for (const QString& dossier :
         {bin, livre + QStringLiteral("/Parameters"), livre + QStringLiteral("/Pictures")})
        ASSERT_TRUE(QDir().mkpath(dossier));
    const QString utilisateur = racine.filePath(QStringLiteral("donnees/Vistrelle"));
    ASSERT_TRUE(QDir().mkpath(utilisateur + QStringLiteral("/Parameters")));
    for (const QString& dossier : {utilisateur, utilisateur + QStringLiteral("/Parameters")})
        ASSERT_EQ(::chmod(QFile::encodeName(dossier).constData(), 0755), 0);
    const QByteArray donneesAvant = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(racine.filePath(QStringLiteral("donnees"))));

    DialoguesFactices dialogues;
    const Chemins chemins =
        PreparerChemins(bin + QStringLiteral("/vistrelle"), QStringLiteral("Vistrelle"), dialogues);
    EXPECT_EQ(chemins.dossierParametres, utilisateur + QStringLiteral("/Parameters"));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].genre, QStringLiteral("information"));
    EXPECT_TRUE(dialogues.messages[0].texte.contains(utilisateur))
        << dialogues.messages[0].texte.toStdString();
    EXPECT_TRUE(dialogues.messages[0].texte.contains(QStringLiteral("0700")));
    EXPECT_EQ(ModeDe(utilisateur), 0700);
    EXPECT_EQ(ModeDe(utilisateur + QStringLiteral("/Parameters")), 0700);
    (void)PreparerChemins(bin + QStringLiteral("/vistrelle"), QStringLiteral("Vistrelle"),
                          dialogues);
    EXPECT_EQ(dialogues.messages.size(), 1u);

    if (donneesAvant.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", donneesAvant);
}
#endif

#ifdef Q_OS_UNIX
// A file written where the user chose (an export of sessions, a pattern-and-colour file, the
// contrast ladder) keeps its folder with the settings before it is written; the next start
// removes from those folders the temporary files that a killed write left, and nothing else.
TEST(Demarrage, LesDossiersChoisisPourEcrireSontNettoyesAuDemarrage) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    const QStringList choisis = {QStringLiteral("exports"), QStringLiteral("motifs"),
                                 QStringLiteral("echelles")};
    for (const QString& sous : QStringList{QStringLiteral("Parameters")} + choisis)
        ASSERT_TRUE(QDir(dossier.path()).mkdir(sous));
    DialoguesFactices dialogues;
    {
        ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), dialogues,
                                 std::make_unique<MagasinReglagesQt>());
        dialogues.reponsesFichier = {dossier.filePath(QStringLiteral("exports/séances.csv")),
                                     dossier.filePath(QStringLiteral("motifs/fond.jop"))};
        Fenetres& fenetres = app.fenetres();
        fenetres.progres->findChild<QPushButton*>(QStringLiteral("BoutonExporter"))->click();
        fenetres.dessin->findChild<QPushButton*>(QStringLiteral("Button8"))->click();
        dialogues.reponsesFichier.push_back(
            dossier.filePath(QStringLiteral("echelles/contraste.jop")));
        fenetres.choixCouleurs->findChild<QAction*>(QStringLiteral("ActionContraste"))->trigger();
        auto* echelle = fenetres.choixCouleurs->findChild<DialogueContraste*>();
        ASSERT_NE(echelle, nullptr);
        echelle->EnregistrerEchelle();
        echelle->close();
        (void)dialogues.prendreMessages();
        app.Terminer();
    }
    const pid_t termine = ::fork();
    if (termine == 0)
        ::_exit(0);
    ::waitpid(termine, nullptr, 0);
    QStringList restes;
    QStringList gardes;
    for (const QString& sous : choisis) {
        restes << sous + QStringLiteral("/f.csv.vistrelle-%1-Ab12Cd.tmp").arg(termine);
        gardes << sous + QStringLiteral("/f.csv.vistrelle-1-Ab12Cd.tmp");
    }
    for (const QString& f : restes + gardes) {
        QFile fichier(dossier.filePath(f));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write("copie");
    }

    ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), dialogues,
                             std::make_unique<MagasinReglagesQt>());
    for (const QString& f : restes)
        EXPECT_FALSE(QFileInfo::exists(dossier.filePath(f))) << f.toStdString();
    for (const QString& f : gardes)
        EXPECT_TRUE(QFileInfo::exists(dossier.filePath(f))) << f.toStdString();
    app.Terminer();
}
#endif
