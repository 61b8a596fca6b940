#pragma once

#include "core/animation/sprite.h"
#include "core/fichiers/lecture_image.h"
#include "core/fichiers/liste_eleves.h"

#include <QMainWindow>

#include <array>

struct Chemins;
class Dialogues;
class JournalSeances;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

// The main window: the pupil list, the pictures and input mode chosen for the current pupil,
// and the way to the animation screen and to picture making. It owns the picture loading
// (with its placeholder fallback) that the animation screen uses too.
class TFParametres : public QMainWindow {
    Q_OBJECT
public:
    // journal: the session log, whose rows follow a renamed pupil and may go with a removed
    // one; none when null.
    TFParametres(ListeEleves& eleves, TableSprites& sprites, const Chemins& chemins,
                 Dialogues& dialogues, JournalSeances* journal = nullptr,
                 QWidget* parent = nullptr);

    [[nodiscard]] ChargeurImages& chargeurImages() { return chargeur_; }
    [[nodiscard]] int eleveCourant() const { return eleveCourant_; }

    // The default pictures of slots 0-3, relative to the program's folder.
    static const std::array<QString, 4> imagesParDefaut;

public Q_SLOTS:
    // Shows the input mode in force (set by the keys of the animation screen).
    void AfficherModeDeplacement(int mode);

Q_SIGNALS:
    // The window has closed, the pupil list written: the program ends.
    void sessionFermee();
    // "Mettre des images en mouvement": the current pupil's choices are stored; the animation
    // screen is to be prepared with this input mode and shown, for the pupil `eleve` (empty
    // when none is selected).
    void animationDemandee(int modeDeplacement, const QString& eleve);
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
    QWidget* CreerColonneEleve();
    QWidget* CreerBandeBas();
    void CreerMenu();

    void RemplirListeEleves();
    void LireEleve();
    void EcrireEleve();
    void AfficherApercu(int s);
    void AfficherApercus();
    void AfficherNomsFichiers();
    void Saluer();
    void AfficherEleve();
    // Stores the window's choices into the current pupil's entry (none for the unnamed entry).
    void GarderChoix();
    // The user changed the selection of the pupil box.
    void ChangerEleve();
    void AfficherImagesParDefaut();
    QString ChoisirFichierImage(int s);
    void ChoisirImage(int s);
    void EchangerImages(int a, int b);
    void Ajouter();
    void Renommer();
    void Retirer();
    void Animer();
    void MontrerProgres();
    // Asks whether the sessions of `nom` leave the log too (only when it holds some and no
    // other pupil bears that name).
    void RetirerSeancesSiDemande(const QString& nom);
    // The preview sizes: the background 200 x 150, the moving pictures 100 x 100.
    static QSize TailleApercu(int s);
    [[nodiscard]] int PositionBoite() const;
    [[nodiscard]] int ChoixMode() const;
    void ChoisirMode(int mode);

    ListeEleves& eleves_;
    TableSprites& sprites_;
    const Chemins& chemins_;
    Dialogues& dialogues_;
    JournalSeances* journal_;
    ChargeurImages chargeur_;

    int eleveCourant_ = 0;
    int controleLogiciel_ = 0; // hidden choices: -1 or 0..2
    int typeTravail_ = 0;
    bool listeChargee_ = false;
    bool listeEnregistree_ = false;

    QLabel* salut_ = nullptr;
    QComboBox* boiteEleves_ = nullptr;
    QLineEdit* nom_ = nullptr;
    std::array<QLabel*, 4> apercus_{};
    QButtonGroup* modes_ = nullptr;
};
