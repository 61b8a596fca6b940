// The modes of the settings files: their owner's only, whatever the umask.
#include "core/dessin/description_dessin.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"
#include "fichiers_test.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
// The settings file is 0600 once written, and so is the animation's key once created; a link
// at the key's name is left as it is, and nothing is created where it leads.
TEST(EnregistrerReglages, FichiersDuProprietaireSeul) {
    const UmaskTemporaire umask(022);
    QTemporaryDir dossier;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    MagasinReglagesQt magasin;
    Reglages reglages;
    DescriptionDessin description;
    ChargerReglages(magasin, reglages, description);
    EnregistrerReglages(magasin, reglages, description);
    EXPECT_EQ(ModeDe(dossier.filePath(QStringLiteral("Vistrelle2.conf"))), 0600);
    magasin.CreerCleAnimation(QStringLiteral("Prog"));
    EXPECT_EQ(ModeDe(dossier.filePath(QStringLiteral("Tovex/Prog.conf"))), 0600);

    const QString ailleurs = dossier.filePath(QStringLiteral("ailleurs.conf"));
    ASSERT_TRUE(QFile::link(ailleurs, dossier.filePath(QStringLiteral("Tovex/Lien.conf"))));
    magasin.CreerCleAnimation(QStringLiteral("Lien"));
    EXPECT_FALSE(QFileInfo::exists(ailleurs));
}
#endif
