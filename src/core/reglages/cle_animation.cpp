#include "core/reglages/cle_animation.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

void CreerCleAnimation(const QString& titreApplication) {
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
    const QString fichier = cle.fileName();
    if (fichier.isEmpty() || QFileInfo::exists(fichier))
        return;
    QDir().mkpath(QFileInfo(fichier).absolutePath());
    QFile f(fichier);
    if (f.open(QIODevice::WriteOnly))
        f.close();
#endif
}
