#pragma once

#include "core/commun/resultat.h"
#include "core/dessin/description_dessin.h"
#include "picture/intentions_dessin.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class AtelierImages;
class Dialogues;
class EtiquetteElidee;
class Imprimante;
class MagasinReglages;
class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QVBoxLayout;
class TCustomEditEntier;
class TRadioGroup;
class TUpDown;
class TZoneApercu;
struct Chemins;
struct LectureMotifs;
struct Reglages;

// The drawing window ("Création d'images"): the user composes a picture with the controls of
// the right-hand panel and sees it re-rendered at full size and shown reduced by a whole factor
// in the picture area on the left, after every change.
//
// A change the user makes to a control runs its handler, which reads the fields into the
// description at once and asks for a render (DemanderRendu); the render runs once, when the
// event loop is free, however many handlers asked for it: one action draws one picture. What
// the program writes into the fields (the start-up values, an intent's values, a recalled
// pattern, a pattern-file load) goes through the table of fields (champs_,
// fenetre_dessin_table.cpp) as a display, without running the fields' handlers; it then does
// at once what those handlers show (the groups' colours, the fill item's caption) and asks for
// one render. The fields are the master copy of what the window edits: the other windows act
// on it through its intents (IntentionsDessin).
//
// Renders wait while the window is hidden: the picture is drawn once when the window is shown,
// and again whenever the picture area changes size. Hiding the window releases the full-size
// raster; the reduced picture stays.
//
// The window's code is split by concern: fenetre_dessin.cpp builds and wires it,
// fenetre_dessin_panneau.cpp builds the groups of the right-hand panel, fenetre_dessin_apercu.cpp
// frames and draws the preview, fenetre_dessin_table.cpp holds the table of fields and writes
// them, fenetre_dessin_champs.cpp reads the fields and runs their handlers, and each feature has
// its own unit: fenetre_dessin_enregistrement.cpp (saving), fenetre_dessin_memoire.cpp (the
// memory's positions), fenetre_dessin_modeles.cpp (the pattern-and-colour files),
// fenetre_dessin_impression.cpp (print preview and printing).
//
// The menu "Fichier" runs the panel's own commands (the same handlers as its buttons), opens
// the pictures folder in the desktop's file manager and reopens the recent pattern-and-colour
// files; fenetre_dessin_menu.cpp builds it. The status line at the bottom says where a
// picture, a pattern-and-colour file or a PDF page went.
//
// Print preview is a state of picture making, not of this window object: apercuImpression
// lives in the drawing description and the count of previews in AtelierImages, so it
// survives closing and reopening the window; the print buttons, the hidden save button and the
// greyed "Paramètres" follow it.
class TForm2 : public QDialog, public IntentionsDessin {
    Q_OBJECT
public:
    // `chemins` gives the Parameters folder and the default pattern-and-colour file.
    // The window prints on `imprimante`; without one it makes the program's own printer (the
    // system's default printer, or a PDF file) when the printer is first needed.
    TForm2(AtelierImages& atelier, Dialogues& dialogues, const Chemins& chemins,
           QWidget* parent = nullptr);
    TForm2(AtelierImages& atelier, Dialogues& dialogues, const Chemins& chemins,
           Imprimante& imprimante, QWidget* parent = nullptr);
    ~TForm2() override;

    // What opens a folder in the desktop's file manager (QDesktopServices::openUrl unless
    // replaced); it returns false when the folder could not be shown.
    using OuvreurDossier = std::function<bool(const QString& dossier)>;
    void UtiliserOuvreurDossier(OuvreurDossier ouvreur) { ouvreurDossier_ = std::move(ouvreur); }

    // IntentionsDessin
    bool LireChamps() override;
    void RafraichirApercu() override;
    void InitialiserFenetreDessin() override;
    void AppliquerChamps(const ChampsDessin& champs) override;
    void AfficherPrefixes() override;
    void AppliquerTypeDessin() override;
    void ChargerFichierParDefaut() override;
    void RappelerChoix1() override;
    int MontrerModal() override;
    void MontrerEtRafraichir() override;

    // Draws now the render that a handler asked for and the event loop has not run yet; nothing
    // when none waits. Whatever reads the preview right after an action calls it first.
    void RendreSiDemande();

    // The description's colours changed (couleursModifiees of AtelierImages runs it): the
    // background and fill groups are painted in them again. Nothing is rendered.
    void AppliquerCouleurs();

    // What the window holds that no control shows as such: the prefix in use (LirePrefixe), the
    // rectangle of the picture area where the reduced picture is shown (CadrerApercu), and the
    // recent files as the store keeps them, most recent first.
    QString PrefixeCourant() const { return prefixeCourant_; }
    QRect RectApercu() const { return rectApercu_; }
    QStringList FichiersRecents() const;

Q_SIGNALS:
    // A render has been drawn in the picture area.
    void apercuDessine();
    // The menu asks for the picture settings, the quick help or the about box.
    void reglagesImagesDemandes();
    void aideDemandee();
    void aProposDemande();
    // The window is closing and its fields have been read: the picture settings are read next.
    void champsLus();
    // "Choisir les couleurs": the colour chooser takes over; this window closes right after.
    void choixCouleursDemande();
    // "Permuter couleurs 1 et 2": the colour chooser swaps them; the preview is refreshed
    // right after.
    void permutationCouleursDemandee();
    // A pattern-and-colour file was read: the viewer holds its text (shown or not).
    void texteMotifsLu(const QString& texte);
    // "Charger motifs et couleurs" read a file: the viewer is shown, without modality.
    void visionneuseDemandee();
    // A file the user named (a pattern-and-colour file, a PDF page) is about to be written at
    // `chemin`.
    void ecritureCommencee(const QString& chemin);

protected:
    // Every way of closing comes through here: the fields are read, then the picture settings;
    // a field that does not read keeps the window open.
    void done(int resultat) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // fenetre_dessin.cpp — the frame (menu, picture area, status line) and its wiring
    void CreerMenu();
    void CreerZoneApercu();
    void Connecter();
    // "Choisir les couleurs" and "Permuter couleurs 1 et 2": asked of the colour chooser.
    void ChoisirCouleurs();
    void PermuterCouleurs();

    // fenetre_dessin_panneau.cpp — the right-hand panel, one builder per group, top to bottom
    QWidget* CreerPanneau();
    void CreerTypeDessin(QVBoxLayout* colonne, QWidget* panneau);
    void CreerTraces(QVBoxLayout* colonne, QWidget* panneau);
    void CreerMotif(QVBoxLayout* colonne, QWidget* panneau);
    void CreerMemoire(QGridLayout* grille, int ligne, QWidget* groupe);
    void CreerRemplissageEtFond(QVBoxLayout* colonne, QWidget* panneau);
    void CreerBoutonsCouleurs(QVBoxLayout* colonne, QWidget* panneau);
    void CreerEnregistrement(QVBoxLayout* colonne, QWidget* panneau);
    void CreerModeles(QVBoxLayout* colonne, QWidget* panneau);
    // Tooltips and accessible names: fields and buttons, arrows, radio items, prefixes.
    void DecrireControles();
    void DecrireChampsEtBoutons();
    void DecrireFleches();
    void DecrireItems();
    void DecrireItemsPrefixes();

    // fenetre_dessin_table.cpp — the table of fields
    // The values the fields show: the description's and the JPEG quality of the settings.
    struct ValeursChamps {
        DescriptionDessin description;
        int qualiteJpeg = 0;
    };
    // One field of the panel: its control, the name its value is stored and asked under (in
    // the settings, the memory and ChampsDessin), and how it is read and written.
    struct ChampDessin {
        QWidget* controle = nullptr;
        const char* nom = "";
        // Field → description, for the fields read before every render; false when the field
        // does not hold a whole number (the message has been said). Empty for the fields whose
        // own handler sets their value (the groups) and for the font's label.
        std::function<bool()> lire;
        // The value in `valeurs` → the field, as a display (the caller blocks the control's
        // signals); a field that is not read takes the value into the description too. True
        // when a field whose handler renders changed.
        std::function<bool(const ValeursChamps& valeurs)> afficher;
        // The value in `valeurs` is not the one the window holds.
        std::function<bool(const ValeursChamps& valeurs)> differe;
    };
    void CreerTableChamps();
    // The rows: an integer field of the description, a group whose click handler sets its
    // member, and the fields of their own kind.
    ChampDessin LierEntier(QLineEdit* champ, const char* nom, int DescriptionDessin::*membre);
    ChampDessin LierGroupe(TRadioGroup* groupe, const char* nom, int DescriptionDessin::*membre);
    ChampDessin LierLettre();
    ChampDessin LierPlume();
    ChampDessin LierQualite();
    ChampDessin LierFonte();
    ChampDessin LierStyle();
    ChampDessin LierTypeDessin();
    // The whole number of `champ` into `valeur`; false, with the message naming the field,
    // when it holds none.
    bool LireEntierDuChamp(const QLineEdit* champ, int& valeur);
    // Reads the fields into the description, in the order of the table. A numeric text that is not
    // a whole number stops the reading there with the French conversion message, and false: the
    // fields before it are taken, the later ones are not. An empty letter field keeps the
    // previous letter.
    bool LireParametresDessin();
    ValeursChamps ValeursCourantes() const;
    // The names of the fields that `champs` sets, their values taken into `valeurs`.
    static QStringList PrendreIntention(const ChampsDessin& champs, ValeursChamps& valeurs);
    // Writes the rows `choisi` picks from `valeurs`, signals blocked, then shows what their
    // handlers would (AfficherEtatDesGroupes). True when a field whose handler renders changed.
    bool AfficherValeurs(const ValeursChamps& valeurs,
                         const std::function<bool(const ChampDessin&)>& choisi);
    // The controls of the drawing type, the fill item named after the background, and the
    // colours of the background and fill groups, from the groups' selections.
    void AfficherEtatDesGroupes();
    // Reads the fields (a field that does not read says so and asks for nothing), then asks
    // for one render when the event loop is free.
    void DemanderRendu();

    // fenetre_dessin_apercu.cpp — framing and drawing the preview
    // Frames the area, renders the description at full size and shows it reduced.
    void AfficherApercu();
    // Measures and clears the picture area, computes the reduction and rectApercu, writes the
    // info and advised-stripe texts. False when the area has no size (nothing can be drawn).
    bool CadrerApercu();
    // Shows a full-size raster reduced into rectApercu (the save draws its own render here).
    void DessinerDansApercu(const QImage& raster);
    // Paint the background group and the fill group in their colours, with a readable text.
    void AfficherFond();
    void AfficherRemplissage();
    void PlacerSurZone();
    void ZoneChangee();

    // fenetre_dessin_champs.cpp — reading the fields, and their handlers
    // Shows the controls of the drawing type and sets typeDessin.
    void AdapterTypeDessin();
    void MontrerControlesDuType(bool motifs);
    // The prefix in use: choixPrefixe and its text, from the prefix group.
    void LirePrefixe();
    void ClicTypeDessin();
    void ClicFond();
    void ClicStyle();
    void LettreModifiee(const QString& texte);
    void ChoisirFonte();

    // fenetre_dessin_enregistrement.cpp — saving the numbered pictures
    // "&Enregistrer image + mémoriser motif et couleurs": renders the picture at full size,
    // memorises its pattern and colours, shows it (when the picture area has a size), and
    // writes it to the next numbered file of the prefix in use whose name is free; the file
    // label names the files passed over. A step that fails says why and stops the save; what
    // the earlier steps did stays (the memory; the counter once a number was taken).
    void EnregistrerImage();
    // "&Mettre à 0 n° fichiers": after a Yes, the three counters go back to 0.
    void RemettreNumerosAZero();

    // fenetre_dessin_memoire.cpp — the memory's position fields: a whole number applies its
    // entry at once; any other text is said when the field is left
    void PositionMotifModifiee(const QString& texte);
    void PositionCouleursModifiee(const QString& texte);
    void PositionQuittee(QLineEdit* champ);
    // Memory entry `position` into the fields (a pattern) or the description (a colour set);
    // false when the memory has no such entry (nothing changes).
    bool RappelerMotif(int position);
    bool RappelerCouleurs(int position);
    void AjusterFlechesMemoire();

    // fenetre_dessin_modeles.cpp — the pattern-and-colour files
    // "Charger motifs et couleurs" and "Sauver motifs et couleurs".
    void ChargerMotifsCouleurs();
    void SauverMotifsCouleurs();
    // A recent pattern-and-colour file chosen in the menu: read as "Charger motifs et
    // couleurs" reads the file it is given. A file that no longer exists is taken out of the
    // list, and the status line says so.
    void OuvrirFichierRecent(const QString& chemin);
    // The warning said before a pattern-and-colour file is loaded.
    void PrevenirChargement();
    // Reads the pattern-and-colour file `chemin` (nothing when empty) into the memory, the
    // viewer and the recent files, then recalls entry 1 of each list.
    void LireFichierMotifs(const QString& chemin);
    // Shows the outcome of reading a pattern-and-colour file.
    void SignalerLecture(const ResultatDe<LectureMotifs>& lecture);

    // fenetre_dessin_menu.cpp — the menu "Fichier", the recent files and the status line
    void CreerMenuFichier(QMenu* fichier);
    void RemplirMenuRecents();
    // The recent files: `chemin` put first, or taken out; the store and the menu follow.
    void RetenirFichierRecent(const QString& chemin);
    void OublierFichierRecent(const QString& chemin);
    // "Ouvrir le dossier des images": the pictures folder (CheminDesFichiers), created when
    // missing, is handed to the folder opener; a folder that cannot be made or opened is said
    // on the status line.
    void OuvrirDossierImages();
    void EcrireLigneEtat(const QString& texte);

    // fenetre_dessin_impression.cpp — print preview and printing
    // "Aperçu Impression": reads the printer's page at the first preview of the run (and
    // again while no usable page has been read), reduces it to the picture area, enters print
    // preview and re-renders. A picture area without a size, or a page that cannot be used, is
    // said in a French message naming it, and the window stays as it was.
    void AfficherApercuImpression();
    // Shows the print buttons and hides the save button when `on`, the other way round
    // otherwise; sets apercuImpression; greys "Paramètres" in preview. Leaving the preview
    // re-renders the normal one.
    void BasculerApercuImpression(bool on);
    // The print job: the fields are read first (a field that does not read prints nothing),
    // then the print dialog, then one landscape page without the target on the
    // chosen printer; without a printer, a PDF file whose name the user gives. A cancelled
    // dialog prints nothing; a failure is said in a French message naming the printer or file.
    void ImprimerDessin();
    // "Imprimer" over the picture area: the fields are read, the page is printed
    // (ImprimerDessin), then print preview is left (the normal preview re-renders).
    void Imprimer();
    // The menu's "Imprimer…": the page is printed from print preview only, whose reduced page
    // sets its scale; outside it, print preview is shown ("Aperçu Impression"), and in it the
    // page is printed ("Imprimer").
    void ImprimerDepuisMenu();
    Imprimante& ObtenirImprimante();
    void ImprimerVersPdf();

    // fenetre_dessin_unite.cpp — the measures in mm, c/cm and c/°
    void CreerUnite(QVBoxLayout* colonne, QWidget* panneau);
    void CreerOptionsImpression();
    // "Appliquer" beside the "Unité" choice: the measure typed in the unit chosen (mm: the
    // stripe or figure width; c/cm, c/°: the frequency of the grating) becomes the pixel values
    // of "L" and "x", written into those fields as a user would, on this screen (its
    // calibration and the distance of the pupil chosen for the measures) or, in print preview,
    // on the page. The value actually drawn is shown beside the request. A request the pixels
    // cannot draw, or a text that is not a positive number, is said in a French message and
    // changes nothing. In pixels nothing is converted. Once a measure has been applied, a PDF
    // written from print preview asks to be printed at true size.
    void AppliquerMesure();
    // The measures line under the info text: what the stripes or figures measure on this screen
    // (or on the page in print preview); empty for glyphs.
    QString TexteMesures() const;

    AtelierImages& atelier_;
    DescriptionDessin& description_;
    Reglages& reglages_;
    Dialogues& dialogues_;
    const Chemins& chemins_;
    Imprimante* imprimante_ = nullptr;
    std::unique_ptr<Imprimante> imprimantePropre_; // made when no printer was given
    MagasinReglages& magasin_; // the run's settings store (atelier's): the recent files
    OuvreurDossier ouvreurDossier_;

    QImage bitmapDessin_; // the last full-size render, handed back to the renderer for reuse
    bool apercuEnAttente_ = true;
    bool renduDemande_ = false;       // a handler asked for a render that has not run yet
    std::vector<ChampDessin> champs_; // the table of fields, in the order they are read
    QSize tailleZoneDessinee_;
    QRect rectApercu_;
    QString prefixeCourant_;
    QFont derniereFonte_; // the font dialog opens on its own last choice
    std::array<Couleur, 4> couleursFond_{0, couleurBleuPur, couleurVertPur, couleurRougePur};
    std::array<Couleur, 4> couleursRemplissage_{0, couleurBleuPur, couleurVertPur, couleurRougePur};
    Couleur couleurRemplissageAffichee_ = 0;

    // The menu, the picture area and what lies over it, the status line.
    QAction* menuParametres_ = nullptr;           // Parametres1: "&Paramètres"
    QAction* actionEnregistrerImage_ = nullptr;   // "Fichier" > save, greyed in print preview
    QMenu* menuRecents_ = nullptr;                // Recents1: "Fichiers &récents"
    QStatusBar* barreEtat_ = nullptr;             // StatusBar1
    EtiquetteElidee* ligneEtat_ = nullptr;        // LigneEtat: where a file went
    TZoneApercu* zoneApercu_ = nullptr;           // Image1: the picture area
    QLabel* etiquetteInfo_ = nullptr;             // Label9: the info text over the picture
    QLabel* labelMesures_ = nullptr;              // LabelMesures: the measures line, under Label9
    QCheckBox* casePiedDePage_ = nullptr;         // CasePiedDePage: the page's scale in its footer
    QWidget* blocUnite_ = nullptr;                // BlocUnite: the "Unité" line
    QComboBox* choixUnite_ = nullptr;             // ChoixUnite: pixels, mm, c/cm or c/°
    QLineEdit* editMesure_ = nullptr;             // EditMesure: the measure asked for
    QPushButton* boutonMesure_ = nullptr;         // BoutonAppliquerMesure: "Appli&quer"
    QLabel* labelMesureDessinee_ = nullptr;       // LabelMesureDessinee: what is drawn instead
    bool mesureDemandee_ = false;                 // a measure was applied (PDF at true size)
    QLabel* etiquetteRayureConseillee_ = nullptr; // Label1: "Taille rayure conseillée"
    QPushButton* boutonImprimer_ = nullptr;       // Button7: "Imprimer", in print preview
    QPushButton* boutonAnnulerImpression_ = nullptr; // Button11: "Annuler l'impression"
    QPushButton* boutonApercuImpression_ = nullptr;  // Button4: "Aperçu Impression"

    // The panel, top to bottom.
    TRadioGroup* groupeTypeDessin_ = nullptr;        // RadioGroup1: tracés ou motifs
    QWidget* blocTraces_ = nullptr;                  // BlocTraces: the figures' block
    TRadioGroup* groupeTypeTrace_ = nullptr;         // RadioGroup2: rayures, carrés, cercles…
    QGroupBox* groupeTraces_ = nullptr;              // GroupBox3: "Tracés", size and count
    TRadioGroup* groupePlume_ = nullptr;             // RadioGroup4: plume noire ou blanche
    TCustomEditEntier* champLargeurPlume_ = nullptr; // Edit9
    TCustomEditEntier* champTailleDessin_ = nullptr; // Edit4: "L", the figures' size
    TCustomEditEntier* champNombreTraces_ = nullptr; // Edit8: "x", the count of figures
    QGroupBox* groupeMotif_ = nullptr;               // GroupBox1: "Choix du motif"
    QLineEdit* champLettre_ = nullptr;               // Edit3: the pattern's letter
    QPushButton* boutonChoisirFonte_ = nullptr;      // Button3: "Choisir la Fonte"
    QLabel* etiquetteFonte_ = nullptr;               // Label3: the font's name
    QLabel* labelTailleMotif_ = nullptr;             // Label2: "Taille du motif"
    TCustomEditEntier* champTailleMotif_ = nullptr;  // Edit2: in points
    TRadioGroup* groupeStyle_ = nullptr;             // RadioGroup5: the pattern's style
    TCustomEditEntier* champNombreMotifs_ = nullptr; // Edit5: patterns across the width
    TCustomEditEntier* champDecalageVertical_ = nullptr;   // Edit57
    TCustomEditEntier* champDecalageHorizontal_ = nullptr; // Edit56
    QLineEdit* champPositionMotif_ = nullptr;              // Edit6: in the memory of patterns
    QLineEdit* champPositionCouleurs_ = nullptr;           // Edit7: in the memory of colour sets
    TUpDown* flechesDecalageVertical_ = nullptr;           // UpDown1
    TUpDown* flechesDecalageHorizontal_ = nullptr;         // UpDown51
    TUpDown* flechesPositionMotif_ = nullptr;              // UpDown2
    TUpDown* flechesPositionCouleurs_ = nullptr;           // UpDown3
    QLabel* etiquettePositionMotif_ = nullptr; // Label13: "Revenir aux derniers motifs enregistrés"
    TRadioGroup* groupeRemplissage_ = nullptr;      // RadioGroup7: the pattern's fill
    TRadioGroup* groupeFond_ = nullptr;             // RadioGroup6: the background colour
    QPushButton* boutonPermuterCouleurs_ = nullptr; // Button10: "Permuter couleurs 1 et 2"
    QPushButton* boutonChoisirCouleurs_ = nullptr;  // Button6: "Choisir les couleurs"
    TRadioGroup* groupePrefixe_ = nullptr;          // RadioGroup3: the file name's prefix
    QPushButton* boutonEnregistrer_ = nullptr;      // Button2: saves, memorises pattern and colours
    QLabel* etiquetteNomFichier_ = nullptr;         // Label6: the file saved
    EtiquetteElidee* etiquetteDossierImages_ = nullptr; // Label7: the pictures folder
    QLineEdit* champQualiteJpeg_ = nullptr;             // Edit1
    QPushButton* boutonMettreAZero_ = nullptr;          // Button5: "&Mettre à 0 n° fichiers"
    QPushButton* boutonSauverMotifs_ = nullptr;         // Button8: "Sauver motifs et couleurs"
    QPushButton* boutonChargerMotifs_ = nullptr;        // Button9: "Charger motifs et couleurs"
};
