#include "application_vistrelle.h"
#include "dialogues_factices.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
QPushButton* boutonNomme(QWidget* fenetre, const QString& texte)
{
    for (auto* b : fenetre->findChildren<QPushButton*>())
        if (b->text() == texte)
            return b;
    return nullptr;
}
} // namespace

TEST(Demarrage, FenetrePrincipaleEtCleDAnimation)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    DialoguesFactices dialogues;
    {
        ApplicationVistrelle app(dossier.filePath(QStringLiteral("Prog")), dialogues);
        EXPECT_EQ(app.contexte().titreApplication, QStringLiteral("Prog"));
        EXPECT_EQ(app.contexte().chemins.dossierProgramme, dossier.path() + QLatin1Char('/'));

        auto& principale = *app.fenetres().parametres;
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
}
