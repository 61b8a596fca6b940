#pragma once

#include "core/mesures/mesures.h"

#include <QDialog>
#include <QStringList>

class Dialogues;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
struct ReglagesMesures;

// What the screen of `fenetre` reports of its size, in pixels per mm (96 dpi when it reports
// nothing usable).
[[nodiscard]] double PixelsParMmAnnonces(const QWidget* fenetre);

// The calibration the measures of the drawing window use: the stored pixels per mm (else what
// the screen reports) and the distance of the pupil chosen for the measures.
[[nodiscard]] Calibration CalibrationEcran(const ReglagesMesures& mesures, const QWidget* fenetre);

// "Calibrer l'écran" ("DialogueCalibration"): sets the screen's pixels per millimetre, from the
// size the screen reports or by matching a bar on the screen to a credit card (85,60 mm) or a
// ruler (100 mm), and the viewing distance, of all pupils or of one pupil chosen in the list.
// OK writes them into `mesures` (the pupil chosen becomes the one the measures use); a value
// that does not read, or lies out of its range, is said in a French message naming its field
// and the dialog stays open. Cancel changes nothing.
class DialogueCalibration : public QDialog {
    Q_OBJECT
public:
    DialogueCalibration(ReglagesMesures& mesures, const QStringList& eleves, Dialogues& dialogues,
                        QWidget* parent = nullptr);

    // The bar's length in screen pixels; the pixels per mm field follows it unless
    // `ecrireChamp` is false (the bar then follows the field).
    int LongueurBarre() const { return longueurBarre_; }
    void ChangerLongueurBarre(int pixels, bool ecrireChamp = true);

protected:
    void done(int resultat) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The builders, in the order of the dialog's tab chain; each wires its own controls.
    QGroupBox* CreerGroupeEcran(double pixelsParMm);
    QGroupBox* CreerGroupeDistance(const QStringList& eleves);
    QDialogButtonBox* CreerBoutons();
    double LongueurReferenceMm() const;
    void AfficherDistanceEleve();

    ReglagesMesures& mesures_;
    Dialogues& dialogues_;
    QLineEdit* editPixels_;
    QLineEdit* editDistance_;
    QComboBox* choixReference_;
    QComboBox* choixEleve_;
    QFrame* barre_;
    QLabel* texteBarre_;
    int longueurBarre_ = 0;
};
