#include "app/application_vistrelle.h"

#include "app/dossier_demarrage.h"
#include "core/reglages/cle_animation.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"

#include <QApplication>

ApplicationVistrelle::ApplicationVistrelle(const QString& cheminProgramme, Dialogues& dialogues)
    : formatNombres_(std::make_unique<FormatNombres>())
    , contexte_{TitreApplication(cheminProgramme),
                PreparerChemins(cheminProgramme, TitreApplication(cheminProgramme), dialogues),
                dialogues} {
    {
        const MagasinReglagesQt magasin;
        ChargerReglages(magasin, contexte_.atelier.reglages(), contexte_.atelier.description());
    }
    contexte_.atelier.InitialiserMemoire();
    fenetres_ = std::make_unique<Fenetres>(contexte_);
    QObject::connect(fenetres_->parametres.get(), &TFParametres::sessionFermee, qApp,
                     &QCoreApplication::quit, Qt::QueuedConnection);
}

ApplicationVistrelle::~ApplicationVistrelle() {
    Terminer();
    fenetres_.reset();
}

int ApplicationVistrelle::Executer() {
    fenetres_->parametres->show();
    const int code = QApplication::exec();
    Terminer();
    return code;
}

void ApplicationVistrelle::Terminer() {
    if (termine_)
        return;
    termine_ = true;
    {
        MagasinReglagesQt magasin;
        EnregistrerReglages(magasin, contexte_.atelier.reglages(), contexte_.atelier.description());
    }
    formatNombres_.reset();
    CreerCleAnimation(contexte_.titreApplication);
}
