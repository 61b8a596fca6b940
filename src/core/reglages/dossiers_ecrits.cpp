/*
 * Remembers the folders that files are written into, most recent first, as a fixed number of text
 * entries in the settings store.
 */
#include "core/reglages/dossiers_ecrits.h"

#include "core/reglages/magasin_reglages.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString NomEntree(int i) {
    return QStringLiteral("DossierEcrit%1").arg(i + 1);
}

// Makes the path absolute and tidies it as text, so that two spellings of a folder compare equal;
// symbolic links are not resolved.
QString DossierCompare(const QString& dossier) {
    return QDir::cleanPath(QFileInfo(dossier).absoluteFilePath());
}

QStringList Lire(const MagasinReglages& magasin) {
    QStringList liste;
    for (int i = 0; i < nombreDossiersEcrits; ++i) {
        const std::optional<QString> dossier = magasin.LireTexte(NomEntree(i));
        if (dossier && !dossier->isEmpty() && !liste.contains(DossierCompare(*dossier)))
            liste << DossierCompare(*dossier);
    }
    return liste;
}

void Retenir(MagasinReglages& magasin, const QString& fichier) {
    const QString dossier = DossierCompare(QFileInfo(fichier).absolutePath());
    QStringList liste = Lire(magasin);
    // A folder already at the head changes nothing, so the store is not opened for writing.
    if (!liste.isEmpty() && liste.first() == dossier)
        return;
    liste.removeAll(dossier);
    liste.prepend(dossier);
    if (!magasin.OuvrirEnEcriture())
        return;
    // Every entry is rewritten: those past the end of the list become empty, which Lire skips, and
    // the oldest folder beyond the limit drops out.
    for (int i = 0; i < nombreDossiersEcrits; ++i)
        magasin.EcrireTexte(NomEntree(i), i < liste.size() ? liste.at(i) : QString());
    magasin.Fermer();
}
} // namespace

void DossiersEcrits::RetenirAvantEcriture(const QString& fichier) {
    if (!fichier.isEmpty())
        Retenir(magasin_, fichier);
}

QStringList DossiersEcrits::Dossiers() const {
    return Lire(magasin_);
}
