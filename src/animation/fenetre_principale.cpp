#include "animation/fenetre_principale.h"

#include "controls/controles_nommes.h"
#include "controls/dialogues.h"
#include "core/commun/chemins.h"
#include "core/journal/journal_seances.h"
#include "ressources_vistrelle.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

// Same order as the picture slots: 0 is the background, 1 to 3 the moving pictures. The paths are
// relative and go through chemins_.Resoudre when a preview is loaded.
const std::array<QString, 4> TFParametres::imagesParDefaut = {
    QStringLiteral("Pictures/Fond2.jpg"), QStringLiteral("Pictures/Sprite1.bmp"),
    QStringLiteral("Pictures/Sprite2.bmp"), QStringLiteral("Pictures/Sprite3.bmp")};

namespace {
// Asked in closeEvent once a write has failed; a yes lets the window close without the list.
const QString questionFermerSansEnregistrer = QStringLiteral(
    "Fermer quand même la session ? Les changements de la liste des élèves faits pendant cette "
    "session ne seront pas enregistrés.");
} // namespace

namespace {
// Brings a stored choice into -1..2, where -1 means nothing chosen: 7 becomes 2, -5 becomes -1.
int BorneChoix(qint32 valeur) {
    return std::clamp<qint32>(valeur, -1, 2);
}
} // namespace

TFParametres::TFParametres(ListeEleves& eleves, TableSprites& sprites, const Chemins& chemins,
                           ChargeurImages& chargeur, Dialogues& dialogues, MagasinReglages& magasin,
                           JournalSeances* journal, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , eleves_(eleves)
    , sprites_(sprites)
    , chemins_(chemins)
    , dialogues_(dialogues)
    , magasin_(magasin)
    , journal_(journal)
    , chargeur_(chargeur)
    , annulations_(new QUndoStack(this)) {
    ChargerRessourcesVistrelle();
    setObjectName(QStringLiteral("TFParametres"));
    setWindowTitle(QStringLiteral("Vistrelle"));
    // The program's icon, read once by main for every window; read here only when the
    // application has none (a window made without the program).
    setWindowIcon(QApplication::windowIcon().isNull()
                      ? QIcon(QStringLiteral(":/vistrelle/icone.png"))
                      : QApplication::windowIcon());
    // The small font of the original layout keeps every control within 815 x 578. The size is
    // fixed: the previews have sizes of their own (the animation is the full-screen view), so a
    // larger window would only hold empty space; the window manager offers no maximising.
    QFont petite = font();
    petite.setPointSize(8);
    setFont(petite);
    setFixedSize(815, 578);

    auto* centre = new QWidget(this);
    auto* vertical = new QVBoxLayout(centre);
    vertical->setContentsMargins(4, 4, 4, 4);
    vertical->setSpacing(4);
    auto* haut = new QHBoxLayout;
    haut->addWidget(CreerColonneGenerale(), 0);
    haut->addWidget(CreerColonneEleve(), 1);
    vertical->addLayout(haut, 1);
    vertical->addWidget(CreerBandeBas());
    setCentralWidget(centre);
    CreerMenu();
    DecrireControles();
    DecrireControlesAcces();
    GuiderPremiersPas();
}

QWidget* TFParametres::CreerColonneGenerale() {
    // Made in the window: its controls take the window's small font at once, not a second
    // time when the layout adopts them.
    auto* groupe = new QGroupBox(QStringLiteral(" Paramètres généraux  "), this);
    groupe->setObjectName(QStringLiteral("GroupBoxGeneral"));
    auto* colonne = new QVBoxLayout(groupe);
    // Narrow margins leave the pictures of the right-hand part room for their layout.
    colonne->setContentsMargins(6, 4, 6, 4);

    salut_ = new QLabel(QStringLiteral("Bienvenue"), groupe);
    salut_->setObjectName(QStringLiteral("LabelBonjour"));
    QFont grand = salut_->font();
    grand.setPointSize(14);
    grand.setBold(true);
    salut_->setFont(grand);
    colonne->addWidget(salut_);

    // Filled in table order, which is kept alphabetical: position p is entry p + 1.
    boiteEleves_ = new QComboBox(groupe);
    boiteEleves_->setObjectName(QStringLiteral("ComboBoxEleves"));
    boiteEleves_->setPlaceholderText(QStringLiteral("Liste des élèves"));
    boiteEleves_->setMinimumWidth(220);
    // A change of the selection only: picking the pupil already selected reloads nothing.
    connect(boiteEleves_, &QComboBox::currentIndexChanged, this, &TFParametres::ChangerEleve);
    colonne->addWidget(boiteEleves_);

    auto* retirer =
        Bouton(QStringLiteral("Retirer cet élève de la liste"), "BoutonRetirer", groupe);
    connect(retirer, &QPushButton::clicked, this, &TFParametres::Retirer);
    colonne->addWidget(retirer);
    colonne->addStretch(1);
    colonne->addWidget(CreerChoixEcran(groupe));

    auto* ajouts =
        new QGroupBox(QStringLiteral(" Ajouts, remplacements dans la liste des élèves "), groupe);
    ajouts->setObjectName(QStringLiteral("GroupBoxAjouts"));
    auto* pile = new QVBoxLayout(ajouts);
    pile->setContentsMargins(4, 4, 4, 4);
    auto* ajouter = Bouton(QStringLiteral("Ajouter à la liste, l'élève dont le nom suit :"),
                           "BoutonAjouter", ajouts);
    auto* remplacer = Bouton(QStringLiteral("Remplacer le nom précédent par le suivant :"),
                             "BoutonRemplacer", ajouts);
    nom_ = new QLineEdit(ajouts);
    nom_->setObjectName(QStringLiteral("EditNom"));
    nom_->setPlaceholderText(QStringLiteral("Nom de l'élève"));
    // Enter in the field adds the pupil typed, as the first thing a new user tries.
    connect(nom_, &QLineEdit::returnPressed, this, &TFParametres::Ajouter);
    connect(ajouter, &QPushButton::clicked, this, &TFParametres::Ajouter);
    connect(remplacer, &QPushButton::clicked, this, &TFParametres::Renommer);
    pile->addWidget(ajouter);
    pile->addWidget(remplacer);
    pile->addWidget(nom_);
    colonne->addWidget(ajouts);
    return groupe;
}

QWidget* TFParametres::CreerBandeBas() {
    auto* bande = new QWidget(this); // in the window, as the general column
    auto* ligne = new QHBoxLayout(bande);
    ligne->setContentsMargins(0, 0, 0, 0);
    auto* realiser = Bouton(QStringLiteral("Réaliser des images"), "BoutonRealiser", bande);
    boutonAnimer_ =
        Bouton(QStringLiteral("Mettre en mouvement les images de l'élève"), "BoutonAnimer", bande);
    auto* animer = boutonAnimer_;
    // The two ways into the program stand out from the others.
    for (QPushButton* principal : {realiser, animer}) {
        QFont police = principal->font();
        police.setPointSize(10);
        police.setBold(true);
        principal->setFont(police);
        principal->setMinimumHeight(32);
    }
    auto* fermer = Bouton(QStringLiteral("X  Fermer la session"), "BoutonFermer", bande);
    QFont gras = fermer->font();
    gras.setBold(true);
    fermer->setFont(gras);
    auto* progres = Bouton(QStringLiteral("Progrès de l'élève…"), "BoutonProgres", bande);
    progres->setAccessibleName(QStringLiteral("Progrès de l'élève choisi"));
    progres->setToolTip(QStringLiteral("Les séances d'animation de l'élève choisi : tableau, "
                                       "graphique et export pour un tableur"));
    connect(progres, &QPushButton::clicked, this, &TFParametres::MontrerProgres);
    connect(realiser, &QPushButton::clicked, this, &TFParametres::realisationImagesDemandee);
    connect(animer, &QPushButton::clicked, this, &TFParametres::Animer);
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
    ligne->addWidget(realiser);
    ligne->addStretch(1);
    ligne->addWidget(animer);
    ligne->addWidget(progres);
    ligne->addStretch(1);
    ligne->addWidget(fermer);
    return bande;
}

// Returns -1 when no pupil is selected; callers add 1 to get the table entry, which then gives
// entry 0.
int TFParametres::PositionBoite() const {
    return boiteEleves_->currentIndex();
}

// QButtonGroup gives -1 when no button is checked, the same value that stands for no choice in a
// pupil's entry.
int TFParametres::ChoixMode() const {
    return modes_->checkedId();
}

// An exclusive group does not let its checked button be unchecked, so exclusivity is lifted while
// all are cleared, then restored. A value outside 0..2 clears the choice.
void TFParametres::ChoisirMode(int mode) {
    if (mode >= 0 && mode <= 2) {
        modes_->button(mode)->setChecked(true);
        return;
    }
    // -1: nothing chosen.
    modes_->setExclusive(false);
    for (QAbstractButton* b : modes_->buttons())
        b->setChecked(false);
    modes_->setExclusive(true);
}

// Clamps first, so 5 checks button 2, whereas ChoisirMode alone would clear the choice.
void TFParametres::AfficherModeDeplacement(int mode) {
    ChoisirMode(BorneChoix(mode));
}

void TFParametres::RemplirListeEleves() {
    // Without the blocker, clearing and filling the box could call ChangerEleve, which would store
    // the screen's choices and load a pupil nobody picked. Since the final reset is silent too,
    // the caller has to set eleveCourant_ itself.
    const QSignalBlocker bloque(boiteEleves_);
    boiteEleves_->clear();
    for (size_t i = 1; i < eleves_.tableEleves.size(); ++i)
        boiteEleves_->addItem(eleves_.tableEleves[i].nom);
    // Adding to an empty box can make its first item current; -1 leaves none selected.
    boiteEleves_->setCurrentIndex(-1);
}

// Copies the entry at eleveCourant_ to the slots and controls; the slot order has to match
// EcrireEleve. Numbers are clamped on the way in, so a stored 9 becomes 2 and is written back as
// 2.
void TFParametres::LireEleve() {
    const TEleve& e = eleves_.tableEleves.at(static_cast<size_t>(eleveCourant_));
    sprites_[0].fichier = e.imageFond;
    sprites_[1].fichier = e.imageArrierePlan;
    sprites_[2].fichier = e.imagePlanMoyen;
    sprites_[3].fichier = e.imageAvantPlan;
    controleLogiciel_ = BorneChoix(e.controleLogiciel);
    typeTravail_ = BorneChoix(e.typeTravail);
    ChoisirMode(BorneChoix(e.modeDeplacement));
    AfficherAcces(e.acces);
}

// The reverse of LireEleve. eleveCourant_ must still be the pupil whose choices are on screen,
// otherwise they would land in another pupil's entry.
void TFParametres::EcrireEleve() {
    TEleve& e = eleves_.tableEleves.at(static_cast<size_t>(eleveCourant_));
    e.controleLogiciel = controleLogiciel_;
    e.typeTravail = typeTravail_;
    e.modeDeplacement = ChoixMode();
    e.acces = ChoixAcces();
    e.imageFond = sprites_[0].fichier;
    e.imageArrierePlan = sprites_[1].fichier;
    e.imagePlanMoyen = sprites_[2].fichier;
    e.imageAvantPlan = sprites_[3].fichier;
}

// The result of a load stays in the shared loader until the next one, so the unreadable file's
// name and the image are both read from it right after loading slot s (0 to 3).
void TFParametres::AfficherApercu(int s, bool signaler) {
    chargeur_.ChargerImage(chemins_.Resoudre(sprites_[static_cast<size_t>(s)].fichier), false);
    if (signaler)
        SignalerImageIllisible(s);
    QLabel* apercu = apercus_[static_cast<size_t>(s)];
    const QImage& image = chargeur_.bitmapTravail();
    if (image.isNull()) {
        apercu->setPixmap(QPixmap());
        return;
    }
    // Stretched to fill the preview exactly, proportions not kept.
    apercu->setPixmap(QPixmap::fromImage(
        image.scaled(TailleApercu(s), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

// Warns once per path: a missing picture shared by several pupils is not announced again at each
// change of pupil. An empty slot gives no message.
void TFParametres::SignalerImageIllisible(int s) {
    const QString& fichier = chargeur_.fichierIllisible();
    if (fichier.isEmpty() || sprites_[static_cast<size_t>(s)].fichier.isEmpty() ||
        illisiblesSignales_.contains(fichier))
        return;
    illisiblesSignales_.insert(fichier);
    dialogues_.Avertissement(this, QStringLiteral("L'image « %1 » ne peut pas être lue (fichier "
                                                  "absent, illisible ou d'un format inconnu) : "
                                                  "elle est remplacée par un carré gris.")
                                       .arg(QDir::toNativeSeparators(fichier)));
}

void TFParametres::AfficherApercus() {
    for (int s = 0; s < 4; ++s)
        AfficherApercu(s);
}

// Backslashes are turned into slashes on a copy, so "Pictures\Sprite1.bmp" gives "Sprite1.bmp"
// even where the system does not take a backslash as a separator.
void TFParametres::AfficherNomsFichiers() {
    for (int s = 0; s < 4; ++s)
        apercus_[static_cast<size_t>(s)]->setToolTip(
            QFileInfo(QString(sprites_[static_cast<size_t>(s)].fichier)
                          .replace(QLatin1Char('\\'), QLatin1Char('/')))
                .fileName());
}

void TFParametres::Saluer() {
    // No pupil chosen (none yet, or the last one removed): the greeting of the start.
    if (eleveCourant_ == 0) {
        salut_->setText(QStringLiteral("Bienvenue"));
        return;
    }
    salut_->setText(QStringLiteral("Bonjour ") +
                    eleves_.tableEleves.at(static_cast<size_t>(eleveCourant_)).nom);
}

void TFParametres::AfficherEleve() {
    GuiderPremiersPas();
    eleveCourant_ = PositionBoite() + 1;
    LireEleve();
    AfficherApercus();
    AfficherNomsFichiers();
    Saluer();
    TitrerPanneauAcces();
    nom_->setText(PositionBoite() >= 0 ? boiteEleves_->itemText(PositionBoite()) : QString());
}

// With no pupil on screen (0) nothing is stored, so entry 0 stays as it was.
void TFParametres::GarderChoix() {
    if (eleveCourant_ > 0)
        EcrireEleve();
}

void TFParametres::ChangerEleve() {
    // The pupil left keeps the pictures and mode chosen for them, as an animation start
    // would store them, so they reach the file at the end of the session.
    GarderChoix();
    // Has to follow GarderChoix: the box already shows the new pupil while eleveCourant_ is still
    // the old one. Going from entry 2 to position 4, the choices go to entry 2, then eleveCourant_
    // becomes 5.
    AfficherEleve();
}

void TFParametres::AfficherImagesParDefaut() {
    // The default pictures are the installation's: one that is missing shows as the grey square
    // without a word at every start (the user never chose it).
    for (int s = 0; s < 4; ++s) {
        sprites_[static_cast<size_t>(s)].fichier = imagesParDefaut[static_cast<size_t>(s)];
        sprites_[static_cast<size_t>(s)].echelle = 1.0;
    }
    apercusEnAttente_ = true;
    if (!imagesEleve_->isHidden())
        AfficherApercusEnAttente();
}

void TFParametres::AfficherApercusEnAttente() {
    if (!std::exchange(apercusEnAttente_, false))
        return;
    // The pictures in the slots while they were hidden, the default ones, never named.
    for (int s = 0; s < 4; ++s)
        AfficherApercu(s, false);
}

// Asks for a path and leaves the slot alone; ChoisirImage takes an empty answer as no choice. The
// slot number changes the wording, not the files offered.
QString TFParametres::ChoisirFichierImage(int s) {
    OptionsFichier options;
    options.dossierInitial = chemins_.dossierImages;
    options.doitExister = true;
    options.apercuImage = true;
    // Pictures are read by their content: every case of the extensions is offered.
    const QString extensions = QStringLiteral(
        "*.bmp *.jpg *.jpeg *.png *.BMP *.JPG *.JPEG *.PNG *.Bmp *.Jpg *.Jpeg *.Png");
    if (s == 0) {
        options.titre = QStringLiteral("Chargement de l'image de fond");
        options.filtre = QStringLiteral("Image de fond : bitmap, Jpeg ou PNG (%1)").arg(extensions);
    } else {
        options.titre = QStringLiteral("Chargement de l'image mobile");
        options.filtre = QStringLiteral("Image mobile : bitmap, Jpeg ou PNG (%1)").arg(extensions);
    }
    options.filtre += QStringLiteral(";;Tous les fichiers (*)");
    return dialogues_.OuvrirFichier(this, options);
}

void TFParametres::ChoisirImage(int s) {
    const QString chemin = ChoisirFichierImage(s);
    TSprite& slot = sprites_[static_cast<size_t>(s)];
    // The same file at scale 1.0 is no change and adds no undo step; the same file at 1.5 is one,
    // since choosing puts the scale back to 1.0.
    if (!chemin.isEmpty() && (chemin != slot.fichier || slot.echelle != 1.0)) {
        const QString fichierAvant = slot.fichier;
        const double echelleAvant = slot.echelle;
        slot.fichier = chemin;
        slot.echelle = 1.0;
        // Copied now, because another pupil may be on screen when the step is undone; the lambda
        // calls MontrerEleve with it before touching the slot.
        const int eleve = eleveCourant_;
        const auto remettre = [this, s, eleve](const QString& fichier, double echelle) {
            MontrerEleve(eleve);
            sprites_[static_cast<size_t>(s)].fichier = fichier;
            sprites_[static_cast<size_t>(s)].echelle = echelle;
            AfficherApercu(s);
        };
        static const char* const nomsImages[4] = {"l'image de fond", "l'image d'arrière-plan",
                                                  "l'image du plan moyen", "l'image d'avant-plan"};
        // Both actions hold copies of the paths and scales, so later changes to the slot do not
        // alter what undo and redo put back.
        Empiler(
            QStringLiteral("le choix de %1").arg(QString::fromUtf8(nomsImages[s])),
            [remettre, fichierAvant, echelleAvant] { remettre(fichierAvant, echelleAvant); },
            [remettre, chemin] { remettre(chemin, 1.0); });
    }
    // Also reached after a cancelled dialog, when it reloads the unchanged slot.
    AfficherApercu(s);
}

// Swaps file and scale together, so each picture keeps its size in its new plane. The previews are
// left for the caller to redraw.
void TFParametres::EchangerImages(int a, int b) {
    TSprite& x = sprites_[static_cast<size_t>(a)];
    TSprite& y = sprites_[static_cast<size_t>(b)];
    std::swap(x.fichier, y.fichier);
    std::swap(x.echelle, y.echelle);
}

void TFParametres::GuiderPremiersPas() {
    const bool sansEleve = eleves_.nombre() == 0;
    premiersPas_->setVisible(sansEleve);
    imagesEleve_->setVisible(!sansEleve);
    if (!sansEleve)
        AfficherApercusEnAttente();
    const bool eleveChoisi = PositionBoite() >= 0;
    const QString pourquoi =
        eleveChoisi ? QStringLiteral("Montre l'écran d'animation avec les images de l'élève choisi")
        : sansEleve ? QStringLiteral("Ajoutez d'abord un élève à la liste : l'animation montre les "
                                     "images d'un élève")
                    : QStringLiteral("Choisissez d'abord un élève dans la liste : l'animation "
                                     "montre ses images");
    boutonAnimer_->setToolTip(pourquoi);
    actionAnimer_->setToolTip(pourquoi);
    boutonAnimer_->setEnabled(eleveChoisi);
    actionAnimer_->setEnabled(eleveChoisi);
    actionAnimer_->setStatusTip(pourquoi);
}

void TFParametres::Animer() {
    // A session is always a pupil's: the unnamed entry starts nothing.
    if (PositionBoite() < 0)
        return;
    eleveCourant_ = PositionBoite() + 1;
    EcrireEleve();
    Q_EMIT animationDemandee(
        ChoixMode(), eleves_.tableEleves.at(static_cast<size_t>(eleveCourant_)).nom, ChoixAcces());
}

void TFParametres::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The list is read at the first showing only: later showings (after a hand-over or a
    // restore) keep the pupils added, renamed or removed during the run.
    if (listeChargee_)
        return;
    listeChargee_ = true;
    const Resultat r = ChargerEleves(eleves_, chemins_.fichierEleves);
    RemplirListeEleves();
    eleveCourant_ = 0;
    GuiderPremiersPas();
    AfficherImagesParDefaut();
    // A first start: the name of the first pupil can be typed at once.
    if (eleves_.nombre() == 0)
        nom_->setFocus();
    if (!r.ok)
        dialogues_.Erreur(this, r.message);
}

// Written once, and only when it was read: a list never loaded would overwrite the file, and a
// file that could not be read (the user was told at loading) is left as it is.
bool TFParametres::ListeAEcrire() const {
    return listeChargee_ && !listeEnregistree_ && !eleves_.fichierIllisible;
}

Resultat TFParametres::EcrireListe() {
    // The pupil on screen keeps the pictures and mode chosen for them, as a change of pupil
    // would store them.
    GarderChoix();
    const Resultat r = EnregistrerEleves(eleves_, chemins_.fichierEleves);
    // A failed write leaves the flag false, so the next close or stop tries again; a successful
    // one makes ListeAEcrire false from then on.
    listeEnregistree_ = r.ok;
    return r;
}

// Saves without a dialog: a failure goes to stderr and into the result. Having nothing to write
// counts as success.
bool TFParametres::EnregistrerAvantArret() {
    if (!ListeAEcrire())
        return true;
    const Resultat r = EcrireListe();
    if (!r.ok)
        std::fprintf(stderr, "%s\n", qUtf8Printable(r.message));
    return r.ok;
}

void TFParametres::closeEvent(QCloseEvent* event) {
    if (ListeAEcrire()) {
        const Resultat r = EcrireListe();
        if (!r.ok) {
            // The window stays open unless the user chooses to leave without the list: a
            // folder that can never be written must not keep the program from ending.
            dialogues_.Erreur(this, r.message);
            if (!dialogues_.Question(this, questionFermerSansEnregistrer)) {
                // The window stays, sessionFermee is not emitted, and the list still counts as
                // unsaved.
                event->ignore();
                return;
            }
        }
        // Also set when the user agreed to leave without the list, so a later
        // EnregistrerAvantArret does not try the write again.
        listeEnregistree_ = true;
    }
    event->accept();
    Q_EMIT sessionFermee();
}
