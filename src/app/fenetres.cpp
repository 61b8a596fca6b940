#include "app/fenetres.h"

#include "app/contexte.h"
#include "core/journal/seance.h"
#include "picture/liaisons_images.h"

namespace {
// A file the user named is about to be written: its folder is kept first, so that a kill
// during the write leaves nothing the next start does not remove.
template <class T> void RetenirDossierAvantEcriture(T* fenetre, DossiersEcrits& dossiers) {
    QObject::connect(fenetre, &T::ecritureCommencee,
                     [&dossiers](const QString& chemin) { dossiers.RetenirAvantEcriture(chemin); });
}
} // namespace

Fenetres::Fenetres(Contexte& contexte)
    : principale(std::make_unique<TFParametres>(contexte.eleves, contexte.sprites, contexte.chemins,
                                                contexte.chargeur, contexte.dialogues,
                                                *contexte.magasin, &contexte.journal))
    , ecran([this] { ConstruireEcran(); })
    , progres([this] { ConstruireProgres(); })
    , aProposAnimation([this] { aProposAnimation.Installer(std::make_unique<TAboutBox2>()); })
    , dessin([this] { ConstruireImages(); })
    , choixCouleurs([this] { ConstruireImages(); })
    , reglagesImages([this] { ConstruireImages(); })
    , aProposImages([this] { ConstruireImages(); })
    , aideImages([this] { ConstruireImages(); })
    , visionneuseMotifs([this] { ConstruireImages(); })
    , aideAnimation([this] { aideAnimation.Installer(std::make_unique<TForm8>()); })
    , contexte_(contexte) {
    // The picture slots start empty, as the making of the screen's animation leaves them; the
    // main window fills them from then on.
    contexte.sprites = TableSprites{};
    RelierPrincipale();
}

Fenetres::~Fenetres() = default;

void Fenetres::RelierPrincipale() {
    TFParametres* p = principale.get();
    // The screen opens on the pupil's screen chosen in the main window.
    QObject::connect(p, &TFParametres::animationDemandee, p,
                     [this, p](int mode, const QString& eleve, const ReglagesAcces& acces) {
                         ecran->UtiliserEcran(p->TrouverEcranEleve());
                         ecran->Demarrer(mode, eleve, acces);
                     });
    QObject::connect(p, &TFParametres::progresDemande, p,
                     [this](const QString& eleve) { progres->Montrer(eleve); });
    QObject::connect(p, &TFParametres::aProposDemande, p, [this] { aProposAnimation->exec(); });
    QObject::connect(p, &TFParametres::aideDemandee, p, [this] { aideAnimation->exec(); });
    // Picture making starts at the colour chooser.
    QObject::connect(p, &TFParametres::realisationImagesDemandee, p,
                     [this] { choixCouleurs->Montrer(); });
}

void Fenetres::ConstruireEcran() {
    // Making the screen's animation empties the picture slots: those that the main window chose
    // since the start are kept across it.
    const TableSprites choisis = contexte_.sprites;
    ecran.Installer(std::make_unique<TFEcran>(contexte_.sprites, contexte_.chemins,
                                              contexte_.chargeur, nullptr, &contexte_.journal));
    contexte_.sprites = choisis;
    TFParametres* p = principale.get();
    TFEcran* e = ecran.get();
    // A new run: the first showing lays the pictures out in the middle of the screen.
    e->DisposerAuProchainDemarrage();
    // The session on screen ends with the program, before the end of the run closes the screen.
    QObject::connect(p, &TFParametres::sessionFermee, e,
                     [e] { e->TerminerSeance(FinSeance::fermeture); });
    QObject::connect(e, &TFEcran::modeDeplacementAffiche, p,
                     &TFParametres::AfficherModeDeplacement);
    QObject::connect(e, &TFEcran::fenetrePrincipaleDemandee, p, [p] {
        p->raise();
        p->activateWindow();
    });
}

void Fenetres::ConstruireProgres() {
    progres.Installer(std::make_unique<TFProgres>(contexte_.journal, contexte_.dialogues));
    // A window never shown has nothing to read again: it follows the renames from its making.
    QObject::connect(principale.get(), &TFParametres::seancesChangees, progres.get(),
                     &TFProgres::Suivre);
    RetenirDossierAvantEcriture(progres.get(), contexte_.dossiersEcrits);
}

void Fenetres::ConstruireImages() {
    // Every window of the group is handed over before any is wired, so that the wiring finds
    // them all made.
    AtelierImages& atelier = contexte_.atelier;
    Dialogues& dialogues = contexte_.dialogues;
    dessin.Installer(std::make_unique<TForm2>(atelier, dialogues, contexte_.chemins));
    choixCouleurs.Installer(std::make_unique<TForm1>(atelier, dialogues, *dessin));
    reglagesImages.Installer(std::make_unique<TForm3>(atelier, dialogues, *dessin));
    aProposImages.Installer(std::make_unique<TAboutBox>());
    aideImages.Installer(std::make_unique<TForm5>());
    visionneuseMotifs.Installer(std::make_unique<TForm6>());

    // Picture making ends at the colour chooser.
    TFParametres* p = principale.get();
    QObject::connect(choixCouleurs.get(), &TForm1::retourAnimationDemande, p, [p] {
        p->show();
        p->raise();
        p->activateWindow();
    });
    RelierFenetresImages(*dessin, *reglagesImages, *aideImages, *aProposImages, *visionneuseMotifs);
    // The screen's calibration offers the pupils of the list, read only.
    reglagesImages->UtiliserEleves(contexte_.eleves);
    RelierChoixCouleurs(*choixCouleurs, *dessin);
    RetenirDossierAvantEcriture(dessin.get(), contexte_.dossiersEcrits);
    RetenirDossierAvantEcriture(choixCouleurs.get(), contexte_.dossiersEcrits);
}
