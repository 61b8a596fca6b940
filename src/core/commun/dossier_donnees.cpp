/*
 * Decides which base folder the run's paths come from, and fills the user's folder when that one
 * is chosen. The decision falls through three outcomes: the program's own folder, the user's
 * folder after copying what it lacks, or the shipped data read in place. Copy failures do not
 * abandon the second outcome; they are gathered as text, redirect some paths to the shipped files,
 * and end up in the message.
 */
#include "core/commun/dossier_donnees.h"

#include "core/commun/fichier_atomique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {
const QString nomImages = QStringLiteral("Pictures");
const QString nomParametres = QStringLiteral("Parameters");

bool ContientDonnees(const QString& dossier) {
    const QDir d(dossier);
    // One of the two folders is enough. The empty test matters because an empty QDir means the
    // current directory, which would otherwise be searched.
    return !dossier.isEmpty() && (d.exists(nomImages) || d.exists(nomParametres));
}

// Copies each file of `source` missing from `cible`; returns the files that could not be
// copied, with the reason.
QStringList CopierFichiersManquants(const QString& source, const QString& cible) {
    QStringList echecs;
    const QFileInfoList fichiers =
        QDir(source).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    // A source folder that does not exist gives an empty list, so it counts as nothing to copy and
    // not as a failure.
    for (const QFileInfo& fichier : fichiers) {
        const QString destination = cible + QLatin1Char('/') + fichier.fileName();
        // exists() follows links and is false for a broken one; the second test makes such a link
        // count as present, so it is left as it is.
        if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
            continue;
        QFile lu(fichier.absoluteFilePath());
        // A file that fails is noted and the loop goes on, so one unreadable file does not hold
        // back the others.
        if (!lu.open(QIODevice::ReadOnly)) {
            echecs << QStringLiteral("Impossible de lire le fichier %1").arg(lu.fileName());
            continue;
        }
        const Resultat r = EcrireFichierEntier(lu.readAll(), destination);
        if (!r)
            echecs << r.message;
    }
    return echecs;
}
} // namespace

ChoixDossierDonnees ChoisirDossierDonnees(const QString& cheminProgramme,
                                          const QString& dossierLivre,
                                          const QString& dossierUtilisateur) {
    const Chemins duProgramme = CalculerChemins(cheminProgramme);
    const QString dossierProgramme = duProgramme.dossierProgramme;
    const bool copieInstallee = !ContientDonnees(dossierProgramme) && ContientDonnees(dossierLivre);
    // The folder is empty when the program path has no separator; "." then stands for the current
    // directory, which can be tested.
    const QFileInfo infoProgramme(dossierProgramme.isEmpty() ? QStringLiteral(".")
                                                             : dossierProgramme);
    if (!copieInstallee && infoProgramme.isDir() && infoProgramme.isWritable())
        return {.chemins = duProgramme};

    const QString source = copieInstallee ? dossierLivre : dossierProgramme;
    QString dossierManquant;
    if (dossierUtilisateur.isEmpty()) {
        dossierManquant = QStringLiteral("de l'utilisateur (aucun dossier personnel connu)");
    } else {
        // mkpath also succeeds on an existing folder, hence the separate check for writing. The
        // first folder that fails ends the loop and is the one named in the message.
        for (const QString& nom : {nomImages, nomParametres}) {
            const QString dossier = QDir(dossierUtilisateur).filePath(nom);
            if (!QDir().mkpath(dossier) || !QFileInfo(dossier).isWritable()) {
                dossierManquant = QDir::toNativeSeparators(dossier);
                break;
            }
        }
    }
    if (dossierManquant.isEmpty()) {
        const QStringList echecsImages = CopierFichiersManquants(
            QDir(source).filePath(nomImages), QDir(dossierUtilisateur).filePath(nomImages));
        const QStringList echecsParametres = CopierFichiersManquants(
            QDir(source).filePath(nomParametres), QDir(dossierUtilisateur).filePath(nomParametres));
        ChoixDossierDonnees choix{.chemins = CalculerCheminsDepuisDossier(dossierUtilisateur),
                                  .dossierUtilisateur = true};
        const Chemins livres = CalculerCheminsDepuisDossier(source);
        // One failed picture switches all of them. dossierProgramme moves too, because Resoudre
        // builds relative picture paths on it; dossierParametres and fichierEleves keep pointing
        // into the user's folder.
        if (!echecsImages.isEmpty()) {
            // The pictures of this run are the shipped ones, read where they are: the default
            // pictures (relative to the base), the picture dialogs and the placeholder.
            choix.chemins.dossierProgramme = livres.dossierProgramme;
            choix.chemins.dossierImages = livres.dossierImages;
            choix.chemins.fichierSpriteGris = livres.fichierSpriteGris;
        }
        // A failure on some other parameter file changes nothing here: a default pattern file
        // already in the user's folder stays in use.
        if (!echecsParametres.isEmpty() && !QFileInfo::exists(choix.chemins.fichierMotifsDefaut))
            choix.chemins.fichierMotifsDefaut = livres.fichierMotifsDefaut;
        if (!echecsImages.isEmpty() || !echecsParametres.isEmpty())
            choix.message =
                QStringLiteral("Les fichiers livrés avec Vistrelle n'ont pas tous pu être copiés "
                               "dans %1 :\n%2\nPendant cette séance, Vistrelle lit ceux qui "
                               "manquent dans le dossier livré %3, sans les modifier ; ils seront "
                               "copiés à un prochain démarrage.")
                    .arg(QDir::toNativeSeparators(dossierUtilisateur),
                         (echecsImages + echecsParametres).join(QLatin1Char('\n')),
                         QDir::toNativeSeparators(source));
        return choix;
    }
    // If `source` holds neither folder, the paths fall back to the program's own.
    // dossierUtilisateur stays false in both cases.
    return {.chemins = ContientDonnees(source) ? CalculerCheminsDepuisDossier(source) : duProgramme,
            .message = QStringLiteral(
                           "Impossible de créer le dossier %1.\nVistrelle montre les images et "
                           "les motifs livrés, mais ne pourra enregistrer ni la liste des élèves "
                           "ni les fichiers de motifs pendant cette séance.")
                           .arg(dossierManquant)};
}
