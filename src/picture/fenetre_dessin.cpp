#include "picture/fenetre_dessin.h"

#include "controls/controles_nommes.h"
#include "controls/dialogues.h"
#include "controls/edit_entier.h"
#include "controls/radio_group.h"
#include "controls/updown.h"
#include "core/commun/entier_decimal.h"
#include "core/dessin/cadrage_apercu.h"
#include "core/dessin/canevas.h"
#include "core/dessin/couleur_contraste.h"
#include "core/dessin/lettre_dessin.h"
#include "core/dessin/rendu_ecran.h"
#include "core/reglages/reglages.h"
#include "picture/a_propos_images.h"
#include "picture/aide_images.h"
#include "picture/fenetre_reglages.h"
#include "picture/zone_apercu.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace {
constexpr int largeurPanneau = 304;
constexpr int hauteurTracesFigures = 200;
constexpr int hauteurTracesMotifs = 89;

TRadioGroup* groupe(const QString& titre, const QStringList& items, int colonnes, int choix,
                    const char* nom, QWidget* parent) {
    auto* g = nomme(new TRadioGroup(titre, items, colonnes, parent), nom);
    g->setItemIndex(choix);
    g->layout()->setContentsMargins(4, 0, 2, 0);
    g->layout()->setSpacing(0);
    return g;
}

// An integer field with its design-time value (set before any handler is connected).
template <typename T>
TCustomEditEntier* champEntier(int valeur, int nparDefaut, const char* nom, QWidget* parent) {
    auto* e = nomme(new T(parent), nom);
    e->setNombreEntier(valeur);
    e->setNparDefaut(nparDefaut);
    e->setMaximumWidth(60);
    return e;
}

TUpDown* fleches(QLineEdit* champ, int min, int max, int pas, Qt::Orientation sens, bool touches,
                 const char* nom, QWidget* parent) {
    auto* f = nomme(new TUpDown(parent), nom);
    f->setMin(min);
    f->setMax(max);
    f->setIncrement(pas);
    f->setOrientation(sens);
    f->setArrowKeys(touches);
    f->setAssociate(champ);
    // As high as the field beside them.
    const int hauteur = champ->sizeHint().height();
    f->setFixedSize(sens == Qt::Vertical ? 14 : 28, hauteur);
    return f;
}

QColor versQColor(Couleur c) {
    return QColor(VersQRgb(c));
}

void compacter(QLayout* disposition) {
    disposition->setContentsMargins(4, 2, 4, 2);
    disposition->setSpacing(2);
}

std::uint8_t styleDeFonte(const QFont& fonte) {
    std::uint8_t style = 0;
    if (fonte.bold())
        style |= StyleGras;
    if (fonte.italic())
        style |= StyleItalique;
    if (fonte.underline())
        style |= StyleSouligne;
    if (fonte.strikeOut())
        style |= StyleBarre;
    return style;
}
} // namespace

TForm2::TForm2(DescriptionDessin& description, Reglages& reglages, Dialogues& dialogues,
               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , description_(description)
    , reglages_(reglages)
    , dialogues_(dialogues) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("  Création d'images bitmap, Jpeg ou papier.  "
                                  "Vistrelle, des images pour le travail de la vue"));
    CreerControles();
    MontrerControlesDuType(radioGroup1_->ItemIndex() == 1);
    AfficherFond();
    AfficherRemplissage();
    Connecter();
    resize(848, 671);
}

TForm2::~TForm2() = default;

void TForm2::CreerControles() {
    auto* menu = nomme(new QMenuBar(this), "MainMenu1");
    nomme(menu->addMenu(QStringLiteral("Fichier")), "Fichier1");
    menuParametres_ = nomme(menu->addAction(QStringLiteral("Paramètres")), "Parametres1");
    QMenu* aide = nomme(menu->addMenu(QStringLiteral("Aide")), "Aide1");
    auto* aideRapide = nomme(aide->addAction(QStringLiteral("Aide rapide")), "Aiderapide1");
    auto* aPropos = nomme(aide->addAction(QStringLiteral("A propos")), "Apropos1");
    connect(menuParametres_, &QAction::triggered, this, &TForm2::OuvrirParametres);
    connect(aideRapide, &QAction::triggered, this, [this] {
        if (aideRapide_)
            aideRapide_->exec();
    });
    connect(aPropos, &QAction::triggered, this, [this] {
        if (aPropos_)
            aPropos_->exec();
    });

    // The picture area, with the info and advised-stripe labels and the print buttons over it.
    image1_ = nomme(new TZoneApercu(this), "Image1");
    label9_ = etiquette(QStringLiteral("affichage pour mise au point"), "Label9", image1_);
    label9_->setWordWrap(true);
    label9_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_ = etiquette(QStringLiteral("Taille rayure conseillée :"), "Label1", image1_);
    button7_ = bouton(QStringLiteral("Imprimer"), "Button7", image1_);
    QFont grande = button7_->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() * 2);
    button7_->setFont(grande);
    button11_ = bouton(QStringLiteral("Annuler l'impression"), "Button11", image1_);
    // Printing from the preview: Button7 prints, Button11 cancels; shown only in print preview.
    // Not connected yet: they act once printing exists.
    button7_->hide();
    button11_->hide();

    auto* defilement = nomme(new QScrollArea(this), "ScrollBox1");
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    defilement->setFixedWidth(largeurPanneau);
    defilement->setWidget(CreerPanneau());

    auto* disposition = new QHBoxLayout(this);
    disposition->setMenuBar(menu);
    disposition->setContentsMargins(5, 2, 5, 2);
    disposition->setSpacing(0);
    disposition->addWidget(image1_, 1);
    disposition->addWidget(defilement);
}

QWidget* TForm2::CreerPanneau() {
    // A small type, so that the whole panel fits its width at the design size.
    auto* panneau = nomme(new QWidget, "Panel1");
    QFont petite = panneau->font();
    petite.setPointSizeF(7.5);
    panneau->setFont(petite);
    auto* colonne = new QVBoxLayout(panneau);
    colonne->setContentsMargins(2, 0, 2, 0);
    colonne->setSpacing(1);

    radioGroup1_ = groupe(
        QStringLiteral(" Type de dessin "),
        {QStringLiteral("Tracés"), QStringLiteral("Motifs (et accès aux couleurs enregistrées)")},
        1, 1, "RadioGroup1", panneau);
    colonne->addWidget(radioGroup1_);

    // Figures: the kind over the whole block, the size and count, the pen and its width in
    // its lower part.
    blocTraces_ = nomme(new QWidget(panneau), "BlocTraces");
    blocTraces_->setFixedHeight(hauteurTracesFigures);
    radioGroup2_ = groupe(
        QStringLiteral(" Type, largeur, nombre tracés. Largeur couleur plume "),
        {QStringLiteral("Rayures verticales"), QStringLiteral("Rayures horizontales"),
         QStringLiteral("Carrés"), QStringLiteral("Rectangles"), QStringLiteral("Cercles"),
         QStringLiteral("Ellipses"), QStringLiteral("Losanges"), QStringLiteral("Triangles")},
        2, 0, "RadioGroup2", blocTraces_);
    radioGroup2_->layout()->setAlignment(Qt::AlignTop);
    radioGroup2_->setGeometry(0, 0, largeurPanneau - 4, hauteurTracesFigures);
    groupeTraces_ = nomme(new QGroupBox(QStringLiteral("Tracés "), blocTraces_), "GroupBox3");
    edit4_ = champEntier<TEditNStrictPositif>(55, 55, "Edit4", groupeTraces_);
    edit8_ = champEntier<TEditNPositif>(5, 1, "Edit8", groupeTraces_);
    auto* ligneTraces = new QHBoxLayout(groupeTraces_);
    compacter(ligneTraces);
    ligneTraces->addWidget(etiquette(QStringLiteral("L"), "Label4", groupeTraces_));
    ligneTraces->addWidget(edit4_);
    ligneTraces->addWidget(etiquette(QStringLiteral("x"), "Label5", groupeTraces_));
    ligneTraces->addWidget(edit8_);
    groupeTraces_->setGeometry(6, 100, 130, 54);
    radioGroup4_ =
        groupe(QStringLiteral(" Plume "), {QStringLiteral("Noir"), QStringLiteral("Blanc")}, 1, 0,
               "RadioGroup4", blocTraces_);
    radioGroup4_->setGeometry(142, 96, 76, 62);
    edit9_ = champEntier<TEditNPositif>(2, 1, "Edit9", blocTraces_);
    edit9_->setGeometry(226, 120, 40, edit9_->sizeHint().height());
    colonne->addWidget(blocTraces_);

    // Glyph pattern.
    groupeMotif_ = nomme(new QGroupBox(QStringLiteral(" Choix du motif "), panneau), "GroupBox1");
    auto* grilleMotif = new QGridLayout(groupeMotif_);
    compacter(grilleMotif);
    edit3_ = nomme(new QLineEdit(QStringLiteral("a"), groupeMotif_), "Edit3");
    QFont grasGrand = edit3_->font();
    grasGrand.setBold(true);
    grasGrand.setPointSize(grasGrand.pointSize() + 4);
    edit3_->setFont(grasGrand);
    edit3_->setMaximumWidth(48);
    edit3_->setToolTip(QStringLiteral("Entrez une lettre pour appliquer les paramètres"));
    auto* labelLettre = etiquette(QStringLiteral("&Lettre :"), "Label14", groupeMotif_);
    labelLettre->setBuddy(edit3_);
    button3_ = bouton(QStringLiteral("Choisir la Fonte :"), "Button3", groupeMotif_);
    label3_ = etiquette(description_.NomFonte, "Label3", groupeMotif_);
    auto* ligneLettre = new QHBoxLayout;
    ligneLettre->addWidget(labelLettre);
    ligneLettre->addWidget(edit3_);
    ligneLettre->addWidget(button3_);
    ligneLettre->addWidget(label3_, 1);
    grilleMotif->addLayout(ligneLettre, 0, 0, 1, 2);
    grilleMotif->addWidget(etiquette(QStringLiteral("Voir les fontes Vistrelle1 et Vistrelle 2"),
                                     "Label18", groupeMotif_),
                           1, 0, 1, 2);
    radioGroup5_ = groupe(QStringLiteral(" Style du motif "),
                          {QStringLiteral("Normal"), QStringLiteral("Italique"),
                           QStringLiteral("Gras"), QStringLiteral("Gras et Italique"),
                           QStringLiteral("Souligné"), QStringLiteral("Barré")},
                          3, 0, "RadioGroup5", groupeMotif_);
    grilleMotif->addWidget(radioGroup5_, 2, 0, 1, 2);
    edit5_ = champEntier<TEditNStrictPositif>(7, 1, "Edit5", groupeMotif_);
    grilleMotif->addWidget(
        etiquette(QStringLiteral("Nombre motifs dans la largeur d'écran"), "Label10", groupeMotif_),
        3, 0);
    grilleMotif->addWidget(edit5_, 3, 1);

    edit57_ = champEntier<TEditN>(0, 1, "Edit57", groupeMotif_);
    auto* upDown1 = fleches(edit57_, -2000, 2000, 2, Qt::Vertical, true, "UpDown1", groupeMotif_);
    edit56_ = champEntier<TEditN>(0, 1, "Edit56", groupeMotif_);
    auto* upDown51 =
        fleches(edit56_, -2000, 2000, 2, Qt::Horizontal, false, "UpDown51", groupeMotif_);
    const struct {
        const char* texte;
        const char* nom;
        QLineEdit* champ;
        TUpDown* fleches;
    } decalages[] = {{"Décalage vertical", "Label11", edit57_, upDown1},
                     {"Décalage horizontal", "Label12", edit56_, upDown51}};
    int ligne = 4;
    for (const auto& d : decalages) {
        grilleMotif->addWidget(etiquette(QString::fromUtf8(d.texte), d.nom, groupeMotif_), ligne,
                               0);
        auto* champ = new QHBoxLayout;
        champ->setSpacing(0);
        champ->addWidget(d.champ);
        champ->addWidget(d.fleches);
        grilleMotif->addLayout(champ, ligne++, 1);
    }

    // Positions in the memory of patterns and colours: arrows on the left of the field.
    edit6_ = nomme(new QLineEdit(QStringLiteral("1"), groupeMotif_), "Edit6");
    edit7_ = nomme(new QLineEdit(QStringLiteral("1"), groupeMotif_), "Edit7");
    auto* label13 = etiquette(QStringLiteral("Revenir aux derniers motifs enregistrés"), "Label13",
                              groupeMotif_);
    label13->setFixedWidth(115);
    label13->setWordWrap(true);
    auto* label15 = etiquette(QStringLiteral("Revenir aux dernières couleurs enregistrées"),
                              "Label15", groupeMotif_);
    label15->setWordWrap(true);
    auto* memoire = new QHBoxLayout;
    memoire->setSpacing(1);
    const struct {
        QLineEdit* champ;
        const char* nomFleches;
        QLabel* texte;
    } positions[] = {{edit6_, "UpDown2", label13}, {edit7_, "UpDown3", label15}};
    for (const auto& p : positions) {
        p.champ->setMaximumWidth(26);
        memoire->addWidget(
            fleches(p.champ, 1, 250, 1, Qt::Vertical, true, p.nomFleches, groupeMotif_));
        memoire->addWidget(p.champ);
        memoire->addWidget(p.texte, 1);
    }
    grilleMotif->addLayout(memoire, ligne, 0, 1, 2);
    colonne->addWidget(groupeMotif_);

    edit2_ = champEntier<TEditNStrictPositif>(300, 300, "Edit2", panneau);
    labelTailleMotif_ = etiquette(QStringLiteral("Taille du motif"), "Label2", panneau);
    auto* ligneTaille = new QHBoxLayout;
    ligneTaille->addWidget(labelTailleMotif_);
    ligneTaille->addWidget(edit2_);
    ligneTaille->addStretch();
    colonne->addLayout(ligneTaille);

    radioGroup7_ =
        groupe(QStringLiteral(" Remplissage du motif , sauf imprimante "),
               {QStringLiteral("Fond 1"), QStringLiteral("Fond 1"), QStringLiteral("Motif 3")}, 3,
               RemplirCommeFond, "RadioGroup7", panneau);
    colonne->addWidget(radioGroup7_);
    radioGroup6_ = groupe(QStringLiteral(" Couleur de fond "),
                          {QStringLiteral("Fond 1"), QStringLiteral("Bleu"), QStringLiteral("Vert"),
                           QStringLiteral("Rouge")},
                          4, 0, "RadioGroup6", panneau);
    colonne->addWidget(radioGroup6_);

    auto* button10 = bouton(QStringLiteral("Permuter couleurs 1 et 2"), "Button10", panneau);
    // Print preview, with the print buttons over the picture area; not connected until printing
    // exists.
    auto* button4 = bouton(QStringLiteral("Aperçu Impression"), "Button4", panneau);
    auto* ligneBoutons = new QHBoxLayout;
    ligneBoutons->addWidget(button10);
    ligneBoutons->addWidget(button4);
    colonne->addLayout(ligneBoutons);
    auto* button6 = bouton(QStringLiteral("Choisir les couleurs"), "Button6", panneau);
    QFont gras = button6->font();
    gras.setBold(true);
    button6->setFont(gras);
    QPalette magenta = button6->palette();
    magenta.setColor(QPalette::ButtonText, Qt::magenta);
    button6->setPalette(magenta);
    colonne->addWidget(button6);
    connect(button10, &QPushButton::clicked, this, &TForm2::PermuterCouleurs);
    connect(button6, &QPushButton::clicked, this, &TForm2::ChoisirCouleurs);

    // Saving pictures: Button2 saves and memorises, Button5 resets the counters. Not connected
    // until saving exists; the prefix group and the quality field are read already.
    auto* groupBox2 = nomme(
        new QGroupBox(QStringLiteral(" Enregistrer les images et mémoriser motifs et couleurs"),
                      panneau),
        "GroupBox2");
    auto* grilleEnregistrer = new QGridLayout(groupBox2);
    compacter(grilleEnregistrer);
    radioGroup3_ = groupe(QStringLiteral(" Préfixe du nom du fichier "),
                          {QStringLiteral("NetB"), QStringLiteral("Vif"), QStringLiteral("Pastel")},
                          3, 0, "RadioGroup3", groupBox2);
    grilleEnregistrer->addWidget(radioGroup3_, 0, 0, 1, 3);
    grilleEnregistrer->addWidget(
        bouton(QStringLiteral("&Enregistrer image + mémoriser motif et couleurs"), "Button2",
               groupBox2),
        1, 0, 1, 3);
    grilleEnregistrer->addWidget(etiquette(QStringLiteral("Nom du fichier :"), "Label6", groupBox2),
                                 2, 0, 1, 3);
    grilleEnregistrer->addWidget(etiquette(QStringLiteral("Chemin :"), "Label7", groupBox2), 3, 0,
                                 1, 3);
    edit1_ = nomme(new QLineEdit(QStringLiteral("100"), groupBox2), "Edit1");
    edit1_->setMaximumWidth(40);
    grilleEnregistrer->addWidget(etiquette(QStringLiteral("Qualité du Jpeg"), "Label8", groupBox2),
                                 4, 0);
    grilleEnregistrer->addWidget(edit1_, 4, 1);
    grilleEnregistrer->addWidget(
        bouton(QStringLiteral("&Mettre à 0 n° fichiers"), "Button5", groupBox2), 4, 2);
    // Its caption may be cut short rather than widen the panel.
    groupBox2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    colonne->addWidget(groupBox2);

    // Pattern-and-colour files: Button9 loads, Button8 saves; not connected until those files
    // exist.
    auto* groupBox4 = nomme(
        new QGroupBox(QStringLiteral(" Modèles de motifs et couleurs "), panneau), "GroupBox4");
    auto* ligneModeles = new QHBoxLayout(groupBox4);
    compacter(ligneModeles);
    for (QPushButton* b :
         {bouton(QStringLiteral("Charger motifs et couleurs"), "Button9", groupBox4),
          bouton(QStringLiteral("Sauver motifs et couleurs"), "Button8", groupBox4)}) {
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        ligneModeles->addWidget(b);
    }
    colonne->addWidget(groupBox4);
    colonne->addStretch();

    // Kept from the window's first design; they play no part.
    bouton(QStringLiteral("Valider et &Tester"), "Button1", panneau)->hide();
    nomme(new QCheckBox(QStringLiteral("->1"), panneau), "CheckBox1")->hide();
    return panneau;
}

void TForm2::Connecter() {
    connect(radioGroup1_, &TRadioGroup::OnClick, this, &TForm2::ClicTypeDessin);
    connect(radioGroup1_, &TRadioGroup::OnExit, this, &TForm2::AdapterTypeDessin);
    connect(radioGroup2_, &TRadioGroup::OnClick, this, [this] {
        AdapterTypeDessin();
        RafraichirApercu();
    });
    connect(radioGroup2_, &TRadioGroup::OnExit, this, &TForm2::AdapterTypeDessin);
    connect(radioGroup4_, &TRadioGroup::OnClick, this, [this] {
        AdapterTypeDessin();
        RafraichirApercu();
    });
    for (TCustomEditEntier* champ : {edit2_, edit4_, edit5_, edit8_, edit9_, edit56_, edit57_}) {
        connect(champ, &TCustomEditEntier::OnDoitAgir, this, [this] {
            AfficherRemplissage();
            RafraichirApercu();
        });
    }
    connect(radioGroup7_, &TRadioGroup::OnClick, this, [this] {
        description_.choixRemplissage = radioGroup7_->ItemIndex();
        AfficherRemplissage();
        RafraichirApercu();
    });
    connect(radioGroup6_, &TRadioGroup::OnClick, this, &TForm2::ClicFond);
    connect(radioGroup5_, &TRadioGroup::OnClick, this, &TForm2::ClicStyle);
    connect(radioGroup3_, &TRadioGroup::OnClick, this, &TForm2::LirePrefixe);
    connect(edit3_, &QLineEdit::textChanged, this, &TForm2::LettreModifiee);
    connect(button3_, &QPushButton::clicked, this, &TForm2::ChoisirFonte);
    // Edit6 and Edit7 (positions in the memory of patterns and colours) get their change
    // handlers with that memory; until then writing them does nothing else.
    connect(image1_, &TZoneApercu::OnResize, this, &TForm2::ZoneChangee);
}

void TForm2::AssocierFenetres(TForm3* parametres, TForm5* aideRapide, TAboutBox* aPropos) {
    parametres_ = parametres;
    aideRapide_ = aideRapide;
    aPropos_ = aPropos;
}

int TForm2::PreparerEtMontrerModal() {
    // The swatches follow the current colours, as the colour chooser repaints them.
    AfficherFond();
    AfficherRemplissage();
    InitialiserFenetreDessin();
    if (parametres_)
        parametres_->AppliquerSessionPrecedente();
    ClicTypeDessin();
    return exec();
}

void TForm2::RafraichirApercu() {
    if (!LireParametresDessin())
        return;
    LirePrefixe();
    AfficherApercu();
}

void TForm2::AfficherApercu() {
    if (!image1_->isVisible()) {
        apercuEnAttente_ = true;
        return;
    }
    apercuEnAttente_ = false;
    if (!CadrerApercu())
        return;
    bitmapDessin_ = DessinerImage(description_, description_.typeDessin, std::move(bitmapDessin_));
    DessinerDansApercu(bitmapDessin_);
    Q_EMIT ApercuDessine();
}

bool TForm2::CadrerApercu() {
    const QSize zone = image1_->size();
    description_.largeurZoneApercu = zone.width();
    description_.hauteurZoneApercu = zone.height();
    image1_->Effacer();
    tailleZoneDessinee_ = zone;
    const std::optional<CadrageApercu> cadrage =
        CalculerCadrage(description_, zone.width(), zone.height());
    if (!cadrage) {
        rectApercu_ = QRect();
        return false;
    }
    rectApercu_ = cadrage->rectApercu;
    if (cadrage->largeurInfo >= 0)
        label9_->setFixedWidth(std::max(0, cadrage->largeurInfo));
    label9_->setText(cadrage->texteInfo);
    label1_->setText(cadrage->texteRayure);
    PlacerSurZone();
    return true;
}

void TForm2::DessinerDansApercu(const QImage& raster) {
    image1_->Dessiner(raster, rectApercu_);
}

QRect TForm2::RectApercu() const {
    return rectApercu_;
}

void TForm2::AdapterTypeDessin() {
    const bool motifs = radioGroup1_->ItemIndex() == 1;
    MontrerControlesDuType(motifs);
    description_.typeDessin = TypeDessinPour(radioGroup1_->ItemIndex(), radioGroup2_->ItemIndex());
}

// The figure controls for "Tracés", the glyph controls for "Motifs"; the advised stripe width
// only means something for stripes.
void TForm2::MontrerControlesDuType(bool motifs) {
    blocTraces_->setVisible(!motifs);
    for (QWidget* c : std::initializer_list<QWidget*>{edit4_, edit8_, edit9_, radioGroup4_,
                                                      radioGroup2_, groupeTraces_})
        c->setVisible(!motifs);
    radioGroup2_->setFixedHeight(motifs ? hauteurTracesMotifs : hauteurTracesFigures);
    groupeMotif_->setVisible(motifs);
    labelTailleMotif_->setVisible(motifs);
    edit2_->setVisible(motifs);
    label1_->setVisible(!motifs && radioGroup2_->ItemIndex() < 2);
}

bool TForm2::LireParametresDessin() {
    if (const std::optional<char> octet = OctetDeLettre(edit3_->text()))
        description_.lettre = *octet;

    const auto lire = [this](const QLineEdit* champ, int& valeur) {
        const std::optional<int> v = EntierDecimal(champ->text());
        if (!v) {
            dialogues_.Erreur(this, MessageEntierIncorrect(champ->text()));
            return false;
        }
        valeur = *v;
        return true;
    };
    if (!lire(edit9_, description_.largeurDePlume))
        return false;
    description_.plumeNoire = radioGroup4_->ItemIndex() == 0;
    return lire(edit56_, description_.decalageHorizontal) &&
           lire(edit57_, description_.decalageVertical) && lire(edit1_, reglages_.qualiteJpeg) &&
           lire(edit4_, description_.tailleDessin) && lire(edit8_, description_.nombreDeTraces) &&
           lire(edit2_, description_.tailleFonte) && lire(edit5_, description_.nombreDeMotifs);
}

void TForm2::LirePrefixe() {
    const int choix = radioGroup3_->ItemIndex();
    // Nothing selected happens only while the items are being replaced: keep the prefix in use.
    if (choix < 0)
        return;
    reglages_.choixPrefixe = choix + 1;
    prefixeCourant_ = radioGroup3_->Items().at(choix);
}

bool TForm2::LireParametresEtPrefixe() {
    if (!LireParametresDessin())
        return false;
    LirePrefixe();
    return true;
}

void TForm2::AfficherFond() {
    couleursFond_[0] = description_.couleur1;
    const int choix = radioGroup6_->ItemIndex();
    if (choix < 0)
        return;
    const Couleur c = couleursFond_[static_cast<std::size_t>(choix)];
    radioGroup6_->setCouleurs(versQColor(c), versQColor(CouleurContraste(c)));
}

void TForm2::AfficherRemplissage() {
    couleursRemplissage_[0] = description_.couleur1;
    switch (radioGroup7_->ItemIndex()) {
    case RemplirFond1:
        couleurRemplissageAffichee_ = description_.couleur1;
        break;
    case RemplirCommeFond:
        if (const int fond = radioGroup6_->ItemIndex(); fond >= 0)
            couleurRemplissageAffichee_ = couleursRemplissage_[static_cast<std::size_t>(fond)];
        break;
    case RemplirMotif3:
        couleurRemplissageAffichee_ = description_.couleur3;
        break;
    default:
        break;
    }
    radioGroup7_->setCouleurs(versQColor(couleurRemplissageAffichee_),
                              versQColor(CouleurContraste(couleurRemplissageAffichee_)));
}

void TForm2::RappelerChoix1() {
    // Writing 2 first makes the field change even when it already shows 1.
    for (QLineEdit* position : {edit6_, edit7_}) {
        position->setText(QStringLiteral("2"));
        position->setText(QStringLiteral("1"));
    }
}

void TForm2::InitialiserFenetreDessin() {
    const SessionReglages& s = reglages_.SessionPrecedente;
    // Emptied first, so that selecting the prefix in use always runs the group's handler.
    radioGroup3_->setItems({});
    radioGroup3_->setItems({s.NomNoirEtBlanc, s.NomVif, s.NomPastel});
    radioGroup3_->setItemIndex(reglages_.choixPrefixe - 1);
    edit1_->setText(QString::number(s.qualiteJpeg));
    setWindowIcon(QApplication::windowIcon());
    label3_->setText(description_.NomFonte);
    edit5_->setText(QString::number(s.nombreDeMotifs));
    edit8_->setText(QString::number(s.nombreDeTraces));
    edit9_->setText(QString::number(s.largeurDePlume));
    radioGroup4_->setItemIndex(0);
    edit2_->setText(QString::number(s.tailleFonte));
    edit4_->setText(QString::number(s.tailleDessin));
}

QLineEdit& TForm2::Edit1() {
    return *edit1_;
}
TCustomEditEntier& TForm2::Edit2() {
    return *edit2_;
}
TCustomEditEntier& TForm2::Edit4() {
    return *edit4_;
}
TCustomEditEntier& TForm2::Edit5() {
    return *edit5_;
}
TCustomEditEntier& TForm2::Edit8() {
    return *edit8_;
}
TCustomEditEntier& TForm2::Edit9() {
    return *edit9_;
}
TCustomEditEntier& TForm2::Edit56() {
    return *edit56_;
}
TCustomEditEntier& TForm2::Edit57() {
    return *edit57_;
}
TRadioGroup& TForm2::RadioGroup3() {
    return *radioGroup3_;
}
TRadioGroup& TForm2::RadioGroup4() {
    return *radioGroup4_;
}
QLabel& TForm2::Label3() {
    return *label3_;
}

void TForm2::done(int resultat) {
    if (!LireParametresEtPrefixe())
        return;
    if (parametres_ && !parametres_->LireFenetreReglages())
        return;
    QDialog::done(resultat);
}

void TForm2::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // The full-size raster can be large; the reduced picture stays for the next showing.
    bitmapDessin_ = QImage();
}

// Label9 top left, word-wrapped to its width; Label1 in the lower middle; the print buttons
// in the lower part.
void TForm2::PlacerSurZone() {
    const QSize zone = image1_->size();
    label9_->move(8, 8);
    label9_->setFixedHeight(label9_->heightForWidth(label9_->width()));
    label1_->adjustSize();
    label1_->move((zone.width() - label1_->width()) / 2, zone.height() - label1_->height() - 24);
    button7_->adjustSize();
    button11_->adjustSize();
    button7_->move((zone.width() - button7_->width()) / 2, zone.height() - 150);
    button11_->move((zone.width() - button11_->width()) / 2,
                    zone.height() - 150 + button7_->height() + 8);
}

// Shown, or resized: the preview is drawn again for the new area when it waits for it or when
// its framing no longer fits.
void TForm2::ZoneChangee() {
    PlacerSurZone();
    if (!image1_->isVisible())
        return;
    if (apercuEnAttente_ || image1_->size() != tailleZoneDessinee_)
        AfficherApercu();
}

void TForm2::ClicTypeDessin() {
    AdapterTypeDessin();
    AfficherRemplissage();
    RafraichirApercu();
}

void TForm2::ClicFond() {
    const int choix = radioGroup6_->ItemIndex();
    description_.choixFond = choix;
    if (choix >= 0)
        radioGroup7_->setItem(RemplirCommeFond, radioGroup6_->Items().at(choix));
    AfficherFond();
    AfficherRemplissage();
    RafraichirApercu();
}

void TForm2::ClicStyle() {
    const int choix = radioGroup5_->ItemIndex();
    if (choix >= 0 && choix < 6)
        description_.styleFonte = StylePourItem(choix);
    RafraichirApercu();
}

// The field keeps one character: the one typed last, selected so that the next key replaces
// it. Writing it back is itself a change to one character, which renders.
void TForm2::LettreModifiee(const QString& texte) {
    if (texte.isEmpty())
        return;
    const QString dernier = DernierCaractere(texte);
    if (dernier.size() == texte.size()) {
        RafraichirApercu();
        return;
    }
    edit3_->setText(dernier);
    edit3_->selectAll();
}

void TForm2::ChoisirFonte() {
    const std::optional<QFont> fonte = dialogues_.ChoisirFonte(this, derniereFonte_);
    if (!fonte)
        return;
    derniereFonte_ = *fonte;
    label3_->setText(fonte->family());
    description_.NomFonte = fonte->family();
    description_.styleFonte = styleDeFonte(*fonte);
    // Selecting another item renders through the group's handler; the same item renders
    // nothing, and the new font shows at the next render.
    if (const int item = ItemPourStyle(description_.styleFonte); item >= 0)
        radioGroup5_->setItemIndex(item);
}

void TForm2::ChoisirCouleurs() {
    Q_EMIT ChoixCouleursDemande();
    close();
}

void TForm2::PermuterCouleurs() {
    Q_EMIT PermutationCouleursDemandee();
    RafraichirApercu();
}

void TForm2::OuvrirParametres() {
    if (parametres_)
        parametres_->exec();
}
