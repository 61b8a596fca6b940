// The animation's key, beside the store's own: the one other QSettings of the program, opened
// by the store that owns the settings.
#include "core/reglages/magasin_reglages.h"

#include "core/commun/fichier_atomique.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

void MagasinReglagesQt::CreerCleAnimation(const QString& titreApplication) {
    QSettings cle(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovex"),
                  titreApplication);
#ifdef Q_OS_WIN
    // A registry key exists once a value has been written under it; remove the value again.
    const QString temoin = QStringLiteral("__vistrelle");
    cle.setValue(temoin, 0);
    cle.remove(temoin);
    cle.sync();
#else
    // In a file-based store the key is its file: create it empty when it is missing.
    // An empty file of its owner only, never made through a link standing at its name.
    const QString fichier = cle.fileName();
    if (fichier.isEmpty() || QFileInfo::exists(fichier) || EstLienSymbolique(fichier))
        return;
    QDir().mkpath(QFileInfo(fichier).absolutePath());
    (void)EcrireFichierPrive(QByteArray(), fichier);
#endif
}
