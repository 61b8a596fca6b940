// The drawing window: its frame (menu, picture area, panel) and its wiring.
#include "picture/fenetre_dessin.h"

#include "controls/controles_nommes.h"
#include "controls/edit_entier.h"
#include "controls/etiquette_elidee.h"
#include "controls/radio_group.h"
#include "core/atelier/atelier_images.h"
#include "picture/fenetre_dessin_mesures.h"
#include "picture/imprimante.h"
#include "picture/zone_apercu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

// Builds the controls, shows their starting state, and only then connects them. The layout must
// exist before CreerMenu(), which attaches the menu bar to it, and the picture area before it is
// placed in the left column. The window flags ask for a title, a system menu and a close box, but
// no minimise or maximise button.
TForm2::TForm2(AtelierImages& atelier, Dialogues& dialogues, const Chemins& chemins,
               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , atelier_(atelier)
    , description_(atelier.description())
    , reglages_(atelier.reglages())
    , dialogues_(dialogues)
    , chemins_(chemins)
    , magasin_(atelier.magasin()) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("  Création d'images bitmap, Jpeg ou papier.  "
                                  "Vistrelle, des images pour le travail de la vue"));
    // The menu on top; the picture area with the status line below it, beside the panel, which
    // keeps the window's whole height.
    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(5, 2, 5, 2);
    disposition->setSpacing(0);
    CreerMenu();
    CreerZoneApercu();

    auto* defilement = Nomme(new QScrollArea(this), "ScrollBox1");
    defilement->setFrameShape(QFrame::NoFrame);
    // The panel follows the size of the scroll area, whose width is fixed, so widening the window
    // benefits the picture area alone.
    defilement->setWidgetResizable(true);
    defilement->setFixedWidth(mesures_dessin::largeurPanneau);
    // A frame only: the focus goes to the controls it holds.
    defilement->setFocusPolicy(Qt::NoFocus);
    defilement->setWidget(CreerPanneau());

    barreEtat_ = Nomme(new QStatusBar(this), "StatusBar1");
    barreEtat_->setSizeGripEnabled(false);
    barreEtat_->setAccessibleName(QStringLiteral("Ligne d'état"));
    // A long path is cut in its middle rather than widen the window, and the line never keeps
    // the picture area from narrowing; its tooltip holds the whole path.
    ligneEtat_ = Nomme(new EtiquetteElidee(barreEtat_), "LigneEtat");
    ligneEtat_->setAccessibleName(QStringLiteral("Ligne d'état"));
    barreEtat_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    barreEtat_->addWidget(ligneEtat_, 1);
    auto* gauche = new QVBoxLayout;
    gauche->setContentsMargins(0, 0, 0, 0);
    gauche->setSpacing(0);
    gauche->addWidget(zoneApercu_, 1);
    gauche->addWidget(barreEtat_);
    disposition->addLayout(gauche, 1);
    disposition->addWidget(defilement);
    DecrireControles();

    // These calls bring the controls into line with the starting values. They run before
    // Connecter(), so the connections made there do not react to changes caused by the set-up.
    MontrerControlesDuType(groupeTypeDessin_->ItemIndex() == 1);
    AfficherFond();
    AfficherRemplissage();
    AjusterFlechesMemoire();
    CreerTableChamps();
    Connecter();
    resize(848, 671);
}

// Delegates to the other constructor, so the window is fully built before imprimante_ is set, and
// nothing run during building can count on this printer. Only its address is kept: the printer
// must outlive its use here.
TForm2::TForm2(AtelierImages& atelier, Dialogues& dialogues, const Chemins& chemins,
               Imprimante& imprimante, QWidget* parent)
    : TForm2(atelier, dialogues, chemins, parent) {
    imprimante_ = &imprimante;
}

TForm2::~TForm2() = default;

// "Fichier" runs the window's own commands; "Paramètres" and the help entries open windows
// that this one does not know: it asks for them through its signals.
void TForm2::CreerMenu() {
    auto* menu = Nomme(new QMenuBar(this), "MainMenu1");
    CreerMenuFichier(Nomme(menu->addMenu(QStringLiteral("&Fichier")), "Fichier1"));
    // An action placed directly on the bar, with no submenu: one click emits the signal.
    menuParametres_ = Nomme(menu->addAction(QStringLiteral("&Paramètres")), "Parametres1");
    QMenu* aide = Nomme(menu->addMenu(QStringLiteral("&Aide")), "Aide1");
    auto* aideRapide = Nomme(aide->addAction(QStringLiteral("Aide rapide")), "Aiderapide1");
    aideRapide->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(aideRapide); // F1 anywhere in the window, the menu closed
    auto* aPropos = Nomme(aide->addAction(QStringLiteral("A propos")), "Apropos1");
    connect(menuParametres_, &QAction::triggered, this, &TForm2::reglagesImagesDemandes);
    connect(aideRapide, &QAction::triggered, this, &TForm2::aideDemandee);
    connect(aPropos, &QAction::triggered, this, &TForm2::aProposDemande);
    // The layout reserves the top of the window for the bar, outside its own columns. It is the
    // layout created at the start of the constructor, without which layout() would be null.
    layout()->setMenuBar(menu);
}

// The picture area, with the info and advised-stripe labels and the print buttons over it.
void TForm2::CreerZoneApercu() {
    zoneApercu_ = Nomme(new TZoneApercu(this), "Image1");
    etiquetteInfo_ =
        Etiquette(QStringLiteral("affichage pour mise au point"), "Label9", zoneApercu_);
    etiquetteInfo_->setWordWrap(true);
    etiquetteInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiquetteRayureConseillee_ =
        Etiquette(QStringLiteral("Taille rayure conseillée :"), "Label1", zoneApercu_);
    boutonImprimer_ = Bouton(QStringLiteral("Imprimer"), "Button7", zoneApercu_);
    // Works on a copy of the button's own font, so the size stays relative to the style in use: 9
    // points become 18.
    QFont grande = boutonImprimer_->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() * 2);
    boutonImprimer_->setFont(grande);
    boutonAnnulerImpression_ =
        Bouton(QStringLiteral("Annuler l'impression"), "Button11", zoneApercu_);
    // Printing from the preview: Button7 prints, Button11 cancels; shown only in print preview.
    boutonImprimer_->hide();
    boutonAnnulerImpression_->hide();
    CreerOptionsImpression();
}

// Holds the wiring of the panel's controls, the preview and the signals from atelier_. Where a
// change needs both an update of the controls and a new picture, the update comes first and
// DemanderRendu() last, so the request is made with the window already adjusted.
void TForm2::Connecter() {
    connect(groupeTypeDessin_, &TRadioGroup::OnClick, this, &TForm2::ClicTypeDessin);
    connect(groupeTypeDessin_, &TRadioGroup::OnExit, this, &TForm2::AdapterTypeDessin);
    connect(groupeTypeTrace_, &TRadioGroup::OnClick, this, [this] {
        AdapterTypeDessin();
        DemanderRendu();
    });
    connect(groupeTypeTrace_, &TRadioGroup::OnExit, this, &TForm2::AdapterTypeDessin);
    connect(groupePlume_, &TRadioGroup::OnClick, this, [this] {
        AdapterTypeDessin();
        DemanderRendu();
    });
    // These seven number fields share one reaction; a new field that affects the picture in the
    // same way only has to join the list.
    for (TCustomEditEntier* champ :
         {champTailleMotif_, champTailleDessin_, champNombreMotifs_, champNombreTraces_,
          champLargeurPlume_, champDecalageHorizontal_, champDecalageVertical_}) {
        connect(champ, &TCustomEditEntier::OnDoitAgir, this, [this] {
            AfficherRemplissage();
            DemanderRendu();
        });
    }
    connect(groupeRemplissage_, &TRadioGroup::OnClick, this, [this] {
        // The choice is stored before the two calls below, so that they already find the new value
        // in description_.
        description_.choixRemplissage = groupeRemplissage_->ItemIndex();
        AfficherRemplissage();
        DemanderRendu();
    });
    connect(groupeFond_, &TRadioGroup::OnClick, this, &TForm2::ClicFond);
    connect(groupeStyle_, &TRadioGroup::OnClick, this, &TForm2::ClicStyle);
    connect(groupePrefixe_, &TRadioGroup::OnClick, this, &TForm2::LirePrefixe);
    connect(champLettre_, &QLineEdit::textChanged, this, &TForm2::LettreModifiee);
    connect(boutonChoisirFonte_, &QPushButton::clicked, this, &TForm2::ChoisirFonte);
    connect(boutonPermuterCouleurs_, &QPushButton::clicked, this, &TForm2::PermuterCouleurs);
    connect(boutonChoisirCouleurs_, &QPushButton::clicked, this, &TForm2::ChoisirCouleurs);
    connect(champPositionMotif_, &QLineEdit::textChanged, this, &TForm2::PositionMotifModifiee);
    connect(champPositionCouleurs_, &QLineEdit::textChanged, this,
            &TForm2::PositionCouleursModifiee);
    // textChanged, connected above, fires at every change of the text, even one made by code;
    // editingFinished comes when the user presses Enter or leaves the field. The lambda captures
    // `position` by value because the loop variable is gone when the signal arrives.
    for (QLineEdit* position : {champPositionMotif_, champPositionCouleurs_})
        connect(position, &QLineEdit::editingFinished, this,
                [this, position] { PositionQuittee(position); });
    // These signals come from an object outside the window. Naming `this` as receiver makes Qt
    // drop the connections when the window is destroyed.
    connect(&atelier_, &AtelierImages::memoireModifiee, this, &TForm2::AjusterFlechesMemoire);
    connect(&atelier_, &AtelierImages::couleursModifiees, this, &TForm2::AppliquerCouleurs);
    connect(boutonEnregistrer_, &QPushButton::clicked, this, &TForm2::EnregistrerImage);
    connect(boutonMettreAZero_, &QPushButton::clicked, this, &TForm2::RemettreNumerosAZero);
    connect(boutonChargerMotifs_, &QPushButton::clicked, this, &TForm2::ChargerMotifsCouleurs);
    connect(boutonSauverMotifs_, &QPushButton::clicked, this, &TForm2::SauverMotifsCouleurs);
    connect(zoneApercu_, &TZoneApercu::OnResize, this, &TForm2::ZoneChangee);
    connect(boutonApercuImpression_, &QPushButton::clicked, this,
            &TForm2::AfficherApercuImpression);
    connect(boutonImprimer_, &QPushButton::clicked, this, &TForm2::Imprimer);
    // The lambda fixes the argument at false; connected directly, the slot would get the checked
    // state that clicked carries.
    connect(boutonAnnulerImpression_, &QPushButton::clicked, this,
            [this] { BasculerApercuImpression(false); });
}

// Answers couleursModifiees, wherever the change came from. It does not itself call
// DemanderRendu(), which PermuterCouleurs() does on its own account.
void TForm2::AppliquerCouleurs() {
    AfficherFond();
    AfficherRemplissage();
}

// Gives code the same path as a click in groupeTypeDessin_, so both lead to the same updates.
void TForm2::AppliquerTypeDessin() {
    ClicTypeDessin();
}

// Blocks until the window closes. A close refused by done() does not end the wait.
int TForm2::MontrerModal() {
    return exec();
}

// show() comes first because a hidden window cannot be activated. The refresh is last, as
// hideEvent() dropped the full-size picture when the window was hidden.
void TForm2::MontrerEtRafraichir() {
    show();
    raise();
    activateWindow();
    RafraichirApercu();
}

// Accepting, rejecting and the close box all end here, so the fields are read whatever the way
// out, cancelling included. If LireChamps() fails, the window stays open and champsLus is not
// sent. The signal precedes the base call, so its receivers have run before exec() returns.
void TForm2::done(int resultat) {
    if (!LireChamps())
        return;
    Q_EMIT champsLus();
    QDialog::done(resultat);
}

// The window closes by its close box or "Choisir les couleurs" only: Escape does nothing here.
void TForm2::keyPressEvent(QKeyEvent* event) {
    // QDialog would treat a plain Escape as a rejection. Accepting the event also stops it from
    // travelling on to a parent widget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Qt can also send this event when the window is minimised, so bitmapDessin_ may be null while the
// window is still in use; code that reads it has to allow for that.
void TForm2::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // The full-size raster can be large; the reduced picture stays for the next showing.
    bitmapDessin_ = QImage();
}

// The request goes out before the window closes. close() still passes through done(), so the
// window remains if the fields cannot be read.
void TForm2::ChoisirCouleurs() {
    Q_EMIT choixCouleursDemande();
    close();
}

// The window does not swap the colours itself. A directly connected receiver has finished when the
// emit returns, so the picture is requested with the swapped colours in place.
void TForm2::PermuterCouleurs() {
    Q_EMIT permutationCouleursDemandee();
    DemanderRendu();
}
