#include "app/application_vistrelle.h"

#include "app/dossier_demarrage.h"
#include "app/verrou_donnees.h"
#include "controls/dialogues.h"
#include "core/commun/fichier_atomique.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>

#include <utility>

#if defined(Q_OS_UNIX)
#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
#if defined(Q_OS_UNIX)
// The one state a signal handler can reach: the socket it writes to, -1 when none listens.
std::atomic<int> ecritureSignalFin{-1};

void SurSignalFin(int) {
    const int fd = ecritureSignalFin.load();
    const char octet = 1;
    if (fd >= 0) [[maybe_unused]]
        const ssize_t ecrits = ::write(fd, &octet, 1);
}
#endif

// The folder holding Parameters (and Pictures, unless the shipped ones stand in for them).
QString DossierDonnees(const Chemins& chemins) {
    return QFileInfo(chemins.dossierParametres).path();
}

// The folders the program writes its files into by itself: the pupil list and pattern files,
// the pictures, and the folder of saved pictures; and those where the user had files written
// (exports, pattern files, PDF pages).
void RetirerTemporairesDesDossiers(Contexte& contexte) {
    QStringList dossiers;
    for (const QString& dossier :
         QStringList{contexte.chemins.dossierParametres, contexte.chemins.dossierImages,
                     contexte.atelier.reglages().CheminDesFichiers} +
             contexte.dossiersEcrits.Dossiers()) {
        const QString propre = QDir::cleanPath(dossier);
        if (!dossier.isEmpty() && !dossiers.contains(propre))
            dossiers << propre;
    }
    for (const QString& dossier : dossiers)
        (void)RetirerTemporairesAbandonnes(dossier);
}
} // namespace

ApplicationVistrelle::ApplicationVistrelle(const QString& cheminProgramme, Dialogues& dialogues,
                                           std::unique_ptr<MagasinReglages> magasin)
    : traductionsQt_(std::make_unique<TraductionsQt>())
    , formatNombres_(std::make_unique<FormatNombres>())
    , contexte_{TitreApplication(cheminProgramme),
                PreparerChemins(cheminProgramme, TitreApplication(cheminProgramme), dialogues,
                                &livreSeul_),
                dialogues, std::move(magasin)} {
    VerrouDonnees verrou = VerrouillerDossierDonnees(DossierDonnees(contexte_.chemins));
    // On the shipped folder, read only, the run writes nothing: it needs no lock there.
    const QString refus =
        !verrou.refus.isEmpty() ? verrou.refus : (livreSeul_ ? QString() : verrou.impossible);
    if (!refus.isEmpty()) {
        dialogues.Avertissement(nullptr, refus);
        refusee_ = true;
        termine_ = true; // nothing of this run is written at its end
        return;
    }
    verrou_ = std::move(verrou.fichier);
    ChargerReglages(*contexte_.magasin, contexte_.atelier.reglages(),
                    contexte_.atelier.description());
    // Only once the folder is this run's: another run's temporary files are its own business.
    RetirerTemporairesDesDossiers(contexte_);
    OuvrirJournal();
    contexte_.atelier.InitialiserMemoire();
    fenetres_ = std::make_unique<Fenetres>(contexte_);
    // Queued: the box comes once the screen has gone and the main window is in front.
    fenetres_->ecran.Relier([this](TFEcran& ecran) {
        QObject::connect(
            &ecran, &TFEcran::fenetrePrincipaleDemandee, qApp, [this] { MontrerMessagesJournal(); },
            Qt::QueuedConnection);
    });
    EcouterSignalFin();
    QObject::connect(fenetres_->principale.get(), &TFParametres::sessionFermee, qApp,
                     &QCoreApplication::quit, Qt::QueuedConnection);
}

void ApplicationVistrelle::OuvrirJournal() {
    // On the shipped folder nothing of the run is kept, as the start-up warning said: no log
    // is created there, and nothing more is said.
    if (livreSeul_)
        return;
    Dialogues& dialogues = contexte_.dialogues;
    // One message at most per run for a log out of service; one per action of the adult that
    // a held file stopped.
    contexte_.journal.SurErreur([this](const QString& message) { AvertirDuJournal(message); });
    // A data folder without its Parameters folder (a copy made by hand) gets one, 0700: the log
    // and the pupil list are written there.
    (void)CreerDossierPrive(contexte_.chemins.dossierParametres);
    const QString message = contexte_.journal.Ouvrir(FichierJournal(contexte_.chemins));
    if (!message.isEmpty())
        dialogues.Avertissement(nullptr, message);
}

void ApplicationVistrelle::AvertirDuJournal(const QString& message) {
    // A box behind the locked screen would wait unseen for a key the screen swallows.
    // A screen not yet made is not up.
    const TFEcran* ecran = fenetres_ ? fenetres_->ecran.SiConstruite() : nullptr;
    if (ecran != nullptr && ecran->verrouille()) {
        messagesJournal_ << message;
        return;
    }
    contexte_.dialogues.Avertissement(nullptr, message);
}

void ApplicationVistrelle::MontrerMessagesJournal() {
    const QStringList messages = std::exchange(messagesJournal_, {});
    for (const QString& message : messages)
        AvertirDuJournal(message);
}

void ApplicationVistrelle::EcouterSignalFin() {
#if defined(Q_OS_UNIX)
    if (ecritureSignalFin.load() >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tubeSignal_) != 0)
        return;
    signalFin_ = std::make_unique<QSocketNotifier>(tubeSignal_[0], QSocketNotifier::Read);
    QObject::connect(signalFin_.get(), &QSocketNotifier::activated, qApp, [this] {
        char octet = 0;
        [[maybe_unused]] const ssize_t lus = ::read(tubeSignal_[0], &octet, 1);
        // exit, not quit: quit asks every window to close first, and the locked pupil screen
        // refuses. The pupil list is written as closing the main window would, without
        // questions: a logout must not lose the pupils added during the run.
        fenetres_->principale->EnregistrerAvantArret();
        if (TFEcran* ecran = fenetres_->ecran.SiConstruite())
            ecran->TerminerSeance(FinSeance::fermeture);
        QCoreApplication::exit(0);
    });
    ecritureSignalFin.store(tubeSignal_[1]);
    struct sigaction action = {};
    action.sa_handler = SurSignalFin;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
#endif
}

void ApplicationVistrelle::CesserEcouteSignalFin() {
#if defined(Q_OS_UNIX)
    if (!signalFin_)
        return;
    ::signal(SIGTERM, SIG_DFL);
    ecritureSignalFin.store(-1);
    signalFin_.reset();
    ::close(tubeSignal_[0]);
    ::close(tubeSignal_[1]);
    tubeSignal_[0] = tubeSignal_[1] = -1;
#endif
}

ApplicationVistrelle::~ApplicationVistrelle() {
    CesserEcouteSignalFin();
    Terminer();
    fenetres_.reset();
}

int ApplicationVistrelle::Executer() {
    if (refusee_)
        return 1;
    fenetres_->principale->show();
    const int code = QApplication::exec();
    Terminer();
    return code;
}

void ApplicationVistrelle::Terminer() {
    if (termine_)
        return;
    termine_ = true;
    // The session on screen ends with the program (a screen never made has none); the log is
    // closed before anything else can fail.
    if (TFEcran* ecran = fenetres_ ? fenetres_->ecran.SiConstruite() : nullptr)
        ecran->TerminerSeance(FinSeance::fermeture);
    contexte_.journal.Fermer();
    EnregistrerReglages(*contexte_.magasin, contexte_.atelier.reglages(),
                        contexte_.atelier.description());
    formatNombres_.reset();
    contexte_.magasin->CreerCleAnimation(contexte_.titreApplication);
}
