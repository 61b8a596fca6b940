/*
 * Settles which folder the run reads its pictures and parameters from, and prepares that folder
 * when it is the user's. The program's own folder is tried first, then the user's data folder,
 * then the shipped folder as a read-only last resort. On the user's path the order matters: note
 * what already exists, create the folders, restrict their rights, and only then copy the missing
 * files. Failures to create or copy don't stop the start: they are gathered into a message, and
 * the paths returned fall back on the shipped files.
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

// One of the two folders is enough. The empty path is refused because QDir takes it for the
// current directory, whose contents would then count as data.
bool ContientDonnees(const QString& dossier) {
    const QDir d(dossier);
    return !dossier.isEmpty() && (d.exists(nomImages) || d.exists(nomParametres));
}

// Copies each file of `source` missing from `cible` (0600 when `prive`); returns the files that
// could not be copied, with the reason.
QStringList CopierFichiersManquants(const QString& source, const QString& cible, bool prive) {
    QStringList echecs;
    const QFileInfoList fichiers =
        QDir(source).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& fichier : fichiers) {
        const QString destination = cible + QLatin1Char('/') + fichier.fileName();
        // exists() follows links and answers false for one whose target is gone; isSymLink()
        // catches that case, so a broken link is left in place too.
        if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
            continue;
        QFile lu(fichier.absoluteFilePath());
        if (!lu.open(QIODevice::ReadOnly)) {
            // One failure is noted and the loop goes on, so the message can name each file that
            // failed.
            echecs << QStringLiteral("Impossible de lire le fichier %1").arg(lu.fileName());
            continue;
        }
        // What goes into Parameters is the pupils' data: written readable by its owner only.
        const Resultat r = prive ? EcrireFichierPrive(lu.readAll(), destination)
                                 : EcrireFichierEntier(lu.readAll(), destination);
        if (!r)
            echecs << r.message;
    }
    return echecs;
}
// Takes the others' rights away from the user's data folder and its Parameters; returns the
// folders that were open to them and already there before this start (a folder made by this
// start is made private without a word).
QStringList RestreindreDossiersUtilisateur(const QString& dossierUtilisateur, bool baseExistait,
                                           bool parametresExistait) {
    QStringList restreints;
    const QString parametres = QDir(dossierUtilisateur).filePath(nomParametres);
    // The restriction stands first in the condition because && stops at a false left side: with
    // the operands swapped, a folder created by this start would never be made private.
    if (RestreindreDossier(dossierUtilisateur) && baseExistait)
        restreints << QDir::toNativeSeparators(dossierUtilisateur);
    if (RestreindreDossier(parametres) && parametresExistait)
        restreints << QDir::toNativeSeparators(parametres);
    return restreints;
}

QString MessageDossiersRestreints(const QStringList& dossiers) {
    if (dossiers.isEmpty())
        return {};
    return QStringLiteral("Les autres comptes de cet ordinateur pouvaient lire le dossier de "
                          "données de Vistrelle (%1). Il contient la liste des élèves, leurs "
                          "réglages d'accès et le journal des séances : Vistrelle l'a réservé à "
                          "votre compte (droits 0700).")
        .arg(dossiers.join(QStringLiteral(", ")));
}
} // namespace

// Returns from one of three places: the program's folder, the user's folder, or the shipped folder
// when the user's cannot be prepared. The last two fill `message` when something failed.
ChoixDossierDonnees ChoisirDossierDonnees(const QString& cheminProgramme,
                                          const QString& dossierLivre,
                                          const QString& dossierUtilisateur) {
    const Chemins duProgramme = CalculerChemins(cheminProgramme);
    const QString dossierProgramme = duProgramme.dossierProgramme;
    // With the program in /usr/bin, holding neither folder, and the data in share/vistrelle, this
    // is true and the write test below is not even consulted. A Pictures folder beside the program
    // is enough to make it false.
    const bool copieInstallee = !ContientDonnees(dossierProgramme) && ContientDonnees(dossierLivre);
    // An empty path would not count as a directory, so "." stands in for it.
    const QFileInfo infoProgramme(dossierProgramme.isEmpty() ? QStringLiteral(".")
                                                             : dossierProgramme);
    if (!copieInstallee && infoProgramme.isDir() && infoProgramme.isWritable()) {
        // The program's own folder is left as it is; only its Parameters is made private.
        (void)RestreindreDossier(duProgramme.dossierParametres);
        return {.chemins = duProgramme};
    }

    // A copy that is not an installed one gets here only when its folder cannot be written, and
    // its own files then serve as the shipped ones.
    const QString source = copieInstallee ? dossierLivre : dossierProgramme;
    QString dossierManquant;
    // Both answers must be read before mkpath below: afterwards the folders exist in any case, and
    // new ones would be reported to the user as having been open to others.
    const bool baseExistait = QFileInfo(dossierUtilisateur).isDir();
    const bool parametresExistait =
        QFileInfo(QDir(dossierUtilisateur).filePath(nomParametres)).isDir();
    if (dossierUtilisateur.isEmpty()) {
        dossierManquant = QStringLiteral("de l'utilisateur (aucun dossier personnel connu)");
    } else {
        for (const QString& nom : {nomImages, nomParametres}) {
            const QString dossier = QDir(dossierUtilisateur).filePath(nom);
            // mkpath also creates the missing parents, the user's folder included, and succeeds on
            // a folder already there; the separate write test catches one that exists but is
            // read-only.
            if (!QDir().mkpath(dossier) || !QFileInfo(dossier).isWritable()) {
                dossierManquant = QDir::toNativeSeparators(dossier);
                break;
            }
        }
    }
    if (dossierManquant.isEmpty()) {
        // Rights are restricted before the copies, so pupils' data never lands in a folder that
        // other accounts can still open.
        const QString avisDroits = MessageDossiersRestreints(
            RestreindreDossiersUtilisateur(dossierUtilisateur, baseExistait, parametresExistait));
        const QStringList echecsImages = CopierFichiersManquants(
            QDir(source).filePath(nomImages), QDir(dossierUtilisateur).filePath(nomImages), false);
        const QStringList echecsParametres =
            CopierFichiersManquants(QDir(source).filePath(nomParametres),
                                    QDir(dossierUtilisateur).filePath(nomParametres), true);
        ChoixDossierDonnees choix{.chemins = CalculerCheminsDepuisDossier(dossierUtilisateur),
                                  .dossierUtilisateur = true,
                                  .avisDroits = avisDroits};
        // Only the picture paths and the default pattern file may be redirected to these.
        // fichierEleves and dossierParametres keep pointing into the user's folder, so saving
        // never targets the shipped one.
        const Chemins livres = CalculerCheminsDepuisDossier(source);
        if (!echecsImages.isEmpty()) {
            // The pictures of this run are the shipped ones, read where they are: the default
            // pictures (relative to the base), the picture dialogs and the placeholder.
            choix.chemins.dossierProgramme = livres.dossierProgramme;
            choix.chemins.dossierImages = livres.dossierImages;
            choix.chemins.fichierSpriteGris = livres.fichierSpriteGris;
        }
        // A failed copy of some other parameter file is no reason to switch: the user's default
        // pattern file is kept as long as it exists.
        if (!echecsParametres.isEmpty() && !QFileInfo::exists(choix.chemins.fichierMotifsDefaut))
            choix.chemins.fichierMotifsDefaut = livres.fichierMotifsDefaut;
        // The three texts are passed to a single arg() call, which replaces the markers in one
        // pass, so a path containing "%2" is not mistaken for a marker.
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
    // Reached when `dossierManquant` was filled, either with the folder that failed or with the
    // phrase for an unknown home. If the source holds no data either, the program's own paths are
    // returned. `dossierUtilisateur` stays false and `avisDroits` empty.
    return {.chemins = ContientDonnees(source) ? CalculerCheminsDepuisDossier(source) : duProgramme,
            .message = QStringLiteral(
                           "Impossible de créer le dossier %1.\nVistrelle montre les images et "
                           "les motifs livrés, mais ne pourra enregistrer ni la liste des élèves "
                           "ni les fichiers de motifs pendant cette séance.")
                           .arg(dossierManquant)};
}
