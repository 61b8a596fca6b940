#include "app/fenetres.h"

#include "app/contexte.h"
#include "core/journal/seance.h"
#include "picture/liaisons_images.h"

Fenetres::Fenetres(Contexte& contexte)
    : parametres(std::make_unique<TFParametres>(contexte.eleves, contexte.sprites, contexte.chemins,
                                                contexte.dialogues, &contexte.journal))
    , ecran(std::make_unique<TFEcran>(contexte.sprites, contexte.chemins,
                                      parametres->chargeurImages(), nullptr, &contexte.journal))
    , progres(std::make_unique<TFProgres>(contexte.journal, contexte.dialogues))
    , aboutBox2(std::make_unique<TAboutBox2>())
    , form2(std::make_unique<TForm2>(contexte.atelier, contexte.dialogues, contexte.chemins))
    , form1(std::make_unique<TForm1>(contexte.atelier, contexte.dialogues, *form2))
    , form3(std::make_unique<TForm3>(contexte.atelier, contexte.dialogues, *form2))
    , aboutBox(std::make_unique<TAboutBox>())
    , form5(std::make_unique<TForm5>())
    , form6(std::make_unique<TForm6>())
    , form8(std::make_unique<TForm8>()) {
    // Hand-overs of the animation side.
    TFParametres* p = parametres.get();
    TFEcran* e = ecran.get();
    QObject::connect(p, &TFParametres::animationDemandee, e, &TFEcran::Demarrer);
    QObject::connect(p, &TFParametres::progresDemande, progres.get(), &TFProgres::Montrer);
    QObject::connect(p, &TFParametres::seancesChangees, progres.get(), &TFProgres::Suivre);
    // The session on screen ends with the program, before the end of the run closes the screen.
    QObject::connect(p, &TFParametres::sessionFermee, e,
                     [e] { e->TerminerSeance(FinSeance::fermeture); });
    QObject::connect(e, &TFEcran::modeDeplacementAffiche, p,
                     &TFParametres::AfficherModeDeplacement);
    QObject::connect(e, &TFEcran::parametresDemandes, p, [p] {
        p->raise();
        p->activateWindow();
    });
    QObject::connect(p, &TFParametres::aProposDemande, aboutBox2.get(), &QDialog::exec);
    QObject::connect(p, &TFParametres::aideDemandee, form8.get(), &QDialog::exec);
    // Picture making starts and ends at the colour chooser.
    TForm1* choix = form1.get();
    QObject::connect(p, &TFParametres::realisationImagesDemandee, choix, &TForm1::Montrer);
    QObject::connect(choix, &TForm1::retourAnimationDemande, p, [p] {
        p->show();
        p->raise();
        p->activateWindow();
    });

    RelierFenetresImages(*form2, *form3, *form5, *aboutBox, *form6);
    // The screen's calibration offers the pupils of the list, read only.
    form3->UtiliserEleves(contexte.eleves);
    RelierChoixCouleurs(*form1, *form2);
}

Fenetres::~Fenetres() = default;
