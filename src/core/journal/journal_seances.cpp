/*
 * Keeps the screen's view of the session log on the calling thread and sends the file work to an
 * EcrivainJournal run by a FileTravail. Screen calls copy their values into a task and return;
 * reads, renames and removals go through Attendre, so they come after the writes queued before
 * them. The open session is known here by cleOuverte_, the key handed to the writer with each of
 * its updates. Ouvrir must succeed before the other calls have an effect, and Fermer ends the
 * thread before the writer is freed.
 */
#include "core/journal/journal_seances.h"

#include "core/commun/chemins.h"
#include "core/journal/ecrivain_journal.h"
#include "core/journal/file_travail.h"

#include <QMetaObject>
#include <QtDebug>

#include <iterator>
#include <utility>

QString FichierJournal(const Chemins& chemins) {
    return chemins.dossierParametres + QStringLiteral("/journal.sqlite");
}

QString LettreMode(int mode) {
    switch (mode) {
    case 0:
        return QStringLiteral("C");
    case 1:
        return QStringLiteral("B");
    case 2:
        return QStringLiteral("S");
    default:
        return {};
    }
}

namespace {
// In the order of ModeAcces: the key of the log.
const char* const clesModesAcces[] = {"clavier-souris", "un-contacteur", "deux-contacteurs",
                                      "defilement", "regard"};
} // namespace

// The enum value is the index into clesModesAcces, so a new ModeAcces needs its key at the same
// position. A value outside the table gives an empty key.
QString CleModeAcces(ModeAcces mode) {
    const int i = static_cast<int>(mode);
    if (i < 0 || i >= static_cast<int>(std::size(clesModesAcces)))
        return {};
    return QString::fromLatin1(clesModesAcces[i]);
}

// Searches the same table from key to mode: "un-contacteur" stands at index 1, so the name of
// ModeAcces 1 is returned. An unknown key gives an empty text.
QString ModeAccesEnMots(const QString& cle) {
    for (int i = 0; i < static_cast<int>(std::size(clesModesAcces)); ++i)
        if (cle == QLatin1String(clesModesAcces[i]))
            return NomModeAcces(static_cast<ModeAcces>(i));
    return {};
}

QString TexteReglagesAcces(const ReglagesAcces& r) {
    return QStringLiteral("pas=%1;intervalle_ms=%2;antirebond_ms=%3;maintien_ms=%4;"
                          "fixation_ms=%5;rayon_px=%6;verrouille=%7")
        .arg(r.pas)
        .arg(r.intervalleMs)
        .arg(r.antirebondMs)
        .arg(r.maintienMs)
        .arg(r.fixationMs)
        .arg(r.rayonPx)
        .arg(r.ecranVerrouille ? 1 : 0);
}

JournalSeances::JournalSeances(const Horloge& horloge)
    : horloge_(horloge) {}

JournalSeances::~JournalSeances() {
    Fermer();
}

void JournalSeances::Fermer() {
    enService_.store(false);
    cleOuverte_ = 0;
    if (!file_)
        return;
    int restantes = 0;
    // Tasks carry the raw pointer, since ecrivain_ belongs to the GUI thread; it stays valid
    // because the thread is joined before the writer is freed.
    EcrivainJournal* ecrivain = ecrivain_.get();
    // Taking `restantes` by reference is sound only because Arreter joins the thread before this
    // function returns. The batch's closing Ecrire still runs after this task, on a writer already
    // closed.
    file_->Poster([ecrivain, &restantes] { restantes = ecrivain->Fermer(); });
    // The thread has ended when Arreter returns: what it wrote in `restantes` is seen here.
    file_->Arreter();
    // The queue goes first: its tasks and its end-of-batch call use the writer.
    file_.reset();
    ecrivain_.reset();
    if (restantes > 0)
        qWarning().noquote() << QStringLiteral("Le journal des séances %1 n'a pas pu recevoir "
                                               "%2 séance(s) : elles sont perdues.")
                                    .arg(chemin_)
                                    .arg(restantes);
}

QString JournalSeances::Ouvrir(const QString& chemin) {
    Fermer();
    chemin_ = chemin;
    ecrivain_ = std::make_unique<EcrivainJournal>([this](const QString& message, bool horsService) {
        SignalerDepuisLeFil(message, horsService);
    });
    EcrivainJournal* ecrivain = ecrivain_.get();
    file_ = std::make_unique<FileTravail>([ecrivain] { ecrivain->Ecrire(); });
    // Copied here so that the log's thread never reads a member the GUI thread may change.
    const int delai = delaiOccupeMs_;
    // The state is read in the same task as the opening, on the writer's own thread, and comes
    // back with the message.
    const auto [message, ouvert] =
        file_->Attendre<std::pair<QString, bool>>([ecrivain, chemin, delai] {
            QString texte = ecrivain->Ouvrir(chemin, delai);
            return std::make_pair(std::move(texte), ecrivain->enService());
        });
    // A refused opening leaves no thread and no writer behind; chemin_ keeps the path that was
    // tried.
    if (!ouvert)
        Fermer();
    enService_.store(ouvert);
    return message;
}

void JournalSeances::SignalerDepuisLeFil(const QString& message, bool horsService) {
    // Queued: the handler shows a dialog, which belongs to the GUI thread. Posted before the
    // log is seen out of service, so that whoever sees it so finds the message on its way.
    QMetaObject::invokeMethod(
        &relais_,
        [this, message] {
            if (signaler_)
                signaler_(message);
        },
        Qt::QueuedConnection);
    if (horsService)
        enService_.store(false);
}

qint64 JournalSeances::AjouterSeance(const Seance& seance) {
    if (!file_ || !enService())
        return 0;
    EcrivainJournal* ecrivain = ecrivain_.get();
    return file_->Attendre<qint64>([ecrivain, seance] { return ecrivain->Ajouter(seance); });
}

void JournalSeances::CommencerSeance(const QString& eleve, const QString& fond,
                                     const std::array<QString, 3>& images, int mode,
                                     const ReglagesAcces& acces) {
    // Must come before cleOuverte_ and debutOuvert_ are overwritten below: the closing takes its
    // key and duration from them.
    if (seanceOuverte())
        CloreSansCompteurs(FinSeance::relance);
    if (!file_ || !enService())
        return;
    Seance s;
    s.eleve = eleve;
    s.debut = horloge_.Maintenant();
    s.fond = fond;
    s.images = images;
    s.mode = LettreMode(mode);
    // Bounded once, so that the mode key and the settings text of the row describe the same
    // values.
    const ReglagesAcces enVigueur = acces.Bornees();
    s.modeAcces = CleModeAcces(enVigueur.mode);
    s.reglagesAcces = TexteReglagesAcces(enVigueur);
    debutOuvert_ = horloge_.Millisecondes();
    // Keys only grow while this object lives, even across a reopening, so an update of an ended
    // session cannot reach a later one.
    cleOuverte_ = ++derniereCle_;
    eleveOuvert_ = eleve;
    EcrivainJournal* ecrivain = ecrivain_.get();
    file_->Poster([ecrivain, cle = cleOuverte_, s] { ecrivain->Commencer(cle, s); });
}

void JournalSeances::EnregistrerSeance(const CompteursSeance& compteurs, int mode) {
    TerminerSeance(compteurs, mode, QString());
}

// Both the periodic save and the end pass here; an empty `fin` means the session goes on.
void JournalSeances::TerminerSeance(const CompteursSeance& compteurs, int mode,
                                    const QString& fin) {
    if (!seanceOuverte())
        return;
    const qint64 cle = cleOuverte_;
    const qint64 duree = horloge_.Millisecondes() - debutOuvert_;
    // The first move is an instant of the same monotonic clock, negative when there was none. With
    // a start at 10000, a first move at 12500 and the present at 70000, the delay is 2500 ms and
    // the duration 60000 ms.
    std::optional<qint64> delai;
    if (compteurs.instantPremierDeplacement >= 0)
        delai = compteurs.instantPremierDeplacement - debutOuvert_;
    if (!fin.isEmpty())
        cleOuverte_ = 0;
    EcrivainJournal* ecrivain = ecrivain_.get();
    file_->Poster([ecrivain, cle, duree, lettre = LettreMode(mode), compteurs, delai, fin] {
        ecrivain->MettreAJour(cle, duree, lettre, compteurs, delai, fin);
    });
}

// The caller has checked seanceOuverte(); neither the key nor the queue is tested here.
void JournalSeances::CloreSansCompteurs(const QString& fin) {
    const qint64 cle = cleOuverte_;
    const qint64 duree = horloge_.Millisecondes() - debutOuvert_;
    cleOuverte_ = 0;
    EcrivainJournal* ecrivain = ecrivain_.get();
    file_->Poster([ecrivain, cle, duree, fin] { ecrivain->Clore(cle, duree, fin); });
}

bool JournalSeances::AttendreEcritures() {
    if (!file_ || !enService())
        return false;
    EcrivainJournal* ecrivain = ecrivain_.get();
    // Writes inside the task itself: Attendre returns as soon as the task has run, before the
    // end-of-batch Ecrire.
    return file_->Attendre<bool>([ecrivain] { return ecrivain->Ecrire(); });
}

std::vector<Seance> JournalSeances::Seances(const QString& eleve) {
    if (!file_ || !enService())
        return {};
    EcrivainJournal* ecrivain = ecrivain_.get();
    return file_->Attendre<std::vector<Seance>>(
        [ecrivain, eleve] { return ecrivain->Seances(eleve); });
}

int JournalSeances::NombreSeances(const QString& eleve) {
    if (!file_ || !enService())
        return 0;
    EcrivainJournal* ecrivain = ecrivain_.get();
    return file_->Attendre<int>([ecrivain, eleve] { return ecrivain->NombreSeances(eleve); });
}

bool JournalSeances::RenommerEleve(const QString& ancien, const QString& nouveau) {
    // Nothing to change, so this succeeds even when the log is out of service.
    if (ancien == nouveau)
        return true;
    if (!file_ || !enService())
        return false;
    EcrivainJournal* ecrivain = ecrivain_.get();
    const bool ok = file_->Attendre<bool>(
        [ecrivain, ancien, nouveau] { return ecrivain->Renommer(ancien, nouveau); });
    // The screen's copy follows only a rename the writer accepted, so both sides keep the same
    // name for the open session.
    if (ok && eleveOuvert_ == ancien)
        eleveOuvert_ = nouveau;
    return ok;
}

bool JournalSeances::RetirerSeances(const QString& eleve) {
    if (!file_ || !enService())
        return false;
    EcrivainJournal* ecrivain = ecrivain_.get();
    const bool ok = file_->Attendre<bool>([ecrivain, eleve] { return ecrivain->Retirer(eleve); });
    // The open session's row went with the others: without its key, later saves and the end of
    // that session queue nothing.
    if (ok && eleveOuvert_ == eleve)
        cleOuverte_ = 0;
    return ok;
}
