#include "app/fenetres.h"

#include "app/contexte.h"
#include "core/journal/seance.h"
#include "picture/liaisons_images.h"

Fenetres::Fenetres(Contexte& contexte)
    : principale(std::make_unique<TFParametres>(contexte.eleves, contexte.sprites, contexte.chemins,
                                                contexte.chargeur, contexte.dialogues,
                                                *contexte.magasin, &contexte.journal))
    , ecran(std::make_unique<TFEcran>(contexte.sprites, contexte.chemins, contexte.chargeur,
                                      nullptr, &contexte.journal))
    , progres(std::make_unique<TFProgres>(contexte.journal, contexte.dialogues))
    , aProposAnimation(std::make_unique<TAboutBox2>())
    , dessin(std::make_unique<TForm2>(contexte.atelier, contexte.dialogues, contexte.chemins))
    , choixCouleurs(std::make_unique<TForm1>(contexte.atelier, contexte.dialogues, *dessin))
    , reglagesImages(std::make_unique<TForm3>(contexte.atelier, contexte.dialogues, *dessin))
    , aProposImages(std::make_unique<TAboutBox>())
    , aideImages(std::make_unique<TForm5>())
    , visionneuseMotifs(std::make_unique<TForm6>())
    , aideAnimation(std::make_unique<TForm8>()) {
    // Hand-overs of the animation side.
    TFParametres* p = principale.get();
    TFEcran* e = ecran.get();
    // A new run: the first showing lays the pictures out in the middle of the screen.
    e->DisposerAuProchainDemarrage();
    // The screen opens on the pupil's screen chosen in the main window.
    QObject::connect(p, &TFParametres::animationDemandee, e,
                     [p, e](int mode, const QString& eleve, const ReglagesAcces& acces) {
                         e->UtiliserEcran(p->TrouverEcranEleve());
                         e->Demarrer(mode, eleve, acces);
                     });
    QObject::connect(p, &TFParametres::progresDemande, progres.get(), &TFProgres::Montrer);
    QObject::connect(p, &TFParametres::seancesChangees, progres.get(), &TFProgres::Suivre);
    // The session on screen ends with the program, before the end of the run closes the screen.
    QObject::connect(p, &TFParametres::sessionFermee, e,
                     [e] { e->TerminerSeance(FinSeance::fermeture); });
    QObject::connect(e, &TFEcran::modeDeplacementAffiche, p,
                     &TFParametres::AfficherModeDeplacement);
    QObject::connect(e, &TFEcran::fenetrePrincipaleDemandee, p, [p] {
        p->raise();
        p->activateWindow();
    });
    QObject::connect(p, &TFParametres::aProposDemande, aProposAnimation.get(), &QDialog::exec);
    QObject::connect(p, &TFParametres::aideDemandee, aideAnimation.get(), &QDialog::exec);
    // Picture making starts and ends at the colour chooser.
    TForm1* choix = choixCouleurs.get();
    QObject::connect(p, &TFParametres::realisationImagesDemandee, choix, &TForm1::Montrer);
    QObject::connect(choix, &TForm1::retourAnimationDemande, p, [p] {
        p->show();
        p->raise();
        p->activateWindow();
    });

    RelierFenetresImages(*dessin, *reglagesImages, *aideImages, *aProposImages, *visionneuseMotifs);
    // The screen's calibration offers the pupils of the list, read only.
    reglagesImages->UtiliserEleves(contexte.eleves);
    RelierChoixCouleurs(*choixCouleurs, *dessin);

    // A file the user named is about to be written: its folder is kept first, so that a kill
    // during the write leaves nothing the next start does not remove.
    DossiersEcrits& dossiers = contexte.dossiersEcrits;
    const auto retenir = [&dossiers](const QString& chemin) {
        dossiers.RetenirAvantEcriture(chemin);
    };
    QObject::connect(progres.get(), &TFProgres::ecritureCommencee, retenir);
    QObject::connect(dessin.get(), &TForm2::ecritureCommencee, retenir);
    QObject::connect(choix, &TForm1::ecritureCommencee, retenir);
}

Fenetres::~Fenetres() = default;
