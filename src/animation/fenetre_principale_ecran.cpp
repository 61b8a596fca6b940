// "Écran de l'élève": the screen the animation screen opens on, chosen among the screens of the
// desktop, kept in the settings.
#include "animation/fenetre_principale.h"

#include "controls/controles_nommes.h"
#include "core/reglages/ecran_eleve.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

// Builds the labelled row and fills it at once. The name kept in the settings is read before
// RemplirEcrans runs, because the fill uses ecranEleve_ to decide which entry to select.
QWidget* TFParametres::CreerChoixEcran(QWidget* groupe) {
    auto* ligne = new QWidget(groupe);
    auto* disposition = new QHBoxLayout(ligne);
    disposition->setContentsMargins(0, 0, 0, 0);
    choixEcran_ = Nomme(new QComboBox(ligne), "ComboBoxEcranEleve");
    auto* etiquette = Etiquette(QStringLiteral("É&cran de l'élève :"), "LabelEcranEleve", ligne);
    etiquette->setBuddy(choixEcran_);
    choixEcran_->setAccessibleName(QStringLiteral("Écran de l'élève"));
    choixEcran_->setToolTip(QStringLiteral("L'écran sur lequel s'ouvre l'écran d'animation, "
                                           "avec sa taille en pixels"));
    choixEcran_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choixEcran_->setMinimumContentsLength(12);
    disposition->addWidget(etiquette);
    disposition->addWidget(choixEcran_, 1);
    ecranEleve_ = LireEcranEleve(magasin_);
    RemplirEcrans();
    // QComboBox emits activated only when the user picks an entry, so selections made by code
    // never write the settings.
    connect(choixEcran_, &QComboBox::activated, this, &TFParametres::ChoisirEcranEleve);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &TFParametres::RemplirEcrans);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &TFParametres::RemplirEcrans);
    return ligne;
}

// The window's own screen, or the primary screen when it has none, goes along as the fallback for
// the kept name.
QScreen* TFParametres::TrouverEcranEleve() const {
    QScreen* propre = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return TrouverEcranNomme(QGuiApplication::screens(), ecranEleve_, propre);
}

// Runs again whenever a screen is plugged in or removed. It leaves ecranEleve_ alone, so
// unplugging a screen does not erase the pupil's kept choice.
void TFParametres::RemplirEcrans() {
    const QSignalBlocker silence(choixEcran_);
    choixEcran_->clear();
    const QList<QScreen*> ecrans = QGuiApplication::screens();
    for (const QScreen* ecran : ecrans)
        choixEcran_->addItem(DecrireEcran(*ecran), ecran->name());
    // If the chosen screen is not in the list, indexOf gives -1 and the box shows no selection.
    choixEcran_->setCurrentIndex(static_cast<int>(ecrans.indexOf(TrouverEcranEleve())));
}

void TFParametres::ChoisirEcranEleve(int index) {
    if (index < 0)
        return;
    // The entry's data holds the screen's bare name; its visible text is only a description. The
    // new name stays in use for this run even if the write below fails.
    ecranEleve_ = choixEcran_->itemData(index).toString();
    if (!EcrireEcranEleve(magasin_, ecranEleve_))
        qWarning("Vistrelle : le choix de l'écran de l'élève n'a pas pu être gardé.");
}
