#pragma once

#include "core/acces/acces_contacteurs.h"
#include "core/animation/sprite.h"
#include "core/fichiers/lecture_image.h"
#include "core/fichiers/liste_eleves.h"
#include "core/journal/seance.h"

#include <QMainWindow>

#include <QSet>

#include <array>
#include <functional>

struct Chemins;
class Dialogues;
class JournalSeances;
class MagasinReglages;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QPushButton;
class QSpinBox;
class QLabel;
class QLineEdit;
class QScreen;
class QUndoStack;

// The main window: the pupil list, the pictures and input mode chosen for the current pupil,
// and the way to the animation screen and to picture making. It shows the pictures through the
// program's picture loading (with its placeholder fallback), which the animation screen uses too.
class TFParametres : public QMainWindow {
    Q_OBJECT
public:
    // chargeur: the program's picture loading; magasin: the run's settings store, where
    // "Écran de l'élève" is kept (it must outlive the window); journal: the session log, whose
    // rows follow a renamed pupil and may go with a removed one; none when null.
    TFParametres(ListeEleves& eleves, TableSprites& sprites, const Chemins& chemins,
                 ChargeurImages& chargeur, Dialogues& dialogues, MagasinReglages& magasin,
                 JournalSeances* journal = nullptr, QWidget* parent = nullptr);

    [[nodiscard]] int eleveCourant() const { return eleveCourant_; }

    // The screen the animation screen is to open on: the one chosen in "Écran de l'élève", or
    // this window's screen when none was chosen or the chosen one is no longer there.
    [[nodiscard]] QScreen* TrouverEcranEleve() const;

    // The default pictures of slots 0-3, relative to the program's folder.
    static const std::array<QString, 4> imagesParDefaut;

    // The program is being stopped from outside (SIGTERM: a logout, a shutdown): the pupil
    // list is written as closing the window would write it, without asking anything, since
    // nobody may be there to answer. A failure is reported on the error output. Returns
    // whether the list is safe (written now or earlier, or not to be written).
    bool EnregistrerAvantArret();

public Q_SLOTS:
    // Shows the input mode in force (set by the keys of the animation screen).
    void AfficherModeDeplacement(int mode);

Q_SIGNALS:
    // The window has closed, the pupil list written: the program ends.
    void sessionFermee();
    // "Mettre en mouvement les images de l'élève": the current pupil's choices are stored; the
    // animation screen is to be prepared with this input mode and these access choices and
    // shown, for the pupil `eleve`. Never without a pupil chosen: the button is disabled then.
    void animationDemandee(int modeDeplacement, const QString& eleve, const ReglagesAcces& acces);
    // "Progrès de l'élève…" with a pupil selected: the progress window is to show them.
    void progresDemande(const QString& eleve);
    // The sessions logged as `ancien` now stand under `nouveau` (a rename), or were removed
    // (`nouveau` is `ancien` then): a window that shows them reads them again.
    void seancesChangees(const QString& ancien, const QString& nouveau);
    // "Réaliser des images".
    void realisationImagesDemandee();
    // Menu "Aide".
    void aProposDemande();
    void aideDemandee();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* CreerColonneGenerale();
    // The pupil's column, in steps: the previews, the buttons that choose and swap pictures,
    // their layout, the input mode, the access mode (fenetre_principale_images.cpp).
    QWidget* CreerColonneEleve();
    void CreerApercus(QWidget* images);
    std::array<QPushButton*, 4> CreerBoutonsImages(QWidget* images);
    std::array<QPushButton*, 3> CreerEchanges(QWidget* images);
    void DisposerImages(QWidget* images, const std::array<QPushButton*, 4>& boutons,
                        const std::array<QPushButton*, 3>& echanges);
    QWidget* CreerChoixDeplacement(QWidget* groupe);
    // The "Accès" box and the button of its panel (fenetre_principale_acces.cpp).
    QWidget* CreerChoixAcces(QWidget* groupe);
    // The "Réglages d'accès…" panel: a window of its own, hidden until asked for.
    void CreerPanneauAcces();
    void DecrireControlesAcces();
    // The dwell time and radius can be changed in the gaze mode only, the one that uses them.
    void ActiverChampsRegard();
    // The panel's title names the pupil whose choices it shows: "Réglages d'accès de Zoé", or
    // plainly "Réglages d'accès" while no pupil is chosen.
    void TitrerPanneauAcces();
    // The access choices shown, and the ones the controls hold (each within its range).
    void AfficherAcces(const ReglagesAcces& acces);
    [[nodiscard]] ReglagesAcces ChoixAcces() const;
    QWidget* CreerBandeBas();
    // "Écran de l'élève" and its list of the desktop's screens (fenetre_principale_ecran.cpp).
    QWidget* CreerChoixEcran(QWidget* groupe);
    void RemplirEcrans();
    void ChoisirEcranEleve(int index);
    // The menus; the accessible names, tooltips and tab order of the controls
    // (fenetre_principale_menu.cpp).
    void CreerMenu();
    void DecrireControles();

    void RemplirListeEleves();
    void LireEleve();
    void EcrireEleve();
    // signaler: a picture that cannot be read is named (once per file).
    void AfficherApercu(int s, bool signaler = true);
    void AfficherApercus();
    void AfficherNomsFichiers();
    void Saluer();
    void AfficherEleve();
    // What a first start needs: with no pupil, the way to add one in place of the pictures;
    // the animation can start only for a chosen pupil, and its tooltip says why it cannot.
    void GuiderPremiersPas();
    // Stores the window's choices into the current pupil's entry (none for the unnamed entry).
    void GarderChoix();
    // Whether the list is to be written at the end: read, not written yet, and readable.
    [[nodiscard]] bool ListeAEcrire() const;
    // Writes the list with the current pupil's choices kept (EnregistrerEleves).
    [[nodiscard]] Resultat EcrireListe();
    // The user changed the selection of the pupil box.
    void ChangerEleve();
    // The default pictures in the slots. Their previews are decoded at once when the pictures
    // are on screen, else when they first show (GuiderPremiersPas): a first start, which shows
    // the way to add a pupil in their place, reads no picture before its first paint.
    void AfficherImagesParDefaut();
    // The previews of the default pictures, if they wait; nothing otherwise.
    void AfficherApercusEnAttente();
    QString ChoisirFichierImage(int s);
    void ChoisirImage(int s);
    void EchangerImages(int a, int b);
    // The swap of two slots with their previews, as the arrows do it.
    void EchangerApercusEtImages(int a, int b);
    // Tells once, naming the file, that the picture of slot s could not be read and shows as
    // the grey placeholder.
    void SignalerImageIllisible(int s);
    void Animer();
    void MontrerProgres();

    // The pupil list's changes, each one undoable (fenetre_principale_annulation.cpp).
    void Ajouter();
    void Renommer();
    void Retirer();
    // Asks whether the sessions of `nom` leave the log too (only when it holds some and no
    // other pupil bears that name); the sessions removed, for an undo to put them back.
    std::vector<Seance> RetirerSeancesSiDemande(const QString& nom);
    // Puts back into the log the sessions of `nom` that a removal took out.
    void RemettreSeances(const QString& nom, const std::vector<Seance>& seances);
    // The sessions of `ancien` now stand under `nouveau`.
    void SuivreRenommage(const QString& ancien, const QString& nouveau);
    // Fills the pupil box again and shows entry `index` (0: none selected).
    void MontrerListe(int index);
    // Shows entry `index` when another pupil is on screen, keeping that pupil's choices as a
    // change of pupil does.
    void MontrerEleve(int index);
    // A change already made, put on the undo stack with what undoes and redoes it. `texte`
    // names it after "Annuler"/"Rétablir": "le retrait de « Paul »".
    void Empiler(const QString& texte, std::function<void()> annuler,
                 std::function<void()> refaire);
    // The preview sizes: the background 200 x 150, the moving pictures 100 x 100.
    static QSize TailleApercu(int s);
    [[nodiscard]] int PositionBoite() const;
    [[nodiscard]] int ChoixMode() const;
    void ChoisirMode(int mode);

    ListeEleves& eleves_;
    TableSprites& sprites_;
    const Chemins& chemins_;
    Dialogues& dialogues_;
    MagasinReglages& magasin_; // the run's settings store
    JournalSeances* journal_;
    ChargeurImages& chargeur_;
    // What Ctrl+Z and Ctrl+Maj+Z undo and redo: the additions, renamings and removals of pupils
    // and the changes of a pupil's pictures.
    QUndoStack* annulations_ = nullptr;
    QSet<QString> illisiblesSignales_; // files already named as unreadable

    int eleveCourant_ = 0;
    int controleLogiciel_ = 0; // hidden choices: -1 or 0..2
    int typeTravail_ = 0;
    bool listeChargee_ = false;
    bool apercusEnAttente_ = false; // the previews of the slots wait for the pictures to show
    bool listeEnregistree_ = false;

    QLabel* salut_ = nullptr;
    QComboBox* boiteEleves_ = nullptr;
    QComboBox* choixEcran_ = nullptr;
    QString ecranEleve_; // the name kept in the settings, empty for this window's screen
    QLineEdit* nom_ = nullptr;
    QLabel* premiersPas_ = nullptr;  // shown in place of the pictures while the list is empty
    QWidget* imagesEleve_ = nullptr; // the pictures' box
    QPushButton* boutonAnimer_ = nullptr;
    QAction* actionAnimer_ = nullptr; // its menu command, Ctrl+M
    std::array<QLabel*, 4> apercus_{};
    QButtonGroup* modes_ = nullptr;
    QComboBox* acces_ = nullptr; // the access mode, in the order of ModeAcces
    QDialog* panneauAcces_ = nullptr;
    QComboBox* pas_ = nullptr; // 5, 20 or 50 px
    QSpinBox* intervalle_ = nullptr;
    QSpinBox* antirebond_ = nullptr;
    QSpinBox* maintien_ = nullptr;
    QSpinBox* fixation_ = nullptr;
    QSpinBox* rayon_ = nullptr; // the dwell radius, 10 to 80 px
    QCheckBox* verrouille_ = nullptr;
};
