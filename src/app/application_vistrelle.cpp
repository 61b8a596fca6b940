#include "app/application_vistrelle.h"

#include "app/dossier_demarrage.h"
#include "app/verrou_donnees.h"
#include "controls/dialogues.h"
#include "core/commun/fichier_atomique.h"
#include "core/reglages/cle_animation.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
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

// The folder holding Parameters (and Pictures, unless the shipped ones stand in for them).
QString DossierDonnees(const Chemins& chemins) {
    return QFileInfo(chemins.dossierParametres).path();
}

// The folders the program writes its files into by itself: the pupil list and pattern files,
// the pictures, and the folder of saved pictures.
void RetirerTemporairesDesDossiers(Contexte& contexte) {
    QStringList dossiers;
    for (const QString& dossier :
         {contexte.chemins.dossierParametres, contexte.chemins.dossierImages,
          contexte.atelier.reglages().CheminDesFichiers}) {
        const QString propre = QDir::cleanPath(dossier);
        if (!dossier.isEmpty() && !dossiers.contains(propre))
            dossiers << propre;
    }
    for (const QString& dossier : dossiers)
        (void)RetirerTemporairesAbandonnes(dossier);
}
} // namespace

ApplicationVistrelle::ApplicationVistrelle(const QString& cheminProgramme, Dialogues& dialogues)
    : traductionQt_(InstallerTraductionQt())
    , formatNombres_(std::make_unique<FormatNombres>())
    , contexte_{TitreApplication(cheminProgramme),
                PreparerChemins(cheminProgramme, TitreApplication(cheminProgramme), dialogues,
                                &livreSeul_),
                dialogues} {
    VerrouDonnees verrou = VerrouillerDossierDonnees(DossierDonnees(contexte_.chemins));
    if (!verrou.refus.isEmpty()) {
        dialogues.Avertissement(nullptr, verrou.refus);
        refusee_ = true;
        termine_ = true; // nothing of this run is written at its end
        return;
    }
    verrou_ = std::move(verrou.fichier);
    {
        const MagasinReglagesQt magasin;
        ChargerReglages(magasin, contexte_.atelier.reglages(), contexte_.atelier.description());
    }
    // Only once the folder is this run's: another run's temporary files are its own business.
    RetirerTemporairesDesDossiers(contexte_);
    OuvrirJournal();
    contexte_.atelier.InitialiserMemoire();
    fenetres_ = std::make_unique<Fenetres>(contexte_);
    QObject::connect(fenetres_->parametres.get(), &TFParametres::sessionFermee, qApp,
                     &QCoreApplication::quit, Qt::QueuedConnection);
}

void ApplicationVistrelle::OuvrirJournal() {
    // On the shipped folder nothing of the run is kept, as the start-up warning said: no log
    // is created there, and nothing more is said.
    if (livreSeul_)
        return;
    Dialogues& dialogues = contexte_.dialogues;
    // One message at most per run: the log goes out of service after its first failure.
    contexte_.journal.SurErreur(
        [&dialogues](const QString& message) { dialogues.Avertissement(nullptr, message); });
    // A data folder without its Parameters folder (a copy made by hand) gets one: the log and
    // the pupil list are written there.
    QDir().mkpath(contexte_.chemins.dossierParametres);
    const QString message = contexte_.journal.Ouvrir(FichierJournal(contexte_.chemins));
    if (!message.isEmpty())
        dialogues.Avertissement(nullptr, message);
}

ApplicationVistrelle::~ApplicationVistrelle() {
    Terminer();
    fenetres_.reset();
}

int ApplicationVistrelle::Executer() {
    if (refusee_)
        return 1;
    fenetres_->parametres->show();
    const int code = QApplication::exec();
    Terminer();
    return code;
}

void ApplicationVistrelle::Terminer() {
    if (termine_)
        return;
    termine_ = true;
    // The session on screen ends with the program; the log is closed before anything else
    // can fail.
    if (fenetres_)
        fenetres_->ecran->TerminerSeance(FinSeance::fermeture);
    contexte_.journal.Fermer();
    {
        MagasinReglagesQt magasin;
        EnregistrerReglages(magasin, contexte_.atelier.reglages(), contexte_.atelier.description());
    }
    formatNombres_.reset();
    CreerCleAnimation(contexte_.titreApplication);
}
