// The changes of the pupil list, each one put on the main window's undo stack: an addition, a
// renaming, a removal (with the sessions the log may lose with it).
#include "animation/fenetre_principale.h"

#include "controls/dialogues.h"
#include "core/commun/chemins.h"
#include "core/journal/journal_seances.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace {
// A change the window has already made when it is pushed: the stack's first redo, which
// QUndoStack::push calls at once, does nothing.
class ChangementFait final : public QUndoCommand {
public:
    ChangementFait(const QString& texte, std::function<void()> annuler,
                   std::function<void()> refaire)
        : QUndoCommand(texte)
        , annuler_(std::move(annuler))
        , refaire_(std::move(refaire)) {}

    void undo() override { annuler_(); }
    void redo() override {
        if (dejaFait_) {
            dejaFait_ = false;
            return;
        }
        refaire_();
    }

private:
    std::function<void()> annuler_;
    std::function<void()> refaire_;
    bool dejaFait_ = true;
};

TEleve& Entree(ListeEleves& eleves, int index) {
    return eleves.tableEleves.at(static_cast<size_t>(index));
}
} // namespace

void TFParametres::Empiler(const QString& texte, std::function<void()> annuler,
                           std::function<void()> refaire) {
    annulations_->push(new ChangementFait(texte, std::move(annuler), std::move(refaire)));
}

void TFParametres::MontrerListe(int index) {
    RemplirListeEleves();
    {
        const QSignalBlocker bloque(boiteEleves_);
        boiteEleves_->setCurrentIndex(index - 1);
    }
    AfficherEleve();
}

void TFParametres::MontrerEleve(int index) {
    if (eleveCourant_ == index && PositionBoite() + 1 == index)
        return;
    GarderChoix();
    {
        const QSignalBlocker bloque(boiteEleves_);
        boiteEleves_->setCurrentIndex(index - 1);
    }
    AfficherEleve();
}

void TFParametres::Ajouter() {
    // The selection moves to the new pupil (or, refused, shows the same one again).
    GarderChoix();
    const int precedent = PositionBoite() + 1;
    const Resultat r = AjouterEleve(eleves_, nom_->text());
    if (!r.ok) {
        dialogues_.Information(this, r.message);
        AfficherEleve();
        return;
    }
    const int index = r.index;
    // A new pupil starts with the installation's pictures that are there, which the window
    // showed before any pupil: empty slots would give a grey screen with grey squares on it.
    TEleve& nouveau = Entree(eleves_, index);
    QString* champs[4] = {&nouveau.imageFond, &nouveau.imageArrierePlan, &nouveau.imagePlanMoyen,
                          &nouveau.imageAvantPlan};
    for (size_t s = 0; s < 4; ++s)
        if (QFileInfo::exists(chemins_.Resoudre(imagesParDefaut[s])))
            *champs[s] = imagesParDefaut[s];
    MontrerListe(index);
    // What the new pupil holds when the addition is undone, for a redo to give it back.
    auto garde = std::make_shared<TEleve>(Entree(eleves_, index));
    // The entry shown before the addition: entries from `index` on moved down by one.
    const int retour = precedent;
    Empiler(
        QStringLiteral("l'ajout de « %1 »").arg(garde->nom),
        [this, index, garde, retour] {
            GarderChoix();
            *garde = Entree(eleves_, index);
            if (RetirerEleve(eleves_, index).ok)
                MontrerListe(retour);
        },
        [this, index, garde] {
            GarderChoix();
            if (RemettreEleve(eleves_, index, *garde).ok)
                MontrerListe(index);
        });
}

void TFParametres::SuivreRenommage(const QString& ancien, const QString& nouveau) {
    if (journal_ == nullptr)
        return;
    journal_->RenommerEleve(ancien, nouveau);
    Q_EMIT seancesChangees(ancien, nouveau);
}

void TFParametres::Renommer() {
    eleveCourant_ = PositionBoite() + 1;
    const int indexAvant = eleveCourant_;
    const QString ancien = Entree(eleves_, indexAvant).nom;
    const Resultat r = RenommerEleve(eleves_, indexAvant, nom_->text());
    if (!r.ok) {
        if (!r.message.isEmpty())
            dialogues_.Information(this, r.message);
        return;
    }
    // The sessions follow the pupil under the new name.
    const QString nouveau = Entree(eleves_, r.index).nom;
    SuivreRenommage(ancien, nouveau);
    RemplirListeEleves();
    eleveCourant_ = r.index;
    {
        const QSignalBlocker bloque(boiteEleves_);
        boiteEleves_->setCurrentIndex(eleveCourant_ - 1);
    }
    // The name as kept, without the blanks typed around it.
    nom_->setText(nouveau);
    TitrerPanneauAcces();

    // Undone and redone, the renamed pupil is shown, as after a change of pupil.
    const auto renommer = [this](int index, const QString& de, const QString& vers) {
        GarderChoix();
        const Resultat r = RenommerEleve(eleves_, index, vers);
        if (!r.ok)
            return;
        SuivreRenommage(de, vers);
        MontrerListe(r.index);
    };
    const int indexApres = r.index;
    Empiler(
        QStringLiteral("le changement de nom de « %1 »").arg(ancien),
        [renommer, indexApres, ancien, nouveau] { renommer(indexApres, nouveau, ancien); },
        [renommer, indexAvant, ancien, nouveau] { renommer(indexAvant, ancien, nouveau); });
}

void TFParametres::Retirer() {
    eleveCourant_ = PositionBoite() + 1;
    if (eleveCourant_ == 0)
        return;
    const int index = eleveCourant_;
    const QString nom = Entree(eleves_, index).nom;
    // Enter answers No: a removal is never one key away.
    if (!dialogues_.Question(
            this, QStringLiteral("Retirer l'élève « %1 » de la liste des élèves ?").arg(nom),
            Dialogues::ReponseParDefaut::Non))
        return;
    nom_->setText(nom);
    // What goes, as it stands in the list (the choices on screen and not yet kept go with it),
    // and the sessions that leave the log with it, if any: an undo puts both back.
    auto eleve = std::make_shared<TEleve>(Entree(eleves_, index));
    auto seances = std::make_shared<std::vector<Seance>>(RetirerSeancesSiDemande(nom));
    const bool avecSeances = !seances->empty();
    // Only the selected entry goes, even when another pupil bears the same name.
    if (!RetirerEleve(eleves_, index).ok) {
        AfficherEleve();
        return;
    }
    MontrerListe(eleves_.nombre() > 0 ? 1 : 0);
    Empiler(
        QStringLiteral("le retrait de « %1 »").arg(nom),
        [this, index, eleve, seances] {
            GarderChoix();
            if (!RemettreEleve(eleves_, index, *eleve).ok)
                return;
            RemettreSeances(eleve->nom, *seances);
            MontrerListe(index);
        },
        [this, index, eleve, seances, avecSeances] {
            GarderChoix();
            // The pupil as the undo left them and the user may have changed them since.
            *eleve = Entree(eleves_, index);
            if (avecSeances && journal_ != nullptr) {
                *seances = journal_->Seances(eleve->nom);
                // Kept in the log, they are not put back by the next undo.
                if (!journal_->RetirerSeances(eleve->nom))
                    seances->clear();
                Q_EMIT seancesChangees(eleve->nom, eleve->nom);
            }
            if (RetirerEleve(eleves_, index).ok)
                MontrerListe(eleves_.nombre() > 0 ? 1 : 0);
        });
}

std::vector<Seance> TFParametres::RetirerSeancesSiDemande(const QString& nom) {
    if (journal_ == nullptr)
        return {};
    // Sessions are tied to the name: a pupil of the same name (a hand-edited list) keeps them.
    const auto homonymes = std::count_if(eleves_.tableEleves.begin() + 1, eleves_.tableEleves.end(),
                                         [&nom](const TEleve& e) { return e.nom == nom; });
    if (homonymes > 1)
        return {};
    const int nombre = journal_->NombreSeances(nom);
    if (nombre == 0)
        return {};
    // Enter keeps the sessions: records are never lost by one key.
    if (!dialogues_.Question(this,
                             QStringLiteral("Retirer aussi du journal les %1 séance(s) "
                                            "enregistrée(s) de « %2 » ?")
                                 .arg(nombre)
                                 .arg(nom),
                             Dialogues::ReponseParDefaut::Non))
        return {};
    std::vector<Seance> retirees = journal_->Seances(nom);
    // Sessions the log kept (a file held by another program) are not put back by an undo.
    if (!journal_->RetirerSeances(nom))
        return {};
    Q_EMIT seancesChangees(nom, nom);
    return retirees;
}

void TFParametres::RemettreSeances(const QString& nom, const std::vector<Seance>& seances) {
    if (journal_ == nullptr || seances.empty())
        return;
    for (const Seance& s : seances)
        journal_->AjouterSeance(s);
    Q_EMIT seancesChangees(nom, nom);
}
