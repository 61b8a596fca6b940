#pragma once

#include "core/dessin/description_dessin.h"
#include "core/reglages/reglages.h"

#include <QDialog>
#include <QPointer>

class AtelierImages;
class Dialogues;
class IntentionsDessin;
class QGroupBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TRadioGroup;
class DialogueCalibration;
struct ListeEleves;

// The picture settings window ("Paramètres"): folder, file-name prefixes, file type, picture
// size, the three size presets and the return to the values loaded at start-up. Shown
// modally from the drawing window. Closing it by "&Revenir au Dessin" or its close box reads
// its fields back and refreshes the drawing window's prefix group; a width or height that is
// refused keeps it open. Escape cancels: the settings, the picture size and the drawing
// window's values go back to what they were when the window opened. Its fields follow the
// values whenever picture making says they changed as a whole.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    // `dessin` is the drawing window the settings act on, through its intents.
    TForm3(AtelierImages& atelier, Dialogues& dialogues, IntentionsDessin& dessin,
           QWidget* parent = nullptr);

    // Reads the fields into the current values: file type, width, height, then the three
    // prefixes without their leading and trailing blanks. A width or height that is not a whole
    // number from 1 to its largest size (8000 × 6000) stops the reading at that field with a
    // French message naming the field, and false.
    bool LireFenetreReglages();

    // The pupil list whose names the calibration offers; `eleves` must outlive the window.
    void UtiliserEleves(const ListeEleves& eleves) { eleves_ = &eleves; }

Q_SIGNALS:
    // F1: the help of picture making is asked for.
    void aideDemandee();

protected:
    void done(int resultat) override;
    // Each showing notes the values it starts from, for Escape.
    void showEvent(QShowEvent* event) override;
    // Escape without modifiers cancels (Annuler); other keys as in any dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // fenetre_reglages.cpp — building the window, in the order of its tab chain
    QGroupBox* CreerFichiers();
    QGroupBox* CreerTaille();
    void CreerRetours(QVBoxLayout* disposition);
    void CreerCalibration(QGroupBox* groupeTaille);

    // fenetre_reglages.cpp — the handlers
    // Shows the current picture size, file type, prefixes and folder in the fields (whenever
    // picture making says they changed as a whole).
    void AfficherReglages();
    // Preset k = 1..3: its size and the default prefixes and JPEG type here, quality 100 and
    // the default drawing values in the drawing window. Folder and counters stay.
    void AppliquerFormat(int k);
    // Opens a folder picker on the picture folder (or its nearest existing parent, when it does
    // not exist yet); the folder chosen becomes the picture folder
    // (with its final separator), shown in "Chemin : " and in a message. Cancelling changes
    // nothing.
    void ChoisirDossier();
    // "Calibrer l'écran…": opens the calibration dialog (window-modal, without waiting), with
    // the names of the pupil list when one was given. The dialog is kept until it closes.
    void CalibrerEcran();
    // "&Revenir au Dessin" and "Revenir aux valeurs de la session précédente".
    void RevenirAuDessin();
    void RevenirSessionPrecedente();
    // Escape: the settings and the description as the showing found them, except the
    // measures, which the calibration dialog confirmed on its own; the drawing window's values
    // too when a preset or the previous session rewrote them. The fields show them again, the
    // drawing window's prefixes and preview follow, and the window closes without reading.
    void Annuler();

    AtelierImages& atelier_;
    Reglages& reglages_;
    DescriptionDessin& description_;
    Dialogues& dialogues_;
    IntentionsDessin& dessin_;

    QLineEdit* champPrefixeNetB_;   // Edit1: files of type 1
    QLineEdit* champPrefixeVif_;    // Edit2: files of type 2
    QLineEdit* champPrefixePastel_; // Edit3: files of type 3
    QLineEdit* champLargeur_;       // Edit4: the picture's width
    QLineEdit* champHauteur_;       // Edit5: the picture's height
    QLabel* etiquetteDossier_;      // Label6: "Chemin : " and the picture folder
    TRadioGroup* groupeTypeImage_;  // RadioGroup1: Bitmap ou Jpeg
    const ListeEleves* eleves_ = nullptr;
    // What the showing started from, and whether the drawing window's values were rewritten.
    Reglages reglagesAvant_;
    DescriptionDessin descriptionAvant_;
    bool champsDessinEcrits_ = false;
    // The calibration dialog while it is open; cleared by Qt when the dialog closes (it deletes
    // itself), even while this window is being destroyed.
    QPointer<DialogueCalibration> calibration_;
};
