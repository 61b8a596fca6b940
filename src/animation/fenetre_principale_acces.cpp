// The pupil's access mode in the main window: the "Accès" box and the "Réglages d'accès…"
// panel (step, scan interval, debounce, hold, dwell time and radius, locked screen).
#include "animation/fenetre_principale.h"

#include "controls/controles_nommes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The range has to be set before any value: a new QSpinBox stops at 99, so 500 ms would be cut
// down. The step of 100 governs only the arrows and the wheel; a typed 1234 stays 1234 if it lies
// within the range.
QSpinBox* ChampMs(const char* nom, int min, int max, QWidget* parent) {
    auto* champ = Nomme(new QSpinBox(parent), nom);
    champ->setRange(min, max);
    champ->setSingleStep(100);
    champ->setSuffix(QStringLiteral(" ms"));
    return champ;
}
} // namespace

// Builds the row shown in the pupil's column and, with it, the hidden panel. Once it returns,
// every access control exists, which AfficherAcces, ChoixAcces and DecrireControlesAcces count on
// since they test no pointer.
QWidget* TFParametres::CreerChoixAcces(QWidget* groupe) {
    auto* ligne = new QWidget(groupe);
    auto* rangee = new QHBoxLayout(ligne);
    rangee->setContentsMargins(6, 0, 6, 0);
    auto* etiquette = Etiquette(QStringLiteral("Accès :"), "LabelAcces", ligne);
    acces_ = Nomme(new QComboBox(ligne), "ComboBoxAcces");
    // In the order of ModeAcces: the item's index is the mode.
    for (int mode = static_cast<int>(ModeAcces::clavierSouris);
         mode <= static_cast<int>(ModeAcces::regard); ++mode)
        acces_->addItem(NomModeAcces(static_cast<ModeAcces>(mode)));
    etiquette->setBuddy(acces_);
    auto* reglages = Bouton(QStringLiteral("Réglages d'accès…"), "BoutonReglagesAcces", ligne);
    rangee->addWidget(etiquette);
    rangee->addWidget(acces_, 1);
    rangee->addWidget(reglages);
    // Must come after acces_ is created and filled: the panel connects to that box and sets its
    // current mode straight away.
    CreerPanneauAcces();
    // The panel does not block the main window, so it may already be open behind it. show() alone
    // would then change nothing visible; raise() and activateWindow() bring it to the front with
    // the keyboard focus.
    connect(reglages, &QPushButton::clicked, this, [this] {
        panneauAcces_->show();
        panneauAcces_->raise();
        panneauAcces_->activateWindow();
    });
    return ligne;
}

// The window owns the panel and its fields from the start, opened or not, so the choices can be
// filled in and read without the panel ever being shown.
void TFParametres::CreerPanneauAcces() {
    panneauAcces_ = new QDialog(this);
    panneauAcces_->setObjectName(QStringLiteral("PanneauAcces"));
    panneauAcces_->setWindowTitle(QStringLiteral("Réglages d'accès"));
    auto* pile = new QVBoxLayout(panneauAcces_);
    auto* formulaire = new QFormLayout;
    pas_ = Nomme(new QComboBox(panneauAcces_), "ComboBoxPas");
    // The number of pixels goes along as item data: AfficherAcces finds the row by it and
    // ChoixAcces reads it back, so neither depends on the displayed text or on the row order.
    for (const int pas : ReglagesAcces::pasPermis)
        pas_->addItem(QStringLiteral("%1 px").arg(pas), pas);
    intervalle_ = ChampMs("SpinIntervalle", ReglagesAcces::intervalleMin,
                          ReglagesAcces::intervalleMax, panneauAcces_);
    antirebond_ = ChampMs("SpinAntirebond", ReglagesAcces::attenteMin, ReglagesAcces::attenteMax,
                          panneauAcces_);
    maintien_ = ChampMs("SpinMaintien", ReglagesAcces::attenteMin, ReglagesAcces::attenteMax,
                        panneauAcces_);
    fixation_ = ChampMs("SpinFixation", ReglagesAcces::fixationMin, ReglagesAcces::fixationMax,
                        panneauAcces_);
    rayon_ = Nomme(new QSpinBox(panneauAcces_), "SpinRayon");
    rayon_->setRange(ReglagesAcces::rayonMin, ReglagesAcces::rayonMax);
    rayon_->setSingleStep(5);
    verrouille_ = Nomme(new QCheckBox(QStringLiteral("Écran verrouillé"), panneauAcces_),
                        "CheckEcranVerrouille");
    formulaire->addRow(QStringLiteral("Pas des déplacements :"), pas_);
    formulaire->addRow(QStringLiteral("Intervalle du défilement :"), intervalle_);
    formulaire->addRow(QStringLiteral("Anti-rebond :"), antirebond_);
    formulaire->addRow(QStringLiteral("Maintien avant acceptation :"), maintien_);
    formulaire->addRow(QStringLiteral("Durée de fixation du regard :"), fixation_);
    formulaire->addRow(QStringLiteral("Rayon de fixation (px) :"), rayon_);
    pile->addLayout(formulaire);
    pile->addWidget(verrouille_);
    auto* fermer =
        Bouton(QStringLiteral("Fermer les réglages"), "BoutonFermerReglagesAcces", panneauAcces_);
    // Hiding keeps the fields and their values. There is nothing to confirm or cancel: ChoixAcces
    // reads whatever the fields hold when it is called.
    connect(fermer, &QPushButton::clicked, panneauAcces_, &QDialog::hide);
    pile->addWidget(fermer);
    connect(acces_, &QComboBox::currentIndexChanged, this, &TFParametres::ActiverChampsRegard);
    // Comes last among the fields because it writes to all of them. They hold the default choices
    // until a pupil's own are shown.
    AfficherAcces(ReglagesAcces{});
    TitrerPanneauAcces();
}

// A disabled field keeps its value and ChoixAcces still reads it, so leaving the gaze mode and
// coming back loses neither the dwell time nor the radius.
void TFParametres::ActiverChampsRegard() {
    const bool regard = acces_->currentIndex() == static_cast<int>(ModeAcces::regard);
    fixation_->setEnabled(regard);
    rayon_->setEnabled(regard);
}

// eleveCourant_ indexes the table directly, entry 0 being the unnamed one, whereas the pupil box
// shows entry 1 at row 0. The title is a copy of the name: call this again after a change of pupil
// or a renaming, once the table and eleveCourant_ agree, as at() throws on an index past the end.
void TFParametres::TitrerPanneauAcces() {
    panneauAcces_->setWindowTitle(
        eleveCourant_ > 0 ? QStringLiteral("Réglages d'accès de %1")
                                .arg(eleves_.tableEleves.at(static_cast<size_t>(eleveCourant_)).nom)
                          : QStringLiteral("Réglages d'accès"));
}

// Runs after CreerChoixAcces. The two buttons have no field and are found by object name, so a
// name changed where they are created must change here too. The ranges in the tooltips are plain
// text and do not follow the limits in ReglagesAcces.
void TFParametres::DecrireControlesAcces() {
    const struct {
        QWidget* controle;
        const char* nom;
        const char* bulle;
    } descriptions[] = {
        {acces_, "Accès",
         "Comment l'élève déplace les images : clavier et souris, un ou deux contacteurs "
         "(Espace, Entrée), défilement automatique, ou regard"},
        {findChild<QWidget*>(QStringLiteral("BoutonReglagesAcces")), "Réglages d'accès",
         "Pas, intervalle du défilement, anti-rebond, maintien, durée et rayon de fixation, et "
         "écran verrouillé de l'élève"},
        {pas_, "Pas des déplacements", "Les pixels d'un déplacement par contacteur : 5, 20 ou 50"},
        {intervalle_, "Intervalle du défilement",
         "Le temps entre deux étapes du défilement, et d'un maintien du contacteur : 500 à "
         "5000 ms"},
        {antirebond_, "Anti-rebond",
         "Les appuis rapprochés de moins de ce temps comptent pour un : 0 à 2000 ms"},
        {maintien_, "Maintien avant acceptation",
         "Un appui plus court que ce temps ne compte pas : 0 à 2000 ms"},
        {fixation_, "Durée de fixation du regard",
         "Le temps que le pointeur reste immobile sur une image pour la prendre ou la "
         "lâcher : 500 à 3000 ms (accès par le regard)"},
        {rayon_, "Rayon de fixation (px)",
         "De combien de pixels le pointeur peut bouger en restant immobile pour la fixation : "
         "10 à 80 px (accès par le regard)"},
        {verrouille_, "Écran verrouillé",
         "L'écran d'animation occupe tout l'écran et ne se quitte qu'en maintenant Ctrl + Maj + "
         "Q pendant 2 secondes"},
        {findChild<QWidget*>(QStringLiteral("BoutonFermerReglagesAcces")),
         "Fermer les réglages d'accès", "Cache ce panneau ; les réglages restent ceux de l'élève"},
    };
    for (const auto& d : descriptions) {
        d.controle->setAccessibleName(QString::fromUtf8(d.nom));
        d.controle->setToolTip(QString::fromUtf8(d.bulle));
    }
}

// Only fills the controls; the pupil's entry is not touched. The values are bounded first, so that
// the mode is valid before it serves as a row number.
void TFParametres::AfficherAcces(const ReglagesAcces& acces) {
    const ReglagesAcces r = acces.Bornees();
    acces_->setCurrentIndex(static_cast<int>(r.mode));
    // findData gives -1 for a step that is not in the list, and max turns it into row 0. Row -1
    // would empty the box, and ChoixAcces would then read a step of 0.
    pas_->setCurrentIndex(std::max(0, pas_->findData(r.pas)));
    intervalle_->setValue(r.intervalleMs);
    antirebond_->setValue(r.antirebondMs);
    maintien_->setValue(r.maintienMs);
    fixation_->setValue(r.fixationMs);
    rayon_->setValue(r.rayonPx);
    // Called directly because the box signals only a change of row: if the mode to show is already
    // the current one, the connection stays silent and the newly created gaze fields would remain
    // enabled in another mode.
    ActiverChampsRegard();
    verrouille_->setChecked(r.ecranVerrouille);
}

// The reverse of AfficherAcces: reads all the controls, the disabled ones included, and stores
// nothing itself.
ReglagesAcces TFParametres::ChoixAcces() const {
    ReglagesAcces r;
    // With no row selected the index is -1, which becomes 0 rather than a value outside the modes.
    r.mode = static_cast<ModeAcces>(std::max(0, acces_->currentIndex()));
    r.pas = pas_->currentData().toInt();
    r.intervalleMs = intervalle_->value();
    r.antirebondMs = antirebond_->value();
    r.maintienMs = maintien_->value();
    r.fixationMs = fixation_->value();
    r.rayonPx = rayon_->value();
    r.ecranVerrouille = verrouille_->isChecked();
    return r.Bornees();
}
