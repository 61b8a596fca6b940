// The pupil's column of the main window: the four pictures with their previews, the swaps,
// and the input mode.
#include "animation/fenetre_principale.h"

#include "controls/controles_nommes.h"
#include "controls/dialogues.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const char* const nomsApercus[4] = {"ImageFond", "ImageArrierePlan", "ImagePlanMoyen",
                                    "ImageAvantPlan"};
} // namespace

QSize TFParametres::TailleApercu(int s) {
    return s == 0 ? QSize(200, 150) : QSize(100, 100);
}

QWidget* TFParametres::CreerColonneEleve() {
    // Made outside the window, unlike the general column: the short arrows are sized with the
    // application's font (DisposerImages), which sets their width on screen.
    auto* groupe = new QGroupBox(QStringLiteral(" Paramètres de l'élève "));
    groupe->setObjectName(QStringLiteral("GroupBoxEleve"));
    auto* colonne = new QVBoxLayout(groupe);
    colonne->setContentsMargins(4, 4, 4, 4);

    auto* images = new QGroupBox(QStringLiteral("  Images  "), groupe);
    images->setObjectName(QStringLiteral("GroupBoxImages"));
    CreerApercus(images);
    DisposerImages(images, CreerBoutonsImages(images), CreerEchanges(images));
    imagesEleve_ = images;
    colonne->addWidget(images, 1);
    premiersPas_ = Etiquette(QStringLiteral("Ajoutez un élève : tapez son nom puis « Ajouter »"),
                             "LabelPremiersPas", groupe);
    premiersPas_->setAlignment(Qt::AlignCenter);
    premiersPas_->setWordWrap(true);
    QFont grand = premiersPas_->font();
    grand.setPointSize(14);
    premiersPas_->setFont(grand);
    colonne->addWidget(premiersPas_, 1);
    colonne->addWidget(CreerChoixDeplacement(groupe));
    colonne->addWidget(CreerChoixAcces(groupe));
    return groupe;
}

// The four previews, each at its fixed size.
void TFParametres::CreerApercus(QWidget* images) {
    for (int s = 0; s < 4; ++s) {
        auto* apercu = new QLabel(images);
        apercu->setObjectName(QLatin1String(nomsApercus[s]));
        apercu->setFixedSize(TailleApercu(s));
        apercu->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        apercu->setContentsMargins(0, 0, 0, 0);
        apercus_[static_cast<size_t>(s)] = apercu;
    }
}

// The buttons that choose the picture of each slot, by slot.
std::array<QPushButton*, 4> TFParametres::CreerBoutonsImages(QWidget* images) {
    const struct {
        const char* texte;
        const char* nom;
        int slot;
    } choix[] = {{"Fond", "BoutonFond", 0},
                 {"Arrière-plan", "BoutonArrierePlan", 1},
                 {"Plan moyen", "BoutonPlanMoyen", 2},
                 {"Avant-plan", "BoutonAvantPlan", 3}};
    std::array<QPushButton*, 4> boutons{};
    for (const auto& c : choix) {
        auto* b = Bouton(QString::fromUtf8(c.texte), c.nom, images);
        const int s = c.slot;
        connect(b, &QPushButton::clicked, this, [this, s] { ChoisirImage(s); });
        boutons[static_cast<size_t>(s)] = b;
    }
    return boutons;
}

// The three arrows that swap two moving pictures, each swap undoable.
std::array<QPushButton*, 3> TFParametres::CreerEchanges(QWidget* images) {
    const struct {
        const char* texte;
        const char* nom;
        int a;
        int b;
    } fleches[] = {{"<------------------------>", "BoutonEchanger12", 1, 2},
                   {"<------>", "BoutonEchanger13", 1, 3},
                   {"<------>", "BoutonEchanger23", 2, 3}};
    std::array<QPushButton*, 3> echanges{};
    for (size_t i = 0; i < 3; ++i) {
        const auto& f = fleches[i];
        auto* b = Bouton(QLatin1String(f.texte), f.nom, images);
        const int a = f.a;
        const int c = f.b;
        connect(b, &QPushButton::clicked, this, [this, a, c] {
            EchangerApercusEtImages(a, c);
            const int eleve = eleveCourant_;
            // A swap undoes itself.
            const auto echanger = [this, a, c, eleve] {
                MontrerEleve(eleve);
                EchangerApercusEtImages(a, c);
            };
            Empiler(QStringLiteral("l'échange de deux images"), echanger, echanger);
        });
        echanges[i] = b;
    }
    return echanges;
}

// Back plane upper left, middle plane upper right, front plane lower between them, the
// background lower left. Columns: 0 back plane, 1 gap, 2 front plane, 3 gap, 4 middle plane;
// the background spans 0-1, so the front plane stands right of it. Each short arrow sits in
// the gap between the front plane and the upper preview it swaps with, just below that
// preview's corner.
void TFParametres::DisposerImages(QWidget* images, const std::array<QPushButton*, 4>& boutons,
                                  const std::array<QPushButton*, 3>& echanges) {
    auto* grille = new QGridLayout(images);
    // No margin above and below: the larger start buttons under the window take that height.
    grille->setContentsMargins(4, 0, 4, 0);
    grille->setVerticalSpacing(4);
    auto* charger = new QLabel(QStringLiteral("Charger les images de :"), images);
    auto* echanger = new QLabel(QStringLiteral("Echanger"), images);
    auto* imageDe = new QLabel(QStringLiteral("Image de"), images);
    echanger->setAlignment(Qt::AlignCenter);
    for (QPushButton* fleche : {echanges[1], echanges[2]}) {
        // As narrow as its caption: the gaps between the previews are short.
        fleche->setFixedWidth(fleche->fontMetrics().horizontalAdvance(fleche->text()) + 10);
    }
    auto* ligneFond = new QHBoxLayout;
    ligneFond->setSpacing(4);
    ligneFond->addWidget(imageDe);
    ligneFond->addWidget(boutons[0]);
    ligneFond->addStretch(1);
    auto* avant = new QVBoxLayout;
    avant->setSpacing(4);
    avant->addWidget(apercus_[3], 0, Qt::AlignHCenter);
    avant->addWidget(boutons[3], 0, Qt::AlignHCenter);
    avant->addStretch(1);
    grille->setHorizontalSpacing(2);
    grille->addWidget(charger, 0, 0, 1, 5);
    grille->addWidget(boutons[1], 1, 0, Qt::AlignCenter);
    grille->addWidget(echanger, 1, 1, 1, 3);
    grille->addWidget(boutons[2], 1, 4, Qt::AlignCenter);
    grille->addWidget(apercus_[1], 2, 0, Qt::AlignCenter);
    grille->addWidget(echanges[0], 2, 1, 1, 3, Qt::AlignCenter);
    grille->addWidget(apercus_[2], 2, 4, Qt::AlignCenter);
    grille->addWidget(echanges[1], 3, 1, Qt::AlignCenter);
    grille->addWidget(echanges[2], 3, 3, Qt::AlignCenter);
    grille->addLayout(avant, 3, 2, 4, 1);
    grille->addLayout(ligneFond, 4, 0, 1, 2);
    grille->addWidget(apercus_[0], 5, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    grille->setColumnMinimumWidth(1, TailleApercu(0).width() - TailleApercu(1).width() -
                                         grille->horizontalSpacing());
    grille->setRowStretch(6, 1);
}

// The three keyboard and mouse modes, "S" chosen at first.
QWidget* TFParametres::CreerChoixDeplacement(QWidget* groupe) {
    auto* deplacement = new QGroupBox(
        QStringLiteral(" Déplacement des images par le clavier ou la souris "), groupe);
    deplacement->setObjectName(QStringLiteral("RadioGroupDeplacement"));
    auto* pile = new QVBoxLayout(deplacement);
    pile->setContentsMargins(6, 2, 6, 2);
    pile->setSpacing(0);
    modes_ = new QButtonGroup(this);
    const char* const textesModes[3] = {"C : Clavier uniquement",
                                        "B : Clavier et Souris sans boutons",
                                        "S : Clavier et Souris avec boutons"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(textesModes[i]), deplacement);
        r->setObjectName(QStringLiteral("RadioDeplacement%1").arg(i));
        modes_->addButton(r, i);
        pile->addWidget(r);
    }
    ChoisirMode(2);
    return deplacement;
}

void TFParametres::EchangerApercusEtImages(int a, int b) {
    // The previews are exchanged as they stand (made first if they wait); the hints stay where
    // they were.
    AfficherApercusEnAttente();
    QLabel* premier = apercus_[static_cast<size_t>(a)];
    QLabel* second = apercus_[static_cast<size_t>(b)];
    const QPixmap bitmapEchange = premier->pixmap();
    premier->setPixmap(second->pixmap());
    second->setPixmap(bitmapEchange);
    EchangerImages(a, b);
}

void TFParametres::MontrerProgres() {
    const int position = PositionBoite();
    if (position < 0) {
        dialogues_.Information(this, QStringLiteral("Choisissez d'abord un élève dans la liste."));
        return;
    }
    Q_EMIT progresDemande(eleves_.tableEleves.at(static_cast<size_t>(position + 1)).nom);
}
