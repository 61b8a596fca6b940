// The drawing window's pattern-and-colour files: loading one into the memory (its text goes to
// the viewer), saving what this run's pictures memorised, and the default file.
#include "picture/fenetre_dessin.h"

#include "controls/dialogues.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/commun/fichier_atomique.h"
#include "core/fichiers/fichier_motifs.h"
#include "picture/choix_fichier_motifs.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {
// Shared by the load and save commands, so both dialogs start in the Parameters folder with the
// same proposed name and filter.
OptionsFichier OptionsMotifs(const QString& titre, const Chemins& chemins) {
    OptionsFichier options;
    options.titre = titre;
    options.dossierInitial = chemins.dossierParametres;
    options.nomFichier = racineNomMotifs + extensionMotifs;
    options.filtre = QStringLiteral("Fichiers motifs et couleurs (*.jop)");
    return options;
}
} // namespace

// Both ways of loading call this before reading: the file dialog and the recent list.
void TForm2::PrevenirChargement() {
    dialogues_.Information(
        this, QStringLiteral("Attention, les motifs et couleurs que vous allez charger ne seront "
                             "pas sauvegardés par Sauver motifs et couleurs. Cette fonction "
                             "sauvegardera seulement les motifs et couleurs utilisés au cours de "
                             "cette session par Enregistrer image + mémoriser motifs et "
                             "couleurs.\n\nDonc, lors de la sauvegarde, il est préférable de "
                             "changer le nom du fichier."));
}

void TForm2::ChargerMotifsCouleurs() {
    PrevenirChargement();
    LireFichierMotifs(dialogues_.OuvrirFichier(
        this, OptionsMotifs(QStringLiteral("Lecture des motifs et des couleurs"), chemins_)));
}

// The file is checked before the notice, so a vanished one only leaves the recent list and is
// reported on the status line.
void TForm2::OuvrirFichierRecent(const QString& chemin) {
    if (!QFileInfo(chemin).isFile()) {
        OublierFichierRecent(chemin);
        EcrireLigneEtat(QStringLiteral("Fichier introuvable, retiré des fichiers récents : ") +
                        QDir::toNativeSeparators(chemin));
        return;
    }
    PrevenirChargement();
    LireFichierMotifs(chemin);
}

void TForm2::LireFichierMotifs(const QString& chemin) {
    if (!chemin.isEmpty()) {
        QString texte;
        const ResultatDe<LectureMotifs> lecture = atelier_.ChargerMotifsCouleurs(chemin, texte);
        // A file that could not be read leaves the viewer as it was; one that was read shows.
        if (lecture || lecture.echec().message == messageFichierVide) {
            Q_EMIT texteMotifsLu(texte);
            etiquettePositionMotif_->setText(TexteNomFichierMotifs(chemin));
            Q_EMIT visionneuseDemandee();
        }
        if (lecture) {
            RetenirFichierRecent(chemin);
            EcrireLigneEtat(QStringLiteral("Motifs et couleurs chargés : ") +
                            QDir::toNativeSeparators(chemin));
        }
        SignalerLecture(lecture);
    }
    RappelerChoix1();
}

void TForm2::SauverMotifsCouleurs() {
    // The dialog opens in the Parameters folder, which a first run may not have yet (made 0700).
    (void)CreerDossierPrive(chemins_.dossierParametres);
    const std::optional<QString> complet = DemanderFichierMotifsAEcrire(
        this, dialogues_,
        OptionsMotifs(QStringLiteral("Sauvegarde des motifs et des couleurs"), chemins_));
    if (!complet)
        return;
    Q_EMIT ecritureCommencee(*complet);
    // A pattern file kept in Parameters is one of the pupils' data files: 0600, no link.
    const Resultat r = ::SauverMotifsCouleurs(atelier_.memoire(), *complet,
                                              EstDansDossier(*complet, chemins_.dossierParametres));
    if (!r.ok) {
        dialogues_.Erreur(this, r.message);
        return;
    }
    RetenirFichierRecent(*complet);
    EcrireLigneEtat(QStringLiteral("Motifs et couleurs enregistrés : ") +
                    QDir::toNativeSeparators(*complet));
}

void TForm2::ChargerFichierParDefaut() {
    QString texte;
    const ResultatDe<LectureMotifs> lecture =
        atelier_.ChargerFichierParDefaut(chemins_.fichierMotifsDefaut, texte);
    Q_EMIT texteMotifsLu(texte);
    SignalerLecture(lecture);
}

void TForm2::SignalerLecture(const ResultatDe<LectureMotifs>& lecture) {
    if (!lecture)
        dialogues_.Avertissement(this, lecture.echec().message);
    else if (!lecture->remarque.isEmpty()) // read, but lines were left out
        dialogues_.Information(this, lecture->remarque);
}
