// The program run with a settings store in memory: what the store holds reaches the windows,
// what the windows and the saves change reaches that store, and nothing is written to the
// program's own key.
#include "app/application_vistrelle.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Everything under `dossier`, hidden files included.
QStringList Contenu(const QString& dossier) {
    QStringList fichiers;
    for (const QFileInfo& f : QDir(dossier).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                          QDir::Hidden | QDir::System))
        fichiers << f.fileName();
    return fichiers;
}
} // namespace

TEST(MagasinProgramme, LesFenetresLisentEtEcriventLeMagasinDonne) {
    QTemporaryDir dossier;
    QTemporaryDir cleDuProgramme; // where the program's own key would be written
    ASSERT_TRUE(dossier.isValid() && cleDuProgramme.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, cleDuProgramme.path());
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("Parameters")));
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("images")));
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("motifs")));
    const QString ancien = dossier.filePath(QStringLiteral("motifs/ancien.jop"));

    auto propre = std::make_unique<MagasinReglagesMemoire>();
    MagasinReglagesMemoire& magasin = *propre;
    magasin.valeurs = {{QStringLiteral("LargeurEcran"), 64},
                       {QStringLiteral("HauteurEcran"), 48},
                       {QStringLiteral("numeroNetB"), 6},
                       {QStringLiteral("CheminDesFichiers"),
                        dossier.filePath(QStringLiteral("images")) + QLatin1Char('/')},
                       {QStringLiteral("FichierRecent1"), ancien}};
    DialoguesFactices dialogues;
    {
        ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), dialogues,
                                 std::move(propre));
        ASSERT_FALSE(app.Refusee());
        Fenetres& fenetres = app.fenetres();

        // Read at start-up, by the core and by the drawing window.
        EXPECT_EQ(app.contexte().atelier.description().LargeurEcran, 64);
        EXPECT_EQ(app.contexte().atelier.reglages().numeroNetB, 6);
        EXPECT_EQ(fenetres.dessin->FichiersRecents(), QStringList{ancien});

        // "Écran de l'élève", chosen in the main window.
        auto* ecran =
            fenetres.principale->findChild<QComboBox*>(QStringLiteral("ComboBoxEcranEleve"));
        ASSERT_NE(ecran, nullptr);
        Q_EMIT ecran->activated(0);
        EXPECT_EQ(magasin.valeurs[QStringLiteral("EcranEleve")],
                  QGuiApplication::screens().at(0)->name());

        // A pattern-and-colour file saved by the drawing window: a recent file, and its folder
        // kept before the write.
        const QString sauve = dossier.filePath(QStringLiteral("motifs/fond.jop"));
        dialogues.reponsesFichier = {sauve};
        fenetres.dessin->findChild<QPushButton*>(QStringLiteral("Button8"))->click();
        EXPECT_EQ(magasin.valeurs[QStringLiteral("FichierRecent1")], sauve);
        EXPECT_EQ(magasin.valeurs[QStringLiteral("FichierRecent2")], ancien);
        EXPECT_EQ(magasin.valeurs[QStringLiteral("DossierEcrit1")],
                  dossier.filePath(QStringLiteral("motifs")));

        // A saved picture: its counter is written at once by the core.
        fenetres.dessin->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        EXPECT_TRUE(QFileInfo::exists(dossier.filePath(QStringLiteral("images/NetB7.jpg"))))
            << Contenu(dossier.filePath(QStringLiteral("images"))).join(u' ').toStdString();
        EXPECT_EQ(magasin.valeurs[QStringLiteral("numeroNetB")], 7);
        (void)dialogues.prendreMessages();

        // The end of the run writes the settings and makes the animation's key, in the store.
        magasin.valeurs.erase(QStringLiteral("Qualité Jpeg"));
        app.Terminer();
        EXPECT_EQ(magasin.valeurs[QStringLiteral("Qualité Jpeg")], 100);
        EXPECT_EQ(magasin.valeurs[QStringLiteral("LargeurEcran")], 64);
        EXPECT_EQ(magasin.clesAnimation, QStringList{QStringLiteral("Vistrelle")});
    }
    EXPECT_EQ(Contenu(cleDuProgramme.path()), QStringList());
}
