// The colour chooser's handlers: draws, replay, codes, arrows, swaps, the colour dialog, and the
// hand-over with the drawing window and the main window.
#include "picture/choix_couleurs.h"

#include "controls/dialogues.h"
#include "controls/radio_group.h"
#include "controls/updown.h"
#include "core/atelier/atelier_images.h"
#include "core/dessin/canevas.h"
#include "picture/dialogue_contraste.h"
#include "picture/intentions_dessin.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QUndoCommand>
#include <QUndoStack>

// One colour change of the chooser, undone and redone by putting its states back.
class CommandeCouleurs final : public QUndoCommand {
public:
    CommandeCouleurs(TForm1& choix, const TForm1::EtatCouleurs& avant,
                     const TForm1::EtatCouleurs& apres, const QString& texte, int fusion)
        : QUndoCommand(texte)
        , choix_(choix)
        , avant_(avant)
        , apres_(apres)
        , fusion_(fusion) {}

    int id() const override { return fusion_; }
    // Only commands of the same id come here: the later state is kept; a run of steps that
    // comes back to where it started leaves nothing to undo.
    bool mergeWith(const QUndoCommand* autre) override {
        apres_ = static_cast<const CommandeCouleurs*>(autre)->apres_;
        setObsolete(apres_ == avant_);
        return true;
    }
    void undo() override { choix_.RetablirEtat(avant_); }
    // The change is already made when the command is pushed.
    void redo() override {
        if (faite_) {
            faite_ = false;
            return;
        }
        choix_.RetablirEtat(apres_);
    }

private:
    TForm1& choix_;
    TForm1::EtatCouleurs avant_;
    TForm1::EtatCouleurs apres_;
    int fusion_;
    bool faite_ = true;
};

namespace {
// Merge ids: arrow steps and typed codes of one colour.
int FusionFleches(int k) {
    return 100 + k;
}
int FusionCode(int k) {
    return 200 + k;
}
} // namespace

TForm1::EtatCouleurs TForm1::Etat() const {
    return {{description_.couleur1, description_.couleur2, description_.couleur3}, reglage_};
}

void TForm1::EnregistrerChangement(const QString& texte, int fusion,
                                   const std::function<void()>& changement, int flechesDe) {
    if (enregistrement_) {
        changement();
        return;
    }
    const QScopedValueRollback<bool> enCours(enregistrement_, true);
    EtatCouleurs avant = Etat();
    if (flechesDe != 0) {
        const auto i = static_cast<std::size_t>(flechesDe - 1);
        avant.reglage.positions[i] = positionsDesCouleurs_[i];
    }
    changement();
    Empiler(avant, texte, fusion);
}

void TForm1::Empiler(const EtatCouleurs& avant, const QString& texte, int fusion) {
    const EtatCouleurs apres = Etat();
    positionsDesCouleurs_ = reglage_.positions;
    if (apres == avant)
        return;
    annulations_->push(new CommandeCouleurs(*this, avant, apres, texte, fusion));
}

void TForm1::RetablirEtat(const EtatCouleurs& etat) {
    const QScopedValueRollback<bool> enCours(enregistrement_, true);
    for (int k = 1; k <= 3; ++k)
        atelier_.DefinirCouleur(k, etat.couleurs[static_cast<std::size_t>(k - 1)]);
    reglage_ = etat.reglage;
    EcrirePositions();
    positionsDesCouleurs_ = reglage_.positions;
    AfficherCouleurs();
    AfficherCodesHexa();
}

void TForm1::Montrer() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    showMaximized();
    raise();
    activateWindow();
    PreparerAffichage();
    // The values loaded at start-up fill picture making the first time only: later, what the
    // user chose in an earlier visit stays, and is what the end of the run stores.
    const bool premiere = atelier_.OuvrirCreationImages();
    if (premiere) {
        dessin_.InitialiserFenetreDessin();
        atelier_.AppliquerSessionPrecedente();
    }
    dessin_.AppliquerTypeDessin();
    dessin_.ChargerFichierParDefaut();
    dessin_.RappelerChoix1();
    // The first time, the colours recalled are where the user starts: the black of the empty
    // description before them was never theirs, and undo does not go back to it. Later, the
    // recall replaces colours the user had, and goes on the undo stack as any recall.
    if (premiere)
        PrendreCouleursDeDepart();
    (void)dessin_.MontrerModal();
}

void TForm1::PrendreCouleursDeDepart() {
    for (int k = 1; k <= 3; ++k)
        PrendreCommeBase(k, CouleurNumero(description_, k));
    AfficherCouleurs();
    AfficherCodesHexa();
}

void TForm1::PreparerAffichage() {
    InitialiserHasard();
    DisposerPanneaux();
    setWindowIcon(QApplication::windowIcon());
    AdapterNombreCouleurs();
    AfficherCouleurs();
    AfficherCodesHexa();
}

void TForm1::ReprendreCouleurs() {
    reglage_.bases = {description_.couleur1, description_.couleur2, description_.couleur3};
    AfficherCouleurs();
    AfficherCodesHexa();
    if (!isVisible()) {
        showMaximized();
        PreparerAffichage();
    }
    raise();
    activateWindow();
}

void TForm1::SuivreCouleurs() {
    std::array<bool, 3> changees{};
    bool uneChangee = false;
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        changees[i] = CouleurNumero(description_, k) != couleursAffichees_[i];
        uneChangee = uneChangee || changees[i];
    }
    if (!uneChangee)
        return;
    // What the chooser showed, so that the recall can be undone like its own changes.
    EtatCouleurs avant{couleursAffichees_, reglage_};
    avant.reglage.positions = positionsDesCouleurs_;
    AfficherCodesHexa();
    for (int k = 1; k <= 3; ++k)
        if (changees[static_cast<std::size_t>(k - 1)])
            PrendreCommeBase(k, CouleurNumero(description_, k));
    AfficherCouleurs();
    if (!enregistrement_)
        Empiler(avant, QStringLiteral("les couleurs rappelées"), -1);
}

void TForm1::InitialiserHasard() {
    hasard_.InitialiserHasard(MillisecondesDuJour());
}

void TForm1::TirerCouleur(int k) {
    EnregistrerChangement(QStringLiteral("le tirage de la couleur %1").arg(k), -1, [this, k] {
        const Couleur couleur = hasard_.TirerCouleur();
        atelier_.DefinirCouleur(k, couleur);
        reglage_.bases[static_cast<std::size_t>(k - 1)] = couleur;
        AfficherCouleurs();
        AfficherCodesHexa();
        couleurs_[static_cast<std::size_t>(k - 1)].fleches->setPosition(positionNeutre);
    });
}

// The colours shown (two or three) are drawn again from the one drawn ten colours earlier, so
// that the swatches go back at once; the draws that follow go on from there.
void TForm1::ReculerDixCouleurs() {
    EnregistrerChangement(QStringLiteral("le retour arrière de 10 couleurs"), -1, [this] {
        hasard_.ReculerDixCouleurs();
        for (int k = 1; k <= (deuxCouleurs_ ? 2 : 3); ++k) {
            const Couleur couleur = hasard_.TirerCouleur();
            atelier_.DefinirCouleur(k, couleur);
            reglage_.bases[static_cast<std::size_t>(k - 1)] = couleur;
            couleurs_[static_cast<std::size_t>(k - 1)].fleches->setPosition(positionNeutre);
        }
        AfficherCouleurs();
        AfficherCodesHexa();
    });
}

void TForm1::PermuterCouleurs(int k) {
    EnregistrerChangement(QStringLiteral("la permutation des couleurs %1 et %2").arg(k).arg(k + 1),
                          -1, [this, k] {
                              atelier_.PermuterCouleurs(k, reglage_);
                              EcrirePositions();
                              AfficherCouleurs();
                              AfficherCodesHexa();
                          });
}

// The dialog opens on its own default, not on colour 1; the base does not move.
void TForm1::ChoisirCouleur1() {
    const std::optional<QColor> choisie = dialogues_.ChoisirCouleur(this, QColor(Qt::white));
    if (!choisie)
        return;
    EnregistrerChangement(QStringLiteral("la couleur 1 du dialogue"), -1, [this, &choisie] {
        atelier_.DefinirCouleur(1, DepuisQRgb(choisie->rgb()));
        if (couleurs_[0].hexa->text() == CodeHexa(description_.couleur1))
            AfficherCouleurs();
        else
            EcrireCodeHexa(1);
    });
}

void TForm1::CreerImage() {
    dessin_.MontrerEtRafraichir();
}

void TForm1::RevenirAnimation() {
    hide();
    Q_EMIT retourAnimationDemande();
}

void TForm1::AfficherCouleurs() {
    const std::array<int, 8> numeros = CouleursDesPanneaux(deuxCouleurs_);
    for (int k = 1; k <= 3; ++k)
        couleursAffichees_[static_cast<std::size_t>(k - 1)] = CouleurNumero(description_, k);
    for (std::size_t i = 0; i < panneaux_.size(); ++i) {
        const Couleur couleur = CouleurNumero(description_, numeros[i]);
        QFrame* panneau = panneaux_[i];
        QPalette palette = panneau->palette();
        palette.setColor(QPalette::Window, QColor(VersQRgb(couleur)));
        panneau->setPalette(palette);
        panneau->setAccessibleName(QStringLiteral("Couleur %1").arg(numeros[i]));
        panneau->setAccessibleDescription(CodeHexa(couleur));
    }
}

void TForm1::AfficherCodesHexa() {
    for (int k = 1; k <= 3; ++k)
        EcrireCodeHexa(k);
}

void TForm1::EcrireCodeHexa(int k) {
    QLineEdit* hexa = couleurs_[static_cast<std::size_t>(k - 1)].hexa;
    const QString code = CodeHexa(CouleurNumero(description_, k));
    if (hexa->text() == code)
        return;
    {
        const QSignalBlocker silence(hexa);
        hexa->setText(code);
    }
    AfficherCouleurs();
}

void TForm1::ClicNombreCouleurs() {
    deuxCouleurs_ = groupeNombreCouleurs_->ItemIndex() == 0;
    AdapterNombreCouleurs();
    AfficherCouleurs();
}

// A typed code is the colour the user wants to work from: the arrows start again from it. The
// codes the chooser writes (a draw, an arrow step, the colour dialog, a swap, a recall) leave
// the base where it is, so that successive arrow steps do not compound, and show a colour the
// description already holds: they are written as a display (EcrireCodeHexa) and never come
// here. Read back, the six digits of a colour -1 (no colour set) would be FFFFFF, a colour set
// the memory never adds.
void TForm1::CodeHexaModifie(int k, const QString& texte) {
    const Couleur couleur = LireCodeHexa(texte);
    EnregistrerChangement(QStringLiteral("le code de la couleur %1").arg(k), FusionCode(k),
                          [this, k, couleur] {
                              atelier_.DefinirCouleur(k, couleur);
                              PrendreCommeBase(k, couleur);
                              AfficherCouleurs();
                          });
}

void TForm1::PrendreCommeBase(int k, Couleur couleur) {
    const auto i = static_cast<std::size_t>(k - 1);
    reglage_.bases[i] = couleur;
    couleurs_[i].fleches->setPosition(positionNeutre);
    positionsDesCouleurs_[i] = reglage_.positions[i];
}

void TForm1::PositionModifiee(int k) {
    const ControlesCouleur& c = couleurs_[static_cast<std::size_t>(k - 1)];
    const int position = c.fleches->Position();
    reglage_.positions[static_cast<std::size_t>(k - 1)] = position;
    c.fleches->setAccessibleDescription(
        QStringLiteral("Position %1 sur %2").arg(position).arg(positionMax));
}

void TForm1::AppliquerPosition(int k) {
    EnregistrerChangement(
        QStringLiteral("la couleur %1 plus claire ou plus foncée").arg(k), FusionFleches(k),
        [this, k] {
            const auto i = static_cast<std::size_t>(k - 1);
            atelier_.DefinirCouleur(k,
                                    CouleurALaPosition(reglage_.bases[i], reglage_.positions[i]));
            // A new code repaints as it is written (EcrireCodeHexa); the same code repaints here.
            if (couleurs_[i].hexa->text() == CodeHexa(CouleurNumero(description_, k)))
                AfficherCouleurs();
            else
                EcrireCodeHexa(k);
        },
        k);
}

void TForm1::EcrirePositions() {
    for (std::size_t i = 0; i < couleurs_.size(); ++i)
        couleurs_[i].position->setText(QString::number(reglage_.positions[i]));
}

void TForm1::OuvrirContraste() {
    if (contraste_) {
        contraste_->raise();
        return;
    }
    contraste_ = new DialogueContraste(
        description_, atelier_.reglages().CheminDesFichiers, dialogues_,
        [this](const MarcheContraste& m) { AppliquerMarche(m, contraste_->Gris()); }, this);
    connect(contraste_, &DialogueContraste::ecritureCommencee, this, &TForm1::ecritureCommencee);
    contraste_->setAttribute(Qt::WA_DeleteOnClose);
    contraste_->open();
}

void TForm1::AppliquerMarche(const MarcheContraste& m, Couleur gris) {
    EnregistrerChangement(QStringLiteral("la marche de contraste %1").arg(m.rang), -1,
                          [this, &m, gris] {
                              const Couleur couleurs[3] = {m.sombre, m.claire, gris};
                              for (int k = 1; k <= 3; ++k) {
                                  atelier_.DefinirCouleur(k, couleurs[k - 1]);
                                  PrendreCommeBase(k, couleurs[k - 1]);
                              }
                              AfficherCodesHexa();
                              AfficherCouleurs();
                          });
    // As the command line draws a step: the outline in the background's colour and "Fond 1",
    // so that the picture holds the step's two colours only and shows the contrast stated.
    ChampsDessin champs;
    champs.largeurDePlume = 0;
    champs.choixFond = 0;
    dessin_.AppliquerChamps(champs);
}
