#include "app/application_vistrelle.h"

#include "app/dossier_demarrage.h"
#include "core/reglages/cle_animation.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Qt's French translations (qtbase_fr, Debian qt6-translations-l10n) from Qt's folder of
// translations, installed for the whole run; null when they are missing, and Qt's own texts
// then stay in English.
std::unique_ptr<QTranslator> InstallerTraductionQt() {
    auto traduction = std::make_unique<QTranslator>();
    if (!traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(traduction.get());
    return traduction;
}
} // namespace

ApplicationVistrelle::ApplicationVistrelle(const QString& cheminProgramme, Dialogues& dialogues)
    : traductionQt_(InstallerTraductionQt())
    , formatNombres_(std::make_unique<FormatNombres>())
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
