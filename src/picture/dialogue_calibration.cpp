/*
 * Sets two things the measures depend on: how many device pixels make a millimetre on this screen,
 * and how far the eyes are from it. The pixels field and the painted bar show the same scale, and
 * longueurBarre_ holds the bar's length in device pixels. Moving the bar rewrites the field as
 * length divided by reference, while choosing a reference or asking for the reported size resizes
 * the bar from the scale and leaves the rounding out of the field. The settings object is only
 * read until done() has accepted both fields, and is then written in one go.
 */
#include "picture/dialogue_calibration.h"

#include "controls/controles_nommes.h"
#include "controls/dialogues.h"
#include "core/reglages/reglages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
// The two lengths, in mm, behind the entries of choixReference_; the labels in that list repeat
// them as text, so a length changed here must be changed there too.
constexpr double carteMm = 85.60;
constexpr double regleMm = 100.0;
// Upper limit of the bar, in device pixels. It also bounds the scale the bar can express: with the
// 100 mm ruler 4000 pixels stand for 40 pixels per mm, with the card for about 46.7.
constexpr int longueurBarreMax = 4000;
} // namespace

// Both widths must describe the same physical pixels: a desktop 1536 logical pixels wide at a
// ratio of 1.25 counts as 1920 device pixels, set against the panel's width in mm. Without a
// window, or a window without a screen, the default scale is returned.
double PixelsParMmAnnonces(const QWidget* fenetre) {
    const QScreen* ecran = fenetre ? fenetre->screen() : nullptr;
    if (!ecran)
        return pixelsParMmParDefaut;
    // In device pixels: on a scaled desktop the screen's size is given in logical pixels.
    const int largeurAppareil = qRound(ecran->size().width() * ecran->devicePixelRatio());
    return PixelsParMmDeTaille(largeurAppareil, ecran->physicalSize().width());
}

// A stored scale wins over the reported one. The distance is looked up by the name of the chosen
// pupil, which is empty when the measures are for all pupils.
Calibration CalibrationEcran(const ReglagesMesures& mesures, const QWidget* fenetre) {
    return {mesures.pixelsParMm.value_or(PixelsParMmAnnonces(fenetre)),
            mesures.Distance(mesures.eleve)};
}

// The groups are built first because the two calls at the end use their controls. `mesures` and
// `dialogues` are kept by reference and must outlive the dialog.
DialogueCalibration::DialogueCalibration(ReglagesMesures& mesures, const QStringList& eleves,
                                         Dialogues& dialogues, QWidget* parent)
    : QDialog(parent)
    , mesures_(mesures)
    , dialogues_(dialogues) {
    setObjectName(QStringLiteral("DialogueCalibration"));
    setWindowTitle(QStringLiteral("Calibrer l'écran"));
    // The parent's screen is asked, since this dialog has not been placed on one yet. With no
    // parent and no stored scale, the field starts at the default.
    const Calibration actuelle = CalibrationEcran(mesures, parent);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(CreerGroupeEcran(actuelle.pixelsParMm));
    disposition->addWidget(CreerGroupeDistance(eleves));
    disposition->addWidget(CreerBoutons());
    // The pupil was selected before the list's signal was connected, so the distance field is
    // still empty until this call.
    AfficherDistanceEleve();
    // The card is the list's first entry and thus the reference at the start. A scale of 3.7795
    // gives 323.5, so a bar of 324 pixels; writing that back would turn the field into 3.785,
    // hence `false`.
    ChangerLongueurBarre(int(std::lround(actuelle.pixelsParMm * carteMm)), false);
}

// "Écran": the pixels per millimetre, typed, taken from the size the screen reports, or set by
// matching the bar to the reference chosen.
QGroupBox* DialogueCalibration::CreerGroupeEcran(double pixelsParMm) {
    auto* groupeEcran = Nomme(new QGroupBox(QStringLiteral("Écran"), this), "GroupeEcran");
    editPixels_ = Champ(TexteReel(pixelsParMm, 4), "EditPixelsParMm", groupeEcran);
    auto* labelPixels =
        Etiquette(QStringLiteral("&Pixels par millimètre :"), "LabelPixelsParMm", groupeEcran);
    labelPixels->setBuddy(editPixels_);
    editPixels_->setAccessibleName(QStringLiteral("Pixels par millimètre"));
    editPixels_->setToolTip(QStringLiteral("Pixels de l'écran dans un millimètre, de %1 à %2 "
                                           "(« , » ou « . » pour les décimales)")
                                .arg(TexteReel(pixelsParMmMin, 1), TexteReel(pixelsParMmMax, 0)));
    auto* boutonTaille = Bouton(QStringLiteral("Depuis la &taille annoncée par l'écran"),
                                "BoutonTailleEcran", groupeEcran);
    boutonTaille->setToolTip(QStringLiteral("Reprendre la largeur en millimètres que l'écran "
                                            "annonce ; 96 points par pouce s'il n'en annonce "
                                            "pas"));
    choixReference_ = Nomme(new QComboBox(groupeEcran), "ChoixReference");
    choixReference_->addItems(
        {QStringLiteral("Carte bancaire (85,60 mm)"), QStringLiteral("Règle (100 mm)")});
    auto* labelReference = Etiquette(QStringLiteral("&Référence :"), "LabelReference", groupeEcran);
    labelReference->setBuddy(choixReference_);
    choixReference_->setAccessibleName(QStringLiteral("Référence posée contre la barre"));
    choixReference_->setToolTip(QStringLiteral("L'objet de longueur connue posé contre la barre "
                                               "de l'écran : une carte bancaire de 85,60 mm ou "
                                               "les 100 premiers millimètres d'une règle"));
    barre_ = Nomme(new QFrame(groupeEcran), "BarreEtalon");
    barre_->setFrameShape(QFrame::NoFrame);
    // Painted by the dialog in device pixels (eventFilter), longueurBarre_ of them.
    QPalette noire = barre_->palette();
    // eventFilter() fills the bar with this palette colour, so changing it here changes the bar.
    noire.setColor(QPalette::WindowText, Qt::black);
    barre_->setPalette(noire);
    barre_->setFixedHeight(24);
    // A QFrame takes no focus by default, and without focus the arrow keys would never reach the
    // bar.
    barre_->setFocusPolicy(Qt::StrongFocus);
    barre_->setAccessibleName(QStringLiteral("Barre à la longueur de la référence"));
    barre_->setToolTip(QStringLiteral("Rendre cette barre aussi longue que la référence posée "
                                      "sur l'écran : flèches gauche et droite, un pixel ; "
                                      "avec Maj, dix pixels"));
    // The bar's paint and key events now pass through eventFilter() first, which spares a QFrame
    // subclass.
    barre_->installEventFilter(this);
    texteBarre_ = Etiquette(QString(), "LabelBarre", groupeEcran);
    auto* plusCourt = Bouton(QStringLiteral("Plus &court"), "BoutonPlusCourt", groupeEcran);
    auto* plusLong = Bouton(QStringLiteral("Plus &long"), "BoutonPlusLong", groupeEcran);
    plusCourt->setToolTip(QStringLiteral("Raccourcir la barre d'un pixel"));
    plusLong->setToolTip(QStringLiteral("Allonger la barre d'un pixel"));
    // With auto-repeat a held button keeps sending clicked, so the bar goes on changing one pixel
    // at a time.
    plusCourt->setAutoRepeat(true);
    plusLong->setAutoRepeat(true);

    auto* grilleEcran = new QGridLayout(groupeEcran);
    grilleEcran->addWidget(labelPixels, 0, 0);
    grilleEcran->addWidget(editPixels_, 0, 1);
    grilleEcran->addWidget(boutonTaille, 1, 0, 1, 2);
    grilleEcran->addWidget(labelReference, 2, 0);
    grilleEcran->addWidget(choixReference_, 2, 1);
    auto* ligneBarre = new QHBoxLayout;
    ligneBarre->addWidget(barre_, 0, Qt::AlignLeft);
    ligneBarre->addStretch(1);
    grilleEcran->addLayout(ligneBarre, 3, 0, 1, 2);
    auto* ligneBoutons = new QHBoxLayout;
    ligneBoutons->addWidget(plusCourt);
    ligneBoutons->addWidget(plusLong);
    ligneBoutons->addWidget(texteBarre_, 1);
    grilleEcran->addLayout(ligneBoutons, 4, 0, 1, 2);
    // The field gets the reported scale to four decimals, then the bar is fitted to it. Passing
    // `false` keeps the bar's whole number of pixels from overwriting that finer value.
    connect(boutonTaille, &QPushButton::clicked, this, [this] {
        const double annonces = PixelsParMmAnnonces(this);
        editPixels_->setText(TexteReel(annonces, 4));
        ChangerLongueurBarre(int(std::lround(annonces * LongueurReferenceMm())), false);
    });
    connect(plusCourt, &QPushButton::clicked, this,
            [this] { ChangerLongueurBarre(longueurBarre_ - 1); });
    connect(plusLong, &QPushButton::clicked, this,
            [this] { ChangerLongueurBarre(longueurBarre_ + 1); });
    // A new reference keeps the scale and changes the bar: at 5 pixels per mm it goes from 428
    // pixels for the card to 500 for the ruler. Text that does not read as a number counts as the
    // default scale here, and stays in the field for done() to refuse. The connection comes after
    // addItems(), so filling the list does not trigger it.
    connect(choixReference_, &QComboBox::currentIndexChanged, this, [this] {
        const std::optional<double> p = ReelSaisi(editPixels_->text());
        ChangerLongueurBarre(
            int(std::lround(p.value_or(pixelsParMmParDefaut) * LongueurReferenceMm())), false);
    });
    return groupeEcran;
}

// "Distance de vision": the pupil (or all pupils) and their distance, shown for the pupil the
// measures are for.
QGroupBox* DialogueCalibration::CreerGroupeDistance(const QStringList& eleves) {
    auto* groupeDistance =
        Nomme(new QGroupBox(QStringLiteral("Distance de vision"), this), "GroupeDistance");
    choixEleve_ = Nomme(new QComboBox(groupeDistance), "ChoixEleve");
    choixEleve_->addItem(QStringLiteral("Tous les élèves"));
    choixEleve_->addItems(eleves);
    auto* labelEleve = Etiquette(QStringLiteral("&Élève :"), "LabelEleve", groupeDistance);
    labelEleve->setBuddy(choixEleve_);
    choixEleve_->setAccessibleName(QStringLiteral("Élève"));
    choixEleve_->setToolTip(QStringLiteral("L'élève dont la distance est réglée ici et pour "
                                           "qui les mesures sont données ; « Tous les élèves » : "
                                           "la distance de ceux qui n'en ont pas une à eux"));
    // findText() gives -1 for a pupil no longer in the list, and 0 is the entry for all pupils; in
    // both cases, as with an empty name, the selection stays on that first entry.
    if (const int i = choixEleve_->findText(mesures_.eleve); !mesures_.eleve.isEmpty() && i > 0)
        choixEleve_->setCurrentIndex(i);
    editDistance_ = Champ(QString(), "EditDistance", groupeDistance);
    auto* labelDistance =
        Etiquette(QStringLiteral("&Distance en cm :"), "LabelDistance", groupeDistance);
    labelDistance->setBuddy(editDistance_);
    editDistance_->setAccessibleName(QStringLiteral("Distance en cm"));
    editDistance_->setToolTip(QStringLiteral("Distance des yeux à l'écran en centimètres, de %1 "
                                             "à %2")
                                  .arg(TexteReel(distanceMinCm, 0), TexteReel(distanceMaxCm, 0)));
    auto* grilleDistance = new QGridLayout(groupeDistance);
    grilleDistance->addWidget(labelEleve, 0, 0);
    grilleDistance->addWidget(choixEleve_, 0, 1);
    grilleDistance->addWidget(labelDistance, 1, 0);
    grilleDistance->addWidget(editDistance_, 1, 1);
    connect(choixEleve_, &QComboBox::currentIndexChanged, this,
            &DialogueCalibration::AfficherDistanceEleve);
    return groupeDistance;
}

// "Valider" and "Annuler".
QDialogButtonBox* DialogueCalibration::CreerBoutons() {
    auto* boutons = Nomme(new QDialogButtonBox(this), "BoutonsCalibration");
    auto* ok = Bouton(QStringLiteral("&Valider"), "BoutonValider", this);
    auto* annuler = Bouton(QStringLiteral("&Annuler"), "BoutonAnnuler", this);
    ok->setToolTip(QStringLiteral("Garder ce calibrage et cette distance"));
    annuler->setToolTip(QStringLiteral("Fermer sans rien changer"));
    boutons->addButton(ok, QDialogButtonBox::AcceptRole);
    boutons->addButton(annuler, QDialogButtonBox::RejectRole);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return boutons;
}

// Relies on the order of the entries in choixReference_: index 1 is the ruler, and any other index
// counts as the card.
double DialogueCalibration::LongueurReferenceMm() const {
    return choixReference_->currentIndex() == 1 ? regleMm : carteMm;
}

// Every change of the bar goes through here, so its length, its widget, the field and the caption
// stay in step. Out-of-range lengths are clamped rather than refused, which lets callers add or
// subtract a step without checking.
void DialogueCalibration::ChangerLongueurBarre(int pixels, bool ecrireChamp) {
    longueurBarre_ = std::clamp(pixels, 1, longueurBarreMax);
    // The frame holds the bar's device pixels; the bar itself is painted to the pixel.
    barre_->setFixedWidth(qCeil(longueurBarre_ / barre_->devicePixelRatioF()));
    // Needed even when the widget keeps its width: at a ratio of 2, bars of 323 and 324 device
    // pixels both need 162 logical pixels, so the resize alone would not repaint.
    barre_->update();
    // The scale is taken from the clamped length: 428 pixels against the card write 5 pixels per
    // mm.
    if (ecrireChamp)
        editPixels_->setText(TexteReel(longueurBarre_ / LongueurReferenceMm(), 4));
    texteBarre_->setText(QStringLiteral("%1 pixels pour %2 mm")
                             .arg(longueurBarre_)
                             .arg(TexteReel(LongueurReferenceMm())));
}

bool DialogueCalibration::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == barre_ && evenement->type() == QEvent::Paint) {
        // Exactly longueurBarre_ device pixels long, whatever the desktop's scale.
        QPainter peintre(barre_);
        const qreal ratio = barre_->devicePixelRatioF();
        // Cancels the scaling Qt applies, so one painter unit is one device pixel. The height is
        // converted the other way: 24 logical pixels at a ratio of 1.5 fill 36.
        peintre.scale(1.0 / ratio, 1.0 / ratio);
        peintre.fillRect(QRect(0, 0, longueurBarre_, qCeil(barre_->height() * ratio)),
                         barre_->palette().color(QPalette::WindowText));
        // Returning true keeps the event from the frame, whose own painting is replaced by the
        // fill above.
        return true;
    }
    if (objet == barre_ && evenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        const int pas = touche->modifiers() & Qt::ShiftModifier ? 10 : 1;
        if (touche->key() == Qt::Key_Right || touche->key() == Qt::Key_Left) {
            // No bounds check is needed: Shift+Left on a bar of 5 pixels asks for -5 and the clamp
            // makes it 1.
            ChangerLongueurBarre(longueurBarre_ + (touche->key() == Qt::Key_Right ? pas : -pas));
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

// Index 0 stands for all pupils and is looked up under an empty name. The field is reloaded from
// the stored settings at each change of pupil, so only the distance shown on acceptance gets
// saved.
void DialogueCalibration::AfficherDistanceEleve() {
    const QString eleve = choixEleve_->currentIndex() > 0 ? choixEleve_->currentText() : QString();
    editDistance_->setText(TexteReel(mesures_.Distance(eleve), 1));
}

// accept() and reject() both end here. Only acceptance is checked; any other result closes at once
// and leaves the settings as they were.
void DialogueCalibration::done(int resultat) {
    if (resultat != QDialog::Accepted) {
        QDialog::done(resultat);
        return;
    }
    // A field out of its range is named, and the dialog stays open.
    const auto lire = [this](const QLineEdit* champ, const QString& nom, double min,
                             double max) -> std::optional<double> {
        const std::optional<double> valeur = ReelSaisi(champ->text());
        // Both bounds are allowed values. The test for a value comes first because text that does
        // not read yields an empty optional.
        if (valeur && *valeur >= min && *valeur <= max)
            return valeur;
        dialogues_.Erreur(this, QStringLiteral("%1 : '%2' n'est pas un nombre de %3 à %4")
                                    .arg(nom, champ->text(), TexteReel(min, 1), TexteReel(max, 0)));
        return std::nullopt;
    };
    const std::optional<double> pixels =
        lire(editPixels_, QStringLiteral("Pixels par millimètre"), pixelsParMmMin, pixelsParMmMax);
    if (!pixels)
        return;
    // The distance is read before anything is stored, so a wrong distance does not leave a new
    // scale saved without it.
    const std::optional<double> distance =
        lire(editDistance_, QStringLiteral("Distance en cm"), distanceMinCm, distanceMaxCm);
    if (!distance)
        return;
    mesures_.pixelsParMm = *pixels;
    // A named pupil gets an entry of their own and becomes the one measured for; the first entry
    // clears the name and changes the common distance instead, leaving the pupils' own distances
    // alone.
    if (choixEleve_->currentIndex() > 0) {
        mesures_.eleve = choixEleve_->currentText();
        mesures_.distancesEleves[mesures_.eleve] = *distance;
    } else {
        mesures_.eleve.clear();
        mesures_.distanceCm = *distance;
    }
    // Closing comes last, so code waiting for the dialog's result finds the new values already
    // stored.
    QDialog::done(resultat);
}
