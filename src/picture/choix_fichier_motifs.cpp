#include "picture/choix_fichier_motifs.h"

#include "core/fichiers/fichier_motifs.h"

#include <QFileInfo>

std::optional<QString> DemanderFichierMotifsAEcrire(QWidget* parent, Dialogues& dialogues,
                                                    OptionsFichier options) {
    // The dialog would ask about the name as typed ("fond"), not about the file really
    // written ("fond.jop"): the question is asked here, once the name is complete.
    options.confirmerEcrasement = false;
    options.doitExister = false;
    const QString chemin = dialogues.EnregistrerFichier(parent, options);
    if (chemin.isEmpty())
        return std::nullopt;
    const QString complet = CheminMotifsAvecExtension(chemin);
    if (EstFichierSysteme(chemin) || EstFichierSysteme(complet)) {
        dialogues.Erreur(parent, messageFichierSysteme);
        return std::nullopt;
    }
    if (QFileInfo::exists(complet) &&
        !dialogues.Question(parent, QStringLiteral("%1 existe déjà.\nVoulez-vous l'écraser ?")
                                        .arg(QFileInfo(complet).fileName())))
        return std::nullopt;
    return complet;
}
