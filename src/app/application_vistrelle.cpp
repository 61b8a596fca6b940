#include "application_vistrelle.h"

#include "cle_animation.h"

#include <QApplication>

ApplicationVistrelle::ApplicationVistrelle(const QString& cheminProgramme, Dialogues& dialogues)
    : formatNombres_(std::make_unique<FormatNombres>())
    , contexte_{TitreApplication(cheminProgramme), CalculerChemins(cheminProgramme),
                DescriptionDessin{}, dialogues, ListeEleves{}, TableSprites{}}
{
    fenetres_ = std::make_unique<Fenetres>(contexte_);
    QObject::connect(fenetres_->parametres.get(), &TFParametres::sessionFermee, qApp,
                     &QCoreApplication::quit, Qt::QueuedConnection);
}

ApplicationVistrelle::~ApplicationVistrelle()
{
    Terminer();
    fenetres_.reset();
}

int ApplicationVistrelle::Executer()
{
    fenetres_->parametres->show();
    const int code = QApplication::exec();
    Terminer();
    return code;
}

void ApplicationVistrelle::Terminer()
{
    if (termine_)
        return;
    termine_ = true;
    formatNombres_.reset();
    CreerCleAnimation(contexte_.titreApplication);
}
