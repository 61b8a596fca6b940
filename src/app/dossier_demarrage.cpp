/*
 * Gathers the program's path, the shipped folder and the user's data location, lets
 * ChoisirDossierDonnees decide between them, and reports the outcome before handing back the
 * paths.
 */
#include "app/dossier_demarrage.h"

#include "controls/dialogues.h"
#include "core/commun/dossier_donnees.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

Chemins PreparerChemins(const QString& cheminProgramme, const QString& titre, Dialogues& dialogues,
                        bool* livreSeul) {
    // Must come before the AppDataLocation query below: Qt builds that path from the application's
    // name.
    QCoreApplication::setApplicationName(titre);
    const Chemins duProgramme = CalculerChemins(cheminProgramme);
    // VISTRELLE_DONNEES_LIVREES: the install's data folder relative to its bin/ folder.
    const QString dossierLivre =
        QDir::cleanPath(duProgramme.dossierProgramme + QStringLiteral(VISTRELLE_DONNEES_LIVREES));
    const ChoixDossierDonnees choix =
        ChoisirDossierDonnees(cheminProgramme, dossierLivre,
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!choix.message.isEmpty())
        dialogues.Avertissement(nullptr, choix.message);
    if (!choix.avisDroits.isEmpty())
        dialogues.Information(nullptr, choix.avisDroits);
    // A message alone does not set the flag: with a warning but dossierUtilisateur true, it stays
    // false.
    if (livreSeul != nullptr)
        *livreSeul = !choix.message.isEmpty() && !choix.dossierUtilisateur;
    return choix.chemins;
}
