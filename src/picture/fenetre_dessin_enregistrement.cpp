// The drawing window's saving: the numbered picture files and the reset of their counters.
#include "picture/fenetre_dessin.h"

#include "controls/dialogues.h"
#include "controls/edit_entier.h"
#include "controls/etiquette_elidee.h"
#include "core/atelier/atelier_images.h"
#include "core/fichiers/enregistrement_image.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

void TForm2::EnregistrerImage() {
    LirePrefixe();
    // The file does not need the preview: a picture area without a size only shows nothing.
    const bool apercuPossible = CadrerApercu();
    DemandeEnregistrement demande;
    demande.prefixeCourant = prefixeCourant_;
    demande.texteNombreDeMotifs = champNombreMotifs_->text();
    demande.nomChampNombreDeMotifs = champNombreMotifs_->accessibleName();
    demande.texteQualiteJpeg = champQualiteJpeg_->text();
    demande.nomChampQualiteJpeg = champQualiteJpeg_->accessibleName();
    const ResultatEnregistrement r = atelier_.EnregistrerImage(demande);

    // In the order the save met them: a full list, the preview, the labels, the quality.
    for (const QString& plein : {r.messageMotifs, r.messageCouleurs}) {
        if (!plein.isEmpty())
            dialogues_.Avertissement(this, plein);
    }
    // The saved picture is the current one: it answers a render still asked for.
    if (r.apercu && apercuPossible) {
        DessinerDansApercu(r.image);
        renduDemande_ = false;
    }
    if (r.etiquettes) {
        etiquetteNomFichier_->setText(
            QStringLiteral("Nom du fichier : ") + r.nomFichier +
            (r.remarqueNom.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(r.remarqueNom)));
        etiquetteDossierImages_->AfficherTexte(QStringLiteral("Chemin : ") +
                                               reglages_.CheminDesFichiers);
    }
    if (r.qualiteJpeg)
        champQualiteJpeg_->setText(QString::number(*r.qualiteJpeg));
    if (!r.ok)
        dialogues_.Erreur(this, r.message);
    else
        EcrireLigneEtat(QStringLiteral("Image enregistrée : ") +
                        QDir::toNativeSeparators(r.chemin));
}

void TForm2::RemettreNumerosAZero() {
    if (!dialogues_.Question(
            this, QStringLiteral("Remettre à zéro les numéros des fichiers ? Les images déjà "
                                 "enregistrées restent telles qu'elles sont : une nouvelle image "
                                 "ne remplace jamais un fichier, elle prend le premier numéro "
                                 "libre du dossier. Souhaitez-vous continuer ?")))
        return;
    reglages_.numeroNetB = 0;
    reglages_.numeroVif = 0;
    reglages_.numeroPastel = 0;
}
