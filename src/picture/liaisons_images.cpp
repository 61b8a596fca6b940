#include "picture/liaisons_images.h"

#include "picture/a_propos_images.h"
#include "picture/aide_images.h"
#include "picture/choix_couleurs.h"
#include "picture/fenetre_dessin.h"
#include "picture/fenetre_reglages.h"
#include "picture/fichier_motifs_vue.h"

void RelierFenetresImages(TForm2& dessin, TForm3& parametres, TForm5& aideRapide,
                          TAboutBox& aPropos, TForm6& visionneuse) {
    QObject::connect(&dessin, &TForm2::reglagesImagesDemandes, &parametres, &QDialog::exec);
    QObject::connect(&dessin, &TForm2::aideDemandee, &aideRapide, &QDialog::exec);
    // F1 in the settings window and in the viewer opens the same help, over them.
    QObject::connect(&parametres, &TForm3::aideDemandee, &aideRapide, &QDialog::exec);
    QObject::connect(&visionneuse, &TForm6::aideDemandee, &aideRapide, &QDialog::exec);
    QObject::connect(&dessin, &TForm2::aProposDemande, &aPropos, &QDialog::exec);
    // The settings window refuses to close on a size it cannot take, so its fields always read
    // here.
    QObject::connect(&dessin, &TForm2::champsLus, &parametres,
                     [&parametres] { (void)parametres.LireFenetreReglages(); });
    QObject::connect(&dessin, &TForm2::texteMotifsLu, &visionneuse, &TForm6::AfficherTexte);
    // The viewer opens over the drawing window, which may be modal: as its child window it is
    // not blocked by it (it stays a window of its own, destroyed before the drawing window).
    visionneuse.setParent(&dessin, visionneuse.windowFlags());
    QObject::connect(&dessin, &TForm2::visionneuseDemandee, &visionneuse, [&visionneuse] {
        visionneuse.show();
        visionneuse.raise();
    });
}

void RelierChoixCouleurs(TForm1& choix, TForm2& dessin) {
    QObject::connect(&dessin, &TForm2::choixCouleursDemande, &choix, &TForm1::ReprendreCouleurs);
    QObject::connect(&dessin, &TForm2::permutationCouleursDemandee, &choix,
                     [&choix] { choix.PermuterCouleurs(1); });
    // The drawing window recalls colour sets without telling the chooser: once a picture is
    // drawn in them, and when that window closes (it may have drawn nothing), the chooser
    // shows the description's colours and the drawing window's colour groups follow.
    QObject::connect(&dessin, &TForm2::apercuDessine, &choix, &TForm1::SuivreCouleurs);
    QObject::connect(&dessin, &QDialog::finished, &choix, &TForm1::SuivreCouleurs);
    // The chooser's help is the drawing window's: the help of picture making.
    QObject::connect(&choix, &TForm1::aideDemandee, &dessin, &TForm2::aideDemandee);
}
