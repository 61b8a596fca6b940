#pragma once

#include "core/dessin/description_dessin.h"
#include "picture/intentions_dessin.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QRect>

#include <array>
#include <functional>
#include <memory>

class AtelierImages;
class Dialogues;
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
// Every change of a control runs its handler, whether the user made it or the program wrote
// it (an integer field's text, a radio group's selection); filling the window therefore
// re-renders through the fields' own handlers. The fields are the master copy of what the
// window edits: the other windows act on it through its intents (IntentionsDessin), which
// write the fields as a user would.
//
// Renders wait while the window is hidden: the picture is drawn once when the window is shown,
// and again whenever the picture area changes size. Hiding the window releases the full-size
// raster; the reduced picture stays.
//
// The window's code is split by concern: fenetre_dessin.cpp builds and wires it,
// fenetre_dessin_panneau.cpp builds the groups of the right-hand panel, fenetre_dessin_apercu.cpp
// frames and draws the preview, fenetre_dessin_champs.cpp reads the fields and runs their
// handlers, and each feature has its own unit: fenetre_dessin_enregistrement.cpp (saving),
// fenetre_dessin_memoire.cpp (the memory's positions), fenetre_dessin_modeles.cpp (the
// pattern-and-colour files), fenetre_dessin_impression.cpp (print preview and printing).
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

    // Frames the area, renders the description at full size and shows it reduced.
    void AfficherApercu();
    // Measures and clears the picture area, computes the reduction and rectApercu, writes the
    // info and advised-stripe texts. False when the area has no size (nothing can be drawn).
    bool CadrerApercu();
    // Shows a full-size raster reduced into rectApercu (the save draws its own render here).
    void DessinerDansApercu(const QImage& raster);
    // Shows the controls of the drawing type and sets typeDessin.
    void AdapterTypeDessin();
    // Reads the fields into the description, in a fixed order. A numeric text that is not a
    // whole number stops the reading there with the French conversion message, and false: the
    // fields before it are taken, the later ones are not. An empty letter field keeps the
    // previous letter.
    bool LireParametresDessin();
    // The prefix in use: choixPrefixe and its text, from the prefix group.
    void LirePrefixe();
    // Paint the background group and the fill group in their colours, with a readable text.
    void AfficherFond();
    void AfficherRemplissage();

    // "&Enregistrer image + mémoriser motif et couleurs": renders the picture at full size,
    // memorises its pattern and colours, shows it (when the picture area has a size), and
    // writes it to the next numbered file of the prefix in use whose name is free; the file
    // label names the files passed over. A step that fails says why and stops the save; what
    // the earlier steps did stays (the memory; the counter once a number was taken).
    void EnregistrerImage();
    // "&Mettre à 0 n° fichiers": after a Yes, the three counters go back to 0.
    void RemettreNumerosAZero();
    // "Charger motifs et couleurs" and "Sauver motifs et couleurs".
    void ChargerMotifsCouleurs();
    void SauverMotifsCouleurs();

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
    // "Ouvrir le dossier des images": the pictures folder (CheminDesFichiers), created when
    // missing, is handed to the folder opener; a folder that cannot be made or opened is said
    // on the status line.
    void OuvrirDossierImages();
    // A recent pattern-and-colour file chosen in the menu: read as "Charger motifs et
    // couleurs" reads the file it is given. A file that no longer exists is taken out of the
    // list, and the status line says so.
    void OuvrirFichierRecent(const QString& chemin);

    // The store of the recent files; without one, the program's own (MagasinReglagesQt),
    // opened for each read and write. `magasin` must outlive the window.
    void UtiliserMagasin(MagasinReglages& magasin);
    // What opens a folder in the desktop's file manager (QDesktopServices::openUrl unless
    // replaced); it returns false when the folder could not be shown.
    using OuvreurDossier = std::function<bool(const QString& dossier)>;
    void UtiliserOuvreurDossier(OuvreurDossier ouvreur) { ouvreurDossier_ = std::move(ouvreur); }
    // The recent files as the store keeps them, most recent first.
    QStringList FichiersRecents() const;
    // The text of the status line.
    QString LigneEtat() const;

    // "Appliquer" beside the "Unité" choice: the measure typed in the unit chosen (mm: the
    // stripe or figure width; c/cm, c/°: the frequency of the grating) becomes the pixel values
    // of "L" and "x", written into those fields as a user would, on this screen (its
    // calibration and the distance of the pupil chosen for the measures) or, in print preview,
    // on the page. The value actually drawn is shown beside the request. A request the pixels
    // cannot draw, or a text that is not a positive number, is said in a French message and
    // changes nothing. In pixels nothing is converted.
    void AppliquerMesure();
    // The measures line under the info text: what the stripes or figures measure on this screen
    // (or on the page in print preview); empty for glyphs.
    QString TexteMesures() const;
    // True once a measure has been applied: a PDF written from print preview then asks to be
    // printed at true size.
    bool MesureDemandee() const { return mesureDemandee_; }

    // The description's colours changed (couleursModifiees of AtelierImages runs it): the
    // background and fill groups are painted in them again. Nothing is rendered.
    void AppliquerCouleurs();

    QString PrefixeCourant() const { return prefixeCourant_; }
    QRect RectApercu() const { return rectApercu_; }
    QAction& MenuParametres() const { return *menuParametres_; }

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

protected:
    // Every way of closing comes through here: the fields are read, then the picture settings;
    // a field that does not read keeps the window open.
    void done(int resultat) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Builders, one per part of the window (fenetre_dessin_panneau.cpp for the panel).
    void CreerMenu();
    void CreerMenuFichier(QMenu* fichier);
    void RemplirMenuRecents();
    void CreerZoneApercu();
    void DecrireControles();
    void DecrireChampsEtBoutons();
    void DecrireFleches();
    void DecrireItems();
    void DecrireItemsPrefixes();
    QWidget* CreerPanneau();
    void CreerTypeDessin(QVBoxLayout* colonne, QWidget* panneau);
    void CreerTraces(QVBoxLayout* colonne, QWidget* panneau);
    void CreerMotif(QVBoxLayout* colonne, QWidget* panneau);
    void CreerUnite(QVBoxLayout* colonne, QWidget* panneau);
    void CreerOptionsImpression();
    void CreerMemoire(QGridLayout* grille, int ligne, QWidget* groupe);
    void CreerRemplissageEtFond(QVBoxLayout* colonne, QWidget* panneau);
    void CreerBoutonsCouleurs(QVBoxLayout* colonne, QWidget* panneau);
    void CreerEnregistrement(QVBoxLayout* colonne, QWidget* panneau);
    void CreerModeles(QVBoxLayout* colonne, QWidget* panneau);
    void Connecter();

    void MontrerControlesDuType(bool motifs);
    void PlacerSurZone();
    void ZoneChangee();

    void ClicTypeDessin();
    void ClicFond();
    void ClicStyle();
    void LettreModifiee(const QString& texte);
    void ChoisirFonte();
    void ChoisirCouleurs();
    void PermuterCouleurs();
    // The memory's position fields (fenetre_dessin_memoire.cpp): a whole number applies its
    // entry at once; any other text is said when the field is left.
    void PositionMotifModifiee(const QString& texte);
    void PositionCouleursModifiee(const QString& texte);
    void PositionQuittee(QLineEdit* champ);
    void AjusterFlechesMemoire();
    // Shows the outcome of reading a pattern-and-colour file.
    void SignalerLecture(const LectureMotifs& lecture);
    // The warning said before a pattern-and-colour file is loaded.
    void PrevenirChargement();
    // Reads the pattern-and-colour file `chemin` (nothing when empty) into the memory, the
    // viewer and the recent files, then recalls entry 1 of each list.
    void LireFichierMotifs(const QString& chemin);
    // The recent files: `chemin` put first, or taken out; the store and the menu follow.
    void RetenirFichierRecent(const QString& chemin);
    void OublierFichierRecent(const QString& chemin);
    void EcrireLigneEtat(const QString& texte);
    // Printing (fenetre_dessin_impression.cpp).
    Imprimante& ObtenirImprimante();
    void ImprimerVersPdf();

    AtelierImages& atelier_;
    DescriptionDessin& description_;
    Reglages& reglages_;
    Dialogues& dialogues_;
    const Chemins& chemins_;
    Imprimante* imprimante_ = nullptr;
    std::unique_ptr<Imprimante> imprimantePropre_; // made when no printer was given
    MagasinReglages* magasin_ = nullptr;           // null: the program's own store
    OuvreurDossier ouvreurDossier_;

    QImage bitmapDessin_; // the last full-size render, handed back to the renderer for reuse
    bool apercuEnAttente_ = true;
    QSize tailleZoneDessinee_;
    QRect rectApercu_;
    QString prefixeCourant_;
    QFont derniereFonte_; // the font dialog opens on its own last choice
    std::array<Couleur, 4> couleursFond_{0, couleurBleuPur, couleurVertPur, couleurRougePur};
    std::array<Couleur, 4> couleursRemplissage_{0, couleurBleuPur, couleurVertPur, couleurRougePur};
    Couleur couleurRemplissageAffichee_ = 0;

    QAction* menuParametres_ = nullptr;
    QAction* actionEnregistrerImage_ = nullptr;
    QMenu* menuRecents_ = nullptr;
    QStatusBar* barreEtat_ = nullptr;
    QLabel* ligneEtat_ = nullptr;
    TZoneApercu* image1_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* labelMesures_ = nullptr; // the measures line, under Label9
    QCheckBox* casePiedDePage_ = nullptr;
    QWidget* blocUnite_ = nullptr;
    QComboBox* choixUnite_ = nullptr;
    QLineEdit* editMesure_ = nullptr;
    QPushButton* boutonMesure_ = nullptr;
    QLabel* labelMesureDessinee_ = nullptr;
    bool mesureDemandee_ = false;
    QLabel* label1_ = nullptr;
    QPushButton* button7_ = nullptr;
    QPushButton* button11_ = nullptr;
    QPushButton* button4_ = nullptr;

    TRadioGroup* radioGroup1_ = nullptr;
    QWidget* blocTraces_ = nullptr;
    TRadioGroup* radioGroup2_ = nullptr;
    QGroupBox* groupeTraces_ = nullptr;
    TRadioGroup* radioGroup4_ = nullptr;
    TCustomEditEntier* edit9_ = nullptr;
    TCustomEditEntier* edit4_ = nullptr;
    TCustomEditEntier* edit8_ = nullptr;
    QGroupBox* groupeMotif_ = nullptr;
    QLineEdit* edit3_ = nullptr;
    QPushButton* button3_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* labelTailleMotif_ = nullptr;
    TCustomEditEntier* edit2_ = nullptr;
    TRadioGroup* radioGroup5_ = nullptr;
    TCustomEditEntier* edit5_ = nullptr;
    TCustomEditEntier* edit57_ = nullptr;
    TCustomEditEntier* edit56_ = nullptr;
    QLineEdit* edit6_ = nullptr;
    QLineEdit* edit7_ = nullptr;
    TUpDown* upDown1_ = nullptr;
    TUpDown* upDown51_ = nullptr;
    TUpDown* upDown2_ = nullptr;
    TUpDown* upDown3_ = nullptr;
    QLabel* label13_ = nullptr;
    TRadioGroup* radioGroup7_ = nullptr;
    TRadioGroup* radioGroup6_ = nullptr;
    QPushButton* button10_ = nullptr;
    QPushButton* button6_ = nullptr;
    TRadioGroup* radioGroup3_ = nullptr;
    QPushButton* button2_ = nullptr;
    QLabel* label6_ = nullptr;
    QLabel* label7_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QPushButton* button5_ = nullptr;
    QPushButton* button8_ = nullptr;
    QPushButton* button9_ = nullptr;
};
