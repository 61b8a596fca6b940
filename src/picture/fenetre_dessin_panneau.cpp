// The right-hand panel of the drawing window, one builder per group, top to bottom. The
// builders only create and lay out; fenetre_dessin.cpp connects.
#include "picture/fenetre_dessin.h"

#include "controls/controles_nommes.h"
#include "controls/edit_entier.h"
#include "controls/etiquette_elidee.h"
#include "controls/radio_group.h"
#include "controls/updown.h"
#include "picture/fenetre_dessin_mesures.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {
using mesures_dessin::hauteurTracesFigures;
using mesures_dessin::largeurChampNombre;
using mesures_dessin::largeurPanneau;

// Builds a radio group with its item already chosen and its margins cut down to fit the narrow
// panel. `choix` is an index into `items`, counted from 0, so the order of the captions is part of
// the contract: the table of fields and DecrireItems both address items by number. `nom` becomes
// the object name.
TRadioGroup* Groupe(const QString& titre, const QStringList& items, int colonnes, int choix,
                    const char* nom, QWidget* parent) {
    auto* g = Nomme(new TRadioGroup(titre, items, colonnes, parent), nom);
    g->setItemIndex(choix);
    g->layout()->setContentsMargins(4, 0, 2, 0);
    g->layout()->setSpacing(0);
    return g;
}

// An integer field with its design-time value (set before any handler is connected).
template <typename T>
TCustomEditEntier* ChampEntier(int valeur, int nparDefaut, const char* nom, QWidget* parent) {
    auto* e = Nomme(new T(parent), nom);
    e->setNombreEntier(valeur);
    e->setNparDefaut(nparDefaut);
    e->setFixedWidth(largeurChampNombre);
    return e;
}

// Attaches a pair of arrows to an existing field, which must not be null because its size hint is
// read here. The caller still has to lay out both, since nothing here places the arrows beside the
// field.
TUpDown* Fleches(QLineEdit* champ, int min, int max, int pas, Qt::Orientation sens, bool touches,
                 const char* nom, QWidget* parent) {
    auto* f = Nomme(new TUpDown(parent), nom);
    f->setMin(min);
    f->setMax(max);
    f->setIncrement(pas);
    f->setOrientation(sens);
    f->setArrowKeys(touches);
    f->setAssociate(champ);
    // As high as the field beside them.
    const int hauteur = champ->sizeHint().height();
    // The size is frozen here from the field's hint, not from its real height, which no layout has
    // set yet. The field must therefore already have its final font, or the arrows would keep a
    // height that no longer matches. Horizontal arrows get 28 pixels of width against 14 for
    // vertical ones.
    f->setFixedSize(sens == Qt::Vertical ? 14 : 28, hauteur);
    return f;
}

// Replaces the style's default margins and spacing, which would take too much room in a panel this
// narrow.
void Compacter(QLayout* disposition) {
    disposition->setContentsMargins(4, 2, 4, 2);
    disposition->setSpacing(2);
}
} // namespace

// Runs the builders in display order and returns the panel without a parent, so the caller must
// place it in the window, which then owns it. It fills the member pointers that CreerTableChamps
// copies into its closures and that DecrireControles dereferences, so both must come after it.
// DecrireControles also needs the panel to be inside the window already, because it finds two of
// the controls with findChild on the window.
QWidget* TForm2::CreerPanneau() {
    // A small type, so that the whole panel fits its width at the design size.
    auto* panneau = Nomme(new QWidget, "Panel1");
    // The font is set before any child exists: children inherit it as they are created, and the
    // builders measure with it at once. Fleches takes a size hint from it and CreerMotif derives
    // the letter's font from it, so setting it after the builders would leave those sizes wrong.
    QFont petite = panneau->font();
    petite.setPointSizeF(7.5);
    panneau->setFont(petite);
    auto* colonne = new QVBoxLayout(panneau);
    colonne->setContentsMargins(2, 0, 2, 0);
    colonne->setSpacing(1);

    // Each builder appends to the end of `colonne`, so the order of these calls is the order on
    // screen.
    CreerTypeDessin(colonne, panneau);
    CreerTraces(colonne, panneau);
    CreerUnite(colonne, panneau);
    CreerMotif(colonne, panneau);
    CreerRemplissageEtFond(colonne, panneau);
    CreerBoutonsCouleurs(colonne, panneau);
    CreerEnregistrement(colonne, panneau);
    CreerModeles(colonne, panneau);
    // The stretch takes the spare height of a tall window; without it the groups would be spread
    // apart.
    colonne->addStretch();

    // Each field says what it holds, to screen readers and in the conversion message.
    const std::pair<QLineEdit*, const char*> noms[] = {
        {champLargeurPlume_, "Largeur de la plume"},
        {champTailleDessin_, "Taille des tracés"},
        {champNombreTraces_, "Nombre de tracés"},
        {champLettre_, "Lettre"},
        {champTailleMotif_, "Taille du motif"},
        {champNombreMotifs_, "Nombre motifs dans la largeur d'écran"},
        {champDecalageVertical_, "Décalage vertical"},
        {champDecalageHorizontal_, "Décalage horizontal"},
        {champQualiteJpeg_, "Qualité du Jpeg"},
    };
    // The fields must exist by now, which is why this follows the builders. The two position
    // fields are absent from the table because CreerMemoire names them from their captions.
    // DecrireFleches later builds the arrows' texts from these names.
    for (const auto& [champ, nom] : noms)
        champ->setAccessibleName(QString::fromUtf8(nom));

    // Kept from the window's first design; they play no part.
    Bouton(QStringLiteral("Valider et &Tester"), "Button1", panneau)->hide();
    // Hidden, yet still looked up: DecrireChampsEtBoutons finds "Button1" and "CheckBox1" by
    // object name and uses the result directly. Taking one of them away means taking its row out
    // of that table as well.
    Nomme(new QCheckBox(QStringLiteral("->1"), panneau), "CheckBox1")->hide();
    return panneau;
}

void TForm2::CreerTypeDessin(QVBoxLayout* colonne, QWidget* panneau) {
    // Item 0 stands for the figures and item 1 for the pattern, which is chosen at the start.
    // LierTypeDessin and AfficherEtatDesGroupes rely on these numbers.
    groupeTypeDessin_ = Groupe(
        QStringLiteral(" Type de dessin "),
        {QStringLiteral("Tracés"), QStringLiteral("Motifs (et accès aux couleurs enregistrées)")},
        1, 1, "RadioGroup1", panneau);
    colonne->addWidget(groupeTypeDessin_);
}

// Figures: the kind over the whole block, the size and count, the pen and its width in its
// lower part.
void TForm2::CreerTraces(QVBoxLayout* colonne, QWidget* panneau) {
    // This block has no layout: its children overlap on purpose and are placed by hand with
    // setGeometry and move. Its height is fixed because, without a layout, it has no size hint of
    // its own to offer the column.
    blocTraces_ = Nomme(new QWidget(panneau), "BlocTraces");
    blocTraces_->setFixedHeight(hauteurTracesFigures);
    // The captions must stay in the order of the drawing types, because LierTypeDessin selects
    // item `t - 1` for a figure of type `t`: type 3 selects item 2, "Carrés". Moving a caption
    // alone would make the group show another figure than the one drawn.
    groupeTypeTrace_ = Groupe(
        QStringLiteral(" Type, largeur, nombre tracés. Largeur couleur plume "),
        {QStringLiteral("Rayures verticales"), QStringLiteral("Rayures horizontales"),
         QStringLiteral("Carrés"), QStringLiteral("Rectangles"), QStringLiteral("Cercles"),
         QStringLiteral("Ellipses"), QStringLiteral("Losanges"), QStringLiteral("Triangles")},
        2, 0, "RadioGroup2", blocTraces_);
    // Keeps the eight items together at the top. Spread over the whole height, they would run
    // under the controls placed in the lower part.
    groupeTypeTrace_->layout()->setAlignment(Qt::AlignTop);
    // The 4 pixels taken off are the left and right margins of the panel's column, 2 each.
    groupeTypeTrace_->setGeometry(0, 0, largeurPanneau - 4, hauteurTracesFigures);
    // Created after the group of figures and with the same parent, so Qt stacks it above that
    // group. The pen group and the pen width below depend on the same order; created earlier, they
    // would be covered by the larger group.
    groupeTraces_ = Nomme(new QGroupBox(QStringLiteral("Tracés "), blocTraces_), "GroupBox3");
    // The two field classes differ because the limits do: the tooltips announce a size of 1 or
    // more but a count of 0 or more. Keep the class and the tooltip in step.
    champTailleDessin_ = ChampEntier<TEditNStrictPositif>(55, 55, "Edit4", groupeTraces_);
    champNombreTraces_ = ChampEntier<TEditNPositif>(5, 1, "Edit8", groupeTraces_);
    auto* ligneTraces = new QHBoxLayout(groupeTraces_);
    Compacter(ligneTraces);
    ligneTraces->addWidget(Etiquette(QStringLiteral("L"), "Label4", groupeTraces_));
    ligneTraces->addWidget(champTailleDessin_);
    ligneTraces->addWidget(Etiquette(QStringLiteral("x"), "Label5", groupeTraces_));
    ligneTraces->addWidget(champNombreTraces_);
    // The lower band is shared out by hand: this box covers x from 4 to 154, the pen group 160 to
    // 230, and the pen width starts at 236. The pen group reaches lowest, to 96 + 62 = 158, so the
    // block's height must not fall below that, or its bottom is clipped.
    groupeTraces_->setGeometry(4, 100, 150, 56);
    // Black must remain item 0: LierPlume reads the pen as black when the index is 0 and shows
    // white as item 1.
    groupePlume_ =
        Groupe(QStringLiteral(" Plume "), {QStringLiteral("Noir"), QStringLiteral("Blanc")}, 1, 0,
               "RadioGroup4", blocTraces_);
    groupePlume_->setGeometry(160, 96, 70, 62);
    champLargeurPlume_ = ChampEntier<TEditNPositif>(2, 1, "Edit9", blocTraces_);
    champLargeurPlume_->move(236, 120);
    colonne->addWidget(blocTraces_);
}

// The glyph pattern: letter, font, size, style, count, offsets and the memory positions.
void TForm2::CreerMotif(QVBoxLayout* colonne, QWidget* panneau) {
    groupeMotif_ = Nomme(new QGroupBox(QStringLiteral(" Choix du motif "), panneau), "GroupBox1");
    auto* grilleMotif = new QGridLayout(groupeMotif_);
    Compacter(grilleMotif);
    champLettre_ = Nomme(new QLineEdit(QStringLiteral("a"), groupeMotif_), "Edit3");
    QFont grasGrand = champLettre_->font();
    grasGrand.setBold(true);
    // The size is relative to the panel's small font: pointSize() rounds 7.5 to 8, so the letter
    // is shown at 12 points.
    grasGrand.setPointSize(grasGrand.pointSize() + 4);
    champLettre_->setFont(grasGrand);
    champLettre_->setMaximumWidth(48);
    champLettre_->setToolTip(QStringLiteral("Entrez une lettre pour appliquer les paramètres"));
    auto* labelLettre = Etiquette(QStringLiteral("&Lettre :"), "Label14", groupeMotif_);
    // The buddy is what makes the "&L" of the caption work: Alt+L moves the focus to the field.
    labelLettre->setBuddy(champLettre_);
    boutonChoisirFonte_ = Bouton(QStringLiteral("Choisir la Fonte :"), "Button3", groupeMotif_);
    // Shows the font name held at this moment, so `description_` must be filled before the panel
    // is built. Later changes reach the label through LierFonte.
    etiquetteFonte_ = Etiquette(description_.NomFonte, "Label3", groupeMotif_);
    auto* ligneLettre = new QHBoxLayout;
    ligneLettre->addWidget(labelLettre);
    ligneLettre->addWidget(champLettre_);
    ligneLettre->addWidget(boutonChoisirFonte_);
    // The stretch factor gives the font name all the width the other three widgets leave.
    ligneLettre->addWidget(etiquetteFonte_, 1);
    grilleMotif->addLayout(ligneLettre, 0, 0, 1, 2);
    grilleMotif->addWidget(Etiquette(QStringLiteral("Voir les fontes Vistrelle1 et Vistrelle 2"),
                                     "Label18", groupeMotif_),
                           1, 0, 1, 2);
    // The glyph size inside the group, in the column of the other numbers.
    champTailleMotif_ = ChampEntier<TEditNStrictPositif>(300, 300, "Edit2", groupeMotif_);
    labelTailleMotif_ = Etiquette(QStringLiteral("Taille du motif"), "Label2", groupeMotif_);
    grilleMotif->addWidget(labelTailleMotif_, 2, 0);
    grilleMotif->addWidget(champTailleMotif_, 2, 1);
    // Two columns, so that "Gras et Italique" has room beside "Gras".
    groupeStyle_ = Groupe(QStringLiteral(" Style du motif "),
                          {QStringLiteral("Normal"), QStringLiteral("Italique"),
                           QStringLiteral("Gras"), QStringLiteral("Gras et Italique"),
                           QStringLiteral("Souligné"), QStringLiteral("Barré")},
                          2, 0, "RadioGroup5", groupeMotif_);
    // The order of the six styles matters beyond the display: LierStyle selects the item whose
    // index ItemPourStyle returns, and leaves the group alone when that index is negative.
    grilleMotif->addWidget(groupeStyle_, 3, 0, 1, 2);
    champNombreMotifs_ = ChampEntier<TEditNStrictPositif>(7, 1, "Edit5", groupeMotif_);
    auto* etiquetteNombreMotifs =
        Etiquette(QStringLiteral("Nombre motifs dans la largeur d'écran"), "Label10", groupeMotif_);
    // Without wrapping, this long caption would impose its full width on the column and so on the
    // panel.
    etiquetteNombreMotifs->setWordWrap(true);
    grilleMotif->addWidget(etiquetteNombreMotifs, 4, 0);
    grilleMotif->addWidget(champNombreMotifs_, 4, 1);

    // Both offsets may be negative, hence the signed range of the arrows. A click moves by 2, so
    // three clicks up from 0 give 6. Only the vertical pair also answers to the keyboard, as its
    // tooltip says. The step and the limits are written out again in the tooltips of
    // DecrireChampsEtBoutons, which must follow any change here.
    champDecalageVertical_ = ChampEntier<TEditN>(0, 1, "Edit57", groupeMotif_);
    flechesDecalageVertical_ = Fleches(champDecalageVertical_, -2000, 2000, 2, Qt::Vertical, true,
                                       "UpDown1", groupeMotif_);
    champDecalageHorizontal_ = ChampEntier<TEditN>(0, 1, "Edit56", groupeMotif_);
    flechesDecalageHorizontal_ = Fleches(champDecalageHorizontal_, -2000, 2000, 2, Qt::Horizontal,
                                         false, "UpDown51", groupeMotif_);
    // The rows copy the pointers, so the fields and arrows have to be created before this table.
    const struct {
        const char* texte;
        const char* nom;
        QLineEdit* champ;
        TUpDown* fleches;
    } decalages[] = {
        {"Décalage vertical", "Label11", champDecalageVertical_, flechesDecalageVertical_},
        {"Décalage horizontal", "Label12", champDecalageHorizontal_, flechesDecalageHorizontal_}};
    // Rows 0 to 4 are taken by the letter, the hint, the size, the style and the count. The two
    // offsets use 5 and 6, so CreerMemoire receives 7 as its first free row.
    int ligne = 5;
    for (const auto& d : decalages) {
        grilleMotif->addWidget(Etiquette(QString::fromUtf8(d.texte), d.nom, groupeMotif_), ligne,
                               0);
        // The arrows after the field, so that the fields of the column line up.
        auto* champ = new QHBoxLayout;
        champ->setSpacing(0);
        champ->addWidget(d.champ);
        champ->addWidget(d.fleches);
        champ->addStretch();
        grilleMotif->addLayout(champ, ligne++, 1);
    }
    // The captions absorb the spare width, which keeps the number fields aligned at the right.
    grilleMotif->setColumnStretch(0, 1);
    CreerMemoire(grilleMotif, ligne, groupeMotif_);
    colonne->addWidget(groupeMotif_);
}

// Positions in the memory of patterns and colours: one row per list, the arrows on the left of
// the field, the caption over the rest of the row.
void TForm2::CreerMemoire(QGridLayout* grille, int ligne, QWidget* groupe) {
    champPositionMotif_ = Nomme(new QLineEdit(QStringLiteral("1"), groupe), "Edit6");
    champPositionCouleurs_ = Nomme(new QLineEdit(QStringLiteral("1"), groupe), "Edit7");
    etiquettePositionMotif_ =
        Etiquette(QStringLiteral("Revenir aux derniers motifs enregistrés"), "Label13", groupe);
    auto* etiquettePositionCouleurs =
        Etiquette(QStringLiteral("Revenir aux dernières couleurs enregistrées"), "Label15", groupe);
    // The fields are stored as pointers because they already exist; the arrows are stored as the
    // address of a member because the loop creates them and writes them there.
    const struct {
        QLineEdit* champ;
        const char* nomFleches;
        QLabel* texte;
        TUpDown** fleches;
    } positions[] = {
        {champPositionMotif_, "UpDown2", etiquettePositionMotif_, &flechesPositionMotif_},
        {champPositionCouleurs_, "UpDown3", etiquettePositionCouleurs, &flechesPositionCouleurs_}};
    for (const auto& p : positions) {
        p.champ->setFixedWidth(largeurChampNombre);
        p.texte->setWordWrap(true);
        // The caption doubles as the accessible name, so rewording it also changes the texts
        // DecrireFleches gives to the arrows.
        p.champ->setAccessibleName(p.texte->text());
        *p.fleches = Fleches(p.champ, 1, 250, 1, Qt::Vertical, true, p.nomFleches, groupe);
        auto* rangee = new QHBoxLayout;
        rangee->setSpacing(2);
        rangee->addWidget(*p.fleches);
        rangee->addWidget(p.champ);
        rangee->addWidget(p.texte, 1);
        // `ligne` was passed by value, so the caller does not see it advance. Anything added to
        // the grid after this call must skip the two rows used here, 7 and 8 with the present
        // layout.
        grille->addLayout(rangee, ligne++, 0, 1, 2);
    }
}

void TForm2::CreerRemplissageEtFond(QVBoxLayout* colonne, QWidget* panneau) {
    // Two items read "Fond 1" at the start because the item RemplirCommeFond repeats the chosen
    // background, which is then "Fond 1". AfficherEtatDesGroupes rewrites that caption: with
    // "Bleu" chosen below, the item reads "Bleu" as well.
    groupeRemplissage_ =
        Groupe(QStringLiteral(" Remplissage du motif , sauf imprimante "),
               {QStringLiteral("Fond 1"), QStringLiteral("Fond 1"), QStringLiteral("Motif 3")}, 3,
               RemplirCommeFond, "RadioGroup7", panneau);
    colonne->addWidget(groupeRemplissage_);
    // LierGroupe stores the item's index directly in `choixFond`, so reordering these colours
    // would change the meaning of the values already held.
    groupeFond_ = Groupe(QStringLiteral(" Couleur de fond "),
                         {QStringLiteral("Fond 1"), QStringLiteral("Bleu"), QStringLiteral("Vert"),
                          QStringLiteral("Rouge")},
                         4, 0, "RadioGroup6", panneau);
    colonne->addWidget(groupeFond_);
}

// The colour swap, print preview and the way back to the colour chooser.
void TForm2::CreerBoutonsCouleurs(QVBoxLayout* colonne, QWidget* panneau) {
    boutonPermuterCouleurs_ =
        Bouton(QStringLiteral("Permuter couleurs 1 et 2"), "Button10", panneau);
    // Print preview, with the print buttons over the picture area.
    boutonApercuImpression_ = Bouton(QStringLiteral("Aperçu Impression"), "Button4", panneau);
    // Built without a parent; addLayout below gives it to the column. The buttons already belong
    // to the panel.
    auto* ligneBoutons = new QHBoxLayout;
    ligneBoutons->addWidget(boutonPermuterCouleurs_);
    ligneBoutons->addWidget(boutonApercuImpression_);
    colonne->addLayout(ligneBoutons);
    boutonChoisirCouleurs_ = Bouton(QStringLiteral("Choisir les couleurs"), "Button6", panneau);
    QFont gras = boutonChoisirCouleurs_->font();
    gras.setBold(true);
    boutonChoisirCouleurs_->setFont(gras);
    QPalette magenta = boutonChoisirCouleurs_->palette();
    // Without a colour group, setColor changes the active, inactive and disabled states alike.
    magenta.setColor(QPalette::ButtonText, Qt::magenta);
    boutonChoisirCouleurs_->setPalette(magenta);
    colonne->addWidget(boutonChoisirCouleurs_);
}

// Saving pictures: Button2 saves and memorises, Button5 resets the counters; Label6 and Label7
// show the last file saved.
void TForm2::CreerEnregistrement(QVBoxLayout* colonne, QWidget* panneau) {
    auto* groupeEnregistrement = Nomme(
        new QGroupBox(QStringLiteral(" Enregistrer les images et mémoriser motifs et couleurs"),
                      panneau),
        "GroupBox2");
    // Three columns, needed only by the last row: caption, quality field and reset button. The
    // rows above span all three.
    auto* grilleEnregistrer = new QGridLayout(groupeEnregistrement);
    Compacter(grilleEnregistrer);
    // These captions are only a starting set. Whoever refills the group must call
    // DecrireItemsPrefixes again, since the tooltips quote the captions.
    groupePrefixe_ =
        Groupe(QStringLiteral(" Préfixe du nom du fichier "),
               {QStringLiteral("NetB"), QStringLiteral("Vif"), QStringLiteral("Pastel")}, 3, 0,
               "RadioGroup3", groupeEnregistrement);
    grilleEnregistrer->addWidget(groupePrefixe_, 0, 0, 1, 3);
    boutonEnregistrer_ = Bouton(QStringLiteral("&Enregistrer image + mémoriser motif et couleurs"),
                                "Button2", groupeEnregistrement);
    grilleEnregistrer->addWidget(boutonEnregistrer_, 1, 0, 1, 3);
    etiquetteNomFichier_ =
        Etiquette(QStringLiteral("Nom du fichier :"), "Label6", groupeEnregistrement);
    etiquetteNomFichier_->setWordWrap(true); // a name passed over is said after the name
    grilleEnregistrer->addWidget(etiquetteNomFichier_, 2, 0, 1, 3);
    etiquetteDossierImages_ =
        Nomme(new EtiquetteElidee(groupeEnregistrement), "Label7"); // a long path cut in its middle
    etiquetteDossierImages_->AfficherTexte(QStringLiteral("Chemin :"));
    grilleEnregistrer->addWidget(etiquetteDossierImages_, 3, 0, 1, 3);
    // A plain text field, not an integer one, so EcrireEntier only sets its text. LierQualite
    // reads it into the settings rather than into the description of the drawing.
    champQualiteJpeg_ = Nomme(new QLineEdit(QStringLiteral("100"), groupeEnregistrement), "Edit1");
    champQualiteJpeg_->setFixedWidth(largeurChampNombre);
    grilleEnregistrer->addWidget(
        Etiquette(QStringLiteral("Qualité du Jpeg"), "Label8", groupeEnregistrement), 4, 0);
    grilleEnregistrer->addWidget(champQualiteJpeg_, 4, 1);
    boutonMettreAZero_ =
        Bouton(QStringLiteral("&Mettre à 0 n° fichiers"), "Button5", groupeEnregistrement);
    grilleEnregistrer->addWidget(boutonMettreAZero_, 4, 2);
    // Its caption may be cut short rather than widen the panel.
    groupeEnregistrement->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    colonne->addWidget(groupeEnregistrement);
}

// Pattern-and-colour files: Button9 loads, Button8 saves.
void TForm2::CreerModeles(QVBoxLayout* colonne, QWidget* panneau) {
    auto* groupeModeles = Nomme(
        new QGroupBox(QStringLiteral(" Modèles de motifs et couleurs "), panneau), "GroupBox4");
    auto* ligneModeles = new QHBoxLayout(groupeModeles);
    Compacter(ligneModeles);
    boutonChargerMotifs_ =
        Bouton(QStringLiteral("Charger motifs et couleurs"), "Button9", groupeModeles);
    boutonSauverMotifs_ =
        Bouton(QStringLiteral("Sauver motifs et couleurs"), "Button8", groupeModeles);
    for (QPushButton* b : {boutonChargerMotifs_, boutonSauverMotifs_}) {
        // With their width hints ignored, the two buttons share the row equally whatever the
        // length of their captions, and neither can widen the panel.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        ligneModeles->addWidget(b);
    }
    colonne->addWidget(groupeModeles);
}

// Every control says what it does, and its range where it has one; a radio item whose caption
// another item of the window also shows gets a name of its own for screen readers.
void TForm2::DecrireControles() {
    // This must come before DecrireFleches, which copies the tooltips set here from the fields to
    // their arrows; in the other order the arrows would copy empty ones.
    DecrireChampsEtBoutons();
    DecrireFleches();
    DecrireItems();
    DecrireItemsPrefixes();
}

// Each field and button says what it does, and its range where it has one.
void TForm2::DecrireChampsEtBoutons() {
    // Every pointer in the table is used without a test, so all these controls must exist, the two
    // print buttons and the hidden pair included. The ranges quoted are plain text: they do not
    // follow the limits given to the arrows.
    const std::pair<QWidget*, const char*> bulles[] = {
        {champLargeurPlume_, "Largeur de la plume (bordure des figures) en pixels, 0 ou plus"},
        {champTailleDessin_,
         "Taille des tracés en pixels de l'image (largeur des rayures, taille des "
         "figures), 1 ou plus"},
        {champNombreTraces_, "Nombre de tracés (rayures ou figures) dans l'image, 0 ou plus"},
        {boutonChoisirFonte_, "Choisir la fonte du motif et son style"},
        {champTailleMotif_, "Taille du motif en points, 1 ou plus"},
        {champNombreMotifs_, "Nombre de motifs dans la largeur de l'image, 1 ou plus"},
        {champDecalageVertical_,
         "Décalage vertical du motif en pixels ; les flèches (et les touches haut et bas) "
         "le changent de 2, de -2000 à 2000"},
        {champDecalageHorizontal_,
         "Décalage horizontal du motif en pixels ; les flèches le changent de 2, de "
         "-2000 à 2000"},
        {champPositionMotif_,
         "Numéro du motif enregistré à reprendre, de 1 à 250 ; les flèches vont jusqu'au "
         "dernier motif enregistré"},
        {champPositionCouleurs_,
         "Numéro du jeu de couleurs enregistré à reprendre, de 1 à 250 ; les flèches vont "
         "jusqu'au dernier jeu enregistré"},
        {boutonPermuterCouleurs_, "Échanger la couleur 1 et la couleur 2"},
        {boutonApercuImpression_,
         "Montrer la page à imprimer, avec une mire de centrage qui n'est pas imprimée "
         "(Ctrl+P)"},
        {boutonChoisirCouleurs_, "Aller à la fenêtre des couleurs ; cette fenêtre se ferme"},
        {boutonEnregistrer_,
         "Enregistrer l'image dans le dossier des images sous le numéro suivant du "
         "préfixe, et mémoriser son motif et ses couleurs (Ctrl+S)"},
        {champQualiteJpeg_,
         "Qualité des images Jpeg, de 1 à 100 (100 : la meilleure, le plus gros fichier)"},
        {boutonMettreAZero_, "Remettre à 0 les numéros des fichiers des trois préfixes"},
        {boutonChargerMotifs_,
         "Charger un fichier de motifs et couleurs (.jop) dans la mémoire (Ctrl+O)"},
        {boutonSauverMotifs_,
         "Enregistrer dans un fichier .jop les motifs et couleurs mémorisés pendant "
         "cette séance (Ctrl+Maj+S)"},
        {boutonImprimer_, "Imprimer la page, puis quitter l'aperçu (Ctrl+P)"},
        {boutonAnnulerImpression_, "Quitter l'aperçu sans imprimer"},
        {findChild<QWidget*>(QStringLiteral("Button1")),
         "Bouton de la première version, sans effet"},
        {findChild<QWidget*>(QStringLiteral("CheckBox1")),
         "Case de la première version, sans effet"},
    };
    for (const auto& [controle, bulle] : bulles)
        controle->setToolTip(QString::fromUtf8(bulle));
}

// Each arrow says which field it steps, and by how much.
void TForm2::DecrireFleches() {
    const std::pair<TUpDown*, QLineEdit*> fleches[] = {
        {flechesDecalageVertical_, champDecalageVertical_},
        {flechesDecalageHorizontal_, champDecalageHorizontal_},
        {flechesPositionMotif_, champPositionMotif_},
        {flechesPositionCouleurs_, champPositionCouleurs_}};
    for (const auto& [f, champ] : fleches) {
        // The pair as a whole repeats the field's tooltip; its two buttons then get their own,
        // more precise ones.
        f->setToolTip(champ->toolTip());
        const QString quoi = champ->accessibleName();
        f->BoutonHaut()->setAccessibleName(QStringLiteral("%1 : augmenter").arg(quoi));
        // The step is read from the control, so this text follows a change of increment. For the
        // vertical offset it reads "Augmente « Décalage vertical » de 2".
        f->BoutonHaut()->setToolTip(
            QStringLiteral("Augmente « %1 » de %2").arg(quoi).arg(f->Increment()));
        f->BoutonBas()->setAccessibleName(QStringLiteral("%1 : diminuer").arg(quoi));
        f->BoutonBas()->setToolTip(
            QStringLiteral("Diminue « %1 » de %2").arg(quoi).arg(f->Increment()));
    }
}

// Each radio item says what it draws: the figures and styles by a pattern ("%1" standing for the
// caption), the others one by one; an item whose caption another item of the window also shows
// ("Fond 1", "Motif 3") gets a name of its own for screen readers.
void TForm2::DecrireItems() {
    const std::pair<TRadioGroup*, const char*> items[] = {
        {groupeTypeTrace_, "Figure dessinée : %1"},
        {groupeStyle_, "Style du motif : %1"},
    };
    // Item 2 of the figures, for instance, becomes "Figure dessinée : Carrés". The caption is read
    // when this runs, so a later change of caption would not reach the tooltip.
    for (const auto& [groupe, modele] : items)
        for (int i = 0; i < groupe->Items().size(); ++i)
            groupe->Bouton(i)->setToolTip(QString::fromUtf8(modele).arg(groupe->Items().at(i)));
    const struct {
        TRadioGroup* groupe;
        int item;
        const char* bulle;
        const char* nom; // nullptr: the caption
    } uns[] = {
        {groupeTypeDessin_, 0, "Dessiner des figures : rayures, carrés, cercles, losanges…",
         nullptr},
        {groupeTypeDessin_, 1,
         "Dessiner un motif (un caractère d'une fonte) et revenir aux motifs et "
         "couleurs enregistrés",
         nullptr},
        {groupePlume_, 0, "Bordure noire autour des figures", nullptr},
        {groupePlume_, 1, "Bordure blanche autour des figures", nullptr},
        {groupeRemplissage_, RemplirFond1, "Remplir les espaces libres du motif avec la couleur 1",
         "Remplissage Fond 1"},
        {groupeRemplissage_, RemplirCommeFond,
         "Remplir les espaces libres du motif avec la couleur de fond choisie ci-dessous",
         "Remplissage comme la couleur de fond"},
        {groupeRemplissage_, RemplirMotif3,
         "Remplir les espaces libres du motif avec la couleur 3 (pas à l'impression)",
         "Remplissage Motif 3"},
        {groupeFond_, 0, "Fond de la couleur 1", nullptr},
        {groupeFond_, 1, "Fond bleu pur, pour une incrustation", nullptr},
        {groupeFond_, 2, "Fond vert pur, pour une incrustation", nullptr},
        {groupeFond_, 3, "Fond rouge pur, pour une incrustation", nullptr},
    };
    // `item` must be a valid index of its group, as the button returned is used at once. Adding or
    // moving an item in a builder means revising the rows above.
    for (const auto& u : uns) {
        QRadioButton* bouton = u.groupe->Bouton(u.item);
        bouton->setToolTip(QString::fromUtf8(u.bulle));
        if (u.nom)
            bouton->setAccessibleName(QString::fromUtf8(u.nom));
    }
}

// The prefix group is refilled from the settings: its items are described again each time.
void TForm2::DecrireItemsPrefixes() {
    // The count is taken from the group itself, so a refill with more or fewer prefixes needs no
    // change here. With the starting captions, item 1 is described with "Vif".
    for (int i = 0; i < groupePrefixe_->Items().size(); ++i)
        groupePrefixe_->Bouton(i)->setToolTip(
            QStringLiteral("Préfixe des noms des images enregistrées : %1, suivi d'un numéro "
                           "(noms réglés dans Paramètres)")
                .arg(groupePrefixe_->Items().at(i)));
}
