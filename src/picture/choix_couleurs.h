#pragma once

#include "core/couleurs/hasard_couleurs.h"
#include "core/couleurs/reglage_couleurs.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class AtelierImages;
class Dialogues;
class IntentionsDessin;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QUndoStack;
class TRadioGroup;
class TUpDown;
class DialogueContraste;
struct MarcheContraste;
struct DescriptionDessin;

// The colour chooser ("Choix de deux couleurs"), the entry into picture making. It sets the two
// or three colours of the drawing description: drawn at random (with a replay from ten colours
// back), typed as hexadecimal codes, picked in the colour dialog (colour 1), lightened or
// darkened from a base by arrows, swapped. Eight swatches show them side by side.
//
// Each showing from the main window draws a new seed, prepares the drawing window through its
// intents and opens it modally (Montrer). The colours live in the description; the chooser
// keeps the bases and the arrow positions (ReglageCouleurs) and the run of draws.
//
// Every colour change made here (a draw, a typed code, an arrow step, a swap, the colour dialog,
// a step of the contrast ladder, an undo) goes through AtelierImages (DefinirCouleur,
// PermuterCouleurs), whose couleursModifiees repaints the drawing window's colour groups. Each
// goes on an undo stack: "&Édition" undoes it (Ctrl+Z) and redoes it (Ctrl+Maj+Z), naming it.
// Undoing puts back the colours, the bases and the arrows' positions as they were, and repaints
// as any change does (the drawing window's colour groups too). Successive arrow steps, or
// successive keys typed into one code, are one change. Colours recalled by the drawing window
// (SuivreCouleurs) go on the stack too, so that every state it holds is one the user saw.
//
// The window's code is split by concern: choix_couleurs.cpp builds and lays it out,
// choix_couleurs_actions.cpp holds the handlers and the hand-over.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(AtelierImages& atelier, Dialogues& dialogues, IntentionsDessin& dessin,
           QWidget* parent = nullptr);
    ~TForm1() override;

    // "Réaliser des images": shows the chooser maximized and runs its showing, in order: a new
    // seed, the swatches laid out, the icon, the number of colours (with the swatches and codes
    // in the current colours), then the drawing window's fields from the start-up values, the
    // picture settings back to them, the drawing type, the default pattern-and-colour file,
    // remembered pattern and colours 1, and the drawing window shown modally. The first showing
    // takes the colours recalled as its start (PrendreCouleursDeDepart): undo never goes back
    // to the black of the empty description. Returns when the
    // drawing window closes; the colours that window recalls show here as soon as it draws them
    // (SuivreCouleurs). When the chooser is already visible, it is only brought forward.
    void Montrer();

    // The description's colours may have been changed elsewhere (a colour set recalled in the
    // drawing window, from its memory or a pattern-and-colour file): each colour that differs
    // from the one shown becomes its own base, at the middle position of its arrows; then the
    // swatches and the codes show the colours (the drawing window painted its own groups when
    // it recalled them), the description's colours left as they are: a -1 recalled stays -1;
    // the recall goes on the undo stack ("les couleurs rappelées"). Nothing happens when the
    // colours shown are the description's.
    void SuivreCouleurs();

    // The drawing window's "Choisir les couleurs": the bases become the current colours, the
    // swatches and codes are repainted from them (the positions stay), and the chooser comes
    // forward. When it was hidden it is shown with a new seed, without opening the drawing
    // window again: that window is the one handing over, and it closes right after.
    void ReprendreCouleurs();

    // "&Permuter les couleurs 1 et 2" (k = 1, also asked by the drawing window) and
    // "Permu&ter les couleurs 2 et 3" (k = 2): colours k and k + 1 trade places with their bases
    // and positions, as one change of the undo stack.
    void PermuterCouleurs(int k);

    // The bases and arrow positions the colours are lightened or darkened from, and the run of
    // draws: state that no control shows.
    const ReglageCouleurs& reglage() const { return reglage_; }
    const HasardCouleurs& hasard() const { return hasard_; }

Q_SIGNALS:
    // "Revenir aux images en mouvement": the chooser is hidden; the main window is asked for.
    void retourAnimationDemande();
    // "&Aide" > "Aide rapide" or F1: the help of picture making is asked for.
    void aideDemandee();
    // The contrast ladder is about to be written at `chemin`, a file the user named.
    void ecritureCommencee(const QString& chemin);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The arrows take the keyboard's up and down keys when they have the focus.
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    friend class CommandeCouleurs;

    // What an undo puts back: the three colours, their bases and the arrows' positions.
    struct EtatCouleurs {
        std::array<Couleur, 3> couleurs{0, 0, 0};
        ReglageCouleurs reglage;
        bool operator==(const EtatCouleurs&) const = default;
    };

    // One colour's controls, index 0 for colour 1 (the control names of colours 1, 2 and 3).
    struct ControlesCouleur {
        QPushButton* tirer = nullptr;    // Button1, Button2, Button8: draw at random
        QLineEdit* hexa = nullptr;       // Edit1, Edit2, Edit5: the hexadecimal code
        QLineEdit* position = nullptr;   // Edit3, Edit4, Edit6: hidden, bound to the arrows
        TUpDown* fleches = nullptr;      // UpDown1, UpDown2, UpDown3: lighter or darker
        QLabel* bleuVertRouge = nullptr; // "Bleu, Vert, Rouge" over the code
        QLabel* plusClair = nullptr;     // "Plus clair" over the arrows
        QLabel* plusFonce = nullptr;     // "Plus foncé" under the arrows
    };

    // choix_couleurs.cpp — building the window and laying it out
    QWidget* CreerBandeau();
    void CreerMenus();
    void CreerColonneCouleur(int k, QGridLayout* grille, QWidget* bandeau);
    // The tooltips of the strip's buttons and of the number of colours.
    void DecrireBandeau();
    void Connecter();
    // Title and the colour-3 controls for two or three colours, then DisposerPanneaux.
    void AdapterNombreCouleurs();
    // Places the swatches and the control strip in the window (DisposerPanneaux of the core).
    void DisposerPanneaux();

    // choix_couleurs_actions.cpp — the buttons' actions, as a click runs them
    void TirerCouleur(int k); // "Couleur &Fond 1", "Couleur &Motif 2", "Couleur Motif &3"
    // "&Retour arrière de 10 couleurs": the run of draws goes back ten colours and the colours
    // shown, 1 to 2 or 3, are drawn again from there at once, as one change of the undo stack.
    void ReculerDixCouleurs();
    void InitialiserHasard(); // "Ré&initialiser Le hasard", and each showing
    void ChoisirCouleur1();   // "&Dialogue couleur 1"
    void CreerImage();        // "&Créer l'image"
    void RevenirAnimation();  // "Revenir aux images en mouvement"
    // "&Contraste…": opens the contrast ladder (window-modal, without waiting) on the current
    // pattern; its steps come back through AppliquerMarche.
    void OuvrirContraste();
    // A step of the ladder becomes the colours (1 the dark, 2 the light, 3 the grey) as one
    // change of the undo stack ("la marche de contraste N"), bases and arrows following.
    void AppliquerMarche(const MarcheContraste& marche, Couleur gris);
    void ClicNombreCouleurs();

    // choix_couleurs_actions.cpp — the codes, the arrows and the swatches
    // A code typed (or pasted) into a hexadecimal field becomes the colour and its base; the
    // codes the chooser writes itself do not come here (EcrireCodeHexa): the colour is already
    // the description's (a -1 stays -1, though its code reads FFFFFF).
    void CodeHexaModifie(int k, const QString& texte);
    // Colour k's base becomes `couleur`, its arrows back to the middle position.
    void PrendreCommeBase(int k, Couleur couleur);
    // Writes colour k's code into its field as a display (its handler does not run, the code
    // is not a typed one) and repaints the swatches when it changed; the description's colour k
    // must already be the one to show.
    void EcrireCodeHexa(int k);
    // Writes the three colours into the hexadecimal fields (EcrireCodeHexa).
    void AfficherCodesHexa();
    void PositionModifiee(int k);
    // Colour k from its base at the arrows' position; the field and the swatches follow.
    void AppliquerPosition(int k);
    void EcrirePositions();
    // Paints the eight swatches in the description's colours.
    void AfficherCouleurs();
    // The showing's own steps: seed, layout, icon, number of colours, current colours.
    void PreparerAffichage();
    // The description's colours become the chooser's without an undoable change: each its own
    // base at the middle of its arrows, shown in the swatches and the codes.
    void PrendreCouleursDeDepart();

    // choix_couleurs_actions.cpp — the undo stack
    // Runs `changement`; when it changed the colours, the bases or the positions, records it on
    // the undo stack as `texte` ("le tirage de la couleur 2"). Changes with the same `fusion`
    // (not -1) that follow one another are one change. `flechesDe`: the arrows of that colour
    // (1..3) have already moved to their new position; the change is undone to the position
    // its colour showed before.
    void EnregistrerChangement(const QString& texte, int fusion,
                               const std::function<void()>& changement, int flechesDe = 0);
    // Records the change from `avant` to the current state, when there is one.
    void Empiler(const EtatCouleurs& avant, const QString& texte, int fusion);
    EtatCouleurs Etat() const;
    // Puts a recorded state back through the chooser's own writing: positions, swatches, codes.
    void RetablirEtat(const EtatCouleurs& etat);

    AtelierImages& atelier_;
    DescriptionDessin& description_;
    Dialogues& dialogues_;
    IntentionsDessin& dessin_;

    ReglageCouleurs reglage_;
    HasardCouleurs hasard_;
    bool deuxCouleurs_ = true;
    // The colours the swatches were last painted in, colour 1 first.
    std::array<Couleur, 3> couleursAffichees_{0, 0, 0};
    // The arrows' position that each colour shows (the arrows move before the colour follows).
    std::array<int, 3> positionsDesCouleurs_{positionNeutre, positionNeutre, positionNeutre};
    // True while a change is being recorded or a recorded state put back.
    bool enregistrement_ = false;
    QUndoStack* annulations_ = nullptr; // the colour changes, for "&Édition"
    QMenuBar* menus_ = nullptr;         // MainMenu1: "&Édition" and "&Aide"
    // The contrast ladder while it is open; cleared by Qt when the dialog closes (it deletes
    // itself), even while this window is being destroyed.
    QPointer<DialogueContraste> contraste_;

    std::array<QFrame*, 8> panneaux_{}; // Panel1..Panel8: the swatches
    QWidget* bandeau_ = nullptr;        // Panel9: the control strip
    std::array<ControlesCouleur, 3> couleurs_{};
    QPushButton* boutonPermuter1Et2_ = nullptr;        // Button4
    QPushButton* boutonPermuter2Et3_ = nullptr;        // Button9
    QPushButton* boutonDialogueCouleur1_ = nullptr;    // Button5
    TRadioGroup* groupeNombreCouleurs_ = nullptr;      // RadioGroup1: deux ou trois
    QPushButton* boutonRetourArriere_ = nullptr;       // Button6: "&Retour arrière de 10 couleurs"
    QPushButton* boutonReinitialiserHasard_ = nullptr; // Button7
    QPushButton* boutonRevenirAnimation_ = nullptr; // Button10: "Revenir aux images en mouvement"
    QPushButton* boutonCreerImage_ = nullptr;       // Button3: "&Créer l'image"
};
