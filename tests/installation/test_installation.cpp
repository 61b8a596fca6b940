// The installed program as a user runs it. Started by scripts/test-installation.sh under an
// unprivileged account with a home of its own, once per test (each start is a new process);
// VISTRELLE_PROGRAMME_INSTALLE names the installed program file (<prefix>/bin/vistrelle).
#include "app/application_vistrelle.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {
QString ProgrammeInstalle() {
    return qEnvironmentVariable("VISTRELLE_PROGRAMME_INSTALLE");
}

// Where the shipped files are installed, and where the user's copy of them goes.
QString DossierLivre() {
    return QDir::cleanPath(QFileInfo(ProgrammeInstalle()).absolutePath() +
                           QStringLiteral("/../share/vistrelle"));
}
QString DossierUtilisateur() {
    return QDir::homePath() + QStringLiteral("/.local/share/Vistrelle");
}

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// The shipped files, relative to the shipped folder ("Pictures/Fond2.jpg" ...).
QStringList FichiersLivres() {
    QStringList fichiers;
    QDirIterator it(DossierLivre(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        fichiers << QDir(DossierLivre()).relativeFilePath(it.next());
    fichiers.sort();
    return fichiers;
}

// What every start checks first: an installed program, an account that cannot write into it.
void VerifierLeCadre() {
    ASSERT_FALSE(ProgrammeInstalle().isEmpty()) << "VISTRELLE_PROGRAMME_INSTALLE manque";
    ASSERT_TRUE(QFileInfo(ProgrammeInstalle()).isExecutable()) << ProgrammeInstalle().toStdString();
    ASSERT_FALSE(QFileInfo(QFileInfo(ProgrammeInstalle()).absolutePath()).isWritable())
        << "à lancer sous un compte qui ne peut pas écrire dans l'installation";
    ASSERT_GE(FichiersLivres().size(), 7) << DossierLivre().toStdString();
}

// Runs the program's event loop while `agir` works the main window through its controls;
// returns the loop's exit code (99 when nothing ended it).
int Executer(ApplicationVistrelle& app, std::function<void(TFParametres&)> agir) {
    TFParametres& principale = *app.fenetres().principale;
    QTimer::singleShot(0, &principale, [&principale, agir] { agir(principale); });
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(99); });
    return app.Executer();
}

void AjouterEleve(TFParametres& principale, const QString& nom) {
    auto* edit = principale.findChild<QLineEdit*>(QStringLiteral("EditNom"));
    auto* ajouter = principale.findChild<QPushButton*>(QStringLiteral("BoutonAjouter"));
    ASSERT_TRUE(edit && ajouter);
    edit->selectAll();
    QTest::keyClicks(edit, nom);
    QTest::mouseClick(ajouter, Qt::LeftButton);
}

void FermerLaSession(TFParametres& principale) {
    auto* fermer = principale.findChild<QPushButton*>(QStringLiteral("BoutonFermer"));
    ASSERT_TRUE(fermer);
    QTest::mouseClick(fermer, Qt::LeftButton);
}

QStringList Eleves(TFParametres& principale) {
    QStringList noms;
    auto* boite = principale.findChild<QComboBox*>(QStringLiteral("ComboBoxEleves"));
    for (int i = 0; boite && i < boite->count(); ++i)
        noms << boite->itemText(i);
    return noms;
}
} // namespace

// The first start alone fills the user's data folder with the shipped files; a pupil added
// through the window, with the shipped pictures, lands there when the session is closed.
TEST(Installation, PremierDemarrageCreeLesDonneesDeLUtilisateurEtYEcritLesEleves) {
    VerifierLeCadre();
    ASSERT_FALSE(QFileInfo::exists(DossierUtilisateur())) << "le dossier personnel doit être neuf";
    DialoguesFactices dialogues;
    ApplicationVistrelle app(ProgrammeInstalle(), dialogues, std::make_unique<MagasinReglagesQt>());
    EXPECT_EQ(app.contexte().chemins.dossierProgramme, DossierUtilisateur() + QLatin1Char('/'));
    EXPECT_EQ(app.contexte().chemins.fichierEleves,
              DossierUtilisateur() + QStringLiteral("/Parameters/listeEleves.lel"));
    for (const QString& fichier : FichiersLivres()) {
        SCOPED_TRACE(fichier.toStdString());
        EXPECT_EQ(Lire(DossierUtilisateur() + QLatin1Char('/') + fichier),
                  Lire(DossierLivre() + QLatin1Char('/') + fichier));
    }

    const int code = Executer(app, [](TFParametres& principale) {
        AjouterEleve(principale, QStringLiteral("Paul"));
        FermerLaSession(principale);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(dialogues.messages.empty())
        << dialogues.textes().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Lire(DossierUtilisateur() + QStringLiteral("/Parameters/listeEleves.lel")),
              QByteArray("Paul\tPictures/Sprite1.bmp\tPictures/Sprite2.bmp\tPictures/Sprite3.bmp\t"
                         "Pictures/Fond2.jpg\t0\t0\t2\t0\t0\t0\r\n"));
}

// A later start reads the pupil back from the user's folder and leaves the user's files, even
// a shipped one they changed, as they are.
TEST(Installation, SecondDemarrageRelitLElevesEtGardeLesFichiersDeLUtilisateur) {
    VerifierLeCadre();
    const QString exemple = DossierUtilisateur() + QStringLiteral("/Parameters/exemple.jop");
    ASSERT_TRUE(QFileInfo::exists(exemple)) << "le premier démarrage doit avoir eu lieu";
    {
        QFile f(exemple);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mes couleurs\r\n");
    }
    DialoguesFactices dialogues;
    ApplicationVistrelle app(ProgrammeInstalle(), dialogues, std::make_unique<MagasinReglagesQt>());
    QStringList eleves;
    const int code = Executer(app, [&eleves](TFParametres& principale) {
        eleves = Eleves(principale);
        FermerLaSession(principale);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(dialogues.messages.empty())
        << dialogues.textes().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(eleves, QStringList{QStringLiteral("Paul")});
    EXPECT_EQ(Lire(exemple), QByteArray("mes couleurs\r\n"));
}

// A home the account cannot write: the program says which folder it could not create, shows
// the shipped files, and refuses to close the session silently over a pupil list it cannot
// save.
TEST(Installation, SansDossierInscriptibleLeProgrammeLeDitEtContinue) {
    VerifierLeCadre();
    ASSERT_FALSE(QFileInfo(QDir::homePath()).isWritable())
        << "le dossier personnel doit être en lecture seule";
    DialoguesFactices dialogues;
    ApplicationVistrelle app(ProgrammeInstalle(), dialogues, std::make_unique<MagasinReglagesQt>());
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].genre, QStringLiteral("avertissement"));
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith(
        QStringLiteral("Impossible de créer le dossier ") + DossierUtilisateur()))
        << dialogues.messages[0].texte.toStdString();
    EXPECT_EQ(app.contexte().chemins.dossierProgramme, DossierLivre() + QLatin1Char('/'));
    EXPECT_EQ(dialogues.prendreMessages().size(), 1);

    QStringList eleves;
    bool resteOuverte = false;
    const int code = Executer(app, [&](TFParametres& principale) {
        AjouterEleve(principale, QStringLiteral("Paul"));
        dialogues.reponsesQuestion.push_back(false); // "Fermer quand même ?": no, stay
        FermerLaSession(principale);
        resteOuverte = principale.isVisible();
        eleves = Eleves(principale);
        QCoreApplication::exit(0);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(resteOuverte);
    EXPECT_EQ(eleves, QStringList{QStringLiteral("Paul")});
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].genre, QStringLiteral("erreur"));
    EXPECT_TRUE(
        dialogues.messages[0].texte.startsWith(QStringLiteral("Impossible de créer le fichier")))
        << dialogues.messages[0].texte.toStdString();
    EXPECT_EQ(dialogues.questionsPosees.size(), 1);
}
