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
    f->setFixedSize(sens == Qt::Vertical ? 14 : 28, hauteur);
    return f;
}

void Compacter(QLayout* disposition) {
    disposition->setContentsMargins(4, 2, 4, 2);
    disposition->setSpacing(2);
}
} // namespace

QWidget* TForm2::CreerPanneau() {
    // A small type, so that the whole panel fits its width at the design size.
    auto* panneau = Nomme(new QWidget, "Panel1");
    QFont petite = panneau->font();
    petite.setPointSizeF(7.5);
    panneau->setFont(petite);
    auto* colonne = new QVBoxLayout(panneau);
    colonne->setContentsMargins(2, 0, 2, 0);
    colonne->setSpacing(1);

    CreerTypeDessin(colonne, panneau);
    CreerTraces(colonne, panneau);
    CreerUnite(colonne, panneau);
    CreerMotif(colonne, panneau);
    CreerRemplissageEtFond(colonne, panneau);
    CreerBoutonsCouleurs(colonne, panneau);
    CreerEnregistrement(colonne, panneau);
    CreerModeles(colonne, panneau);
    colonne->addStretch();

    // Each field says what it holds, to screen readers and in the conversion message.
    const std::pair<QLineEdit*, const char*> noms[] = {
        {edit9_, "Largeur de la plume"}, {edit4_, "Taille des tracés"},
        {edit8_, "Nombre de tracés"},    {edit3_, "Lettre"},
        {edit2_, "Taille du motif"},     {edit5_, "Nombre motifs dans la largeur d'écran"},
        {edit57_, "Décalage vertical"},  {edit56_, "Décalage horizontal"},
        {edit1_, "Qualité du Jpeg"},
    };
    for (const auto& [champ, nom] : noms)
        champ->setAccessibleName(QString::fromUtf8(nom));

    // Kept from the window's first design; they play no part.
    Bouton(QStringLiteral("Valider et &Tester"), "Button1", panneau)->hide();
    Nomme(new QCheckBox(QStringLiteral("->1"), panneau), "CheckBox1")->hide();
    return panneau;
}

void TForm2::CreerTypeDessin(QVBoxLayout* colonne, QWidget* panneau) {
    radioGroup1_ = Groupe(
        QStringLiteral(" Type de dessin "),
        {QStringLiteral("Tracés"), QStringLiteral("Motifs (et accès aux couleurs enregistrées)")},
        1, 1, "RadioGroup1", panneau);
    colonne->addWidget(radioGroup1_);
}

// Figures: the kind over the whole block, the size and count, the pen and its width in its
// lower part.
void TForm2::CreerTraces(QVBoxLayout* colonne, QWidget* panneau) {
    blocTraces_ = Nomme(new QWidget(panneau), "BlocTraces");
    blocTraces_->setFixedHeight(hauteurTracesFigures);
    radioGroup2_ = Groupe(
        QStringLiteral(" Type, largeur, nombre tracés. Largeur couleur plume "),
        {QStringLiteral("Rayures verticales"), QStringLiteral("Rayures horizontales"),
         QStringLiteral("Carrés"), QStringLiteral("Rectangles"), QStringLiteral("Cercles"),
         QStringLiteral("Ellipses"), QStringLiteral("Losanges"), QStringLiteral("Triangles")},
        2, 0, "RadioGroup2", blocTraces_);
    radioGroup2_->layout()->setAlignment(Qt::AlignTop);
    radioGroup2_->setGeometry(0, 0, largeurPanneau - 4, hauteurTracesFigures);
    groupeTraces_ = Nomme(new QGroupBox(QStringLiteral("Tracés "), blocTraces_), "GroupBox3");
    edit4_ = ChampEntier<TEditNStrictPositif>(55, 55, "Edit4", groupeTraces_);
    edit8_ = ChampEntier<TEditNPositif>(5, 1, "Edit8", groupeTraces_);
    auto* ligneTraces = new QHBoxLayout(groupeTraces_);
    Compacter(ligneTraces);
    ligneTraces->addWidget(Etiquette(QStringLiteral("L"), "Label4", groupeTraces_));
    ligneTraces->addWidget(edit4_);
    ligneTraces->addWidget(Etiquette(QStringLiteral("x"), "Label5", groupeTraces_));
    ligneTraces->addWidget(edit8_);
    groupeTraces_->setGeometry(4, 100, 150, 56);
    radioGroup4_ =
        Groupe(QStringLiteral(" Plume "), {QStringLiteral("Noir"), QStringLiteral("Blanc")}, 1, 0,
               "RadioGroup4", blocTraces_);
    radioGroup4_->setGeometry(160, 96, 70, 62);
    edit9_ = ChampEntier<TEditNPositif>(2, 1, "Edit9", blocTraces_);
    edit9_->move(236, 120);
    colonne->addWidget(blocTraces_);
}

// The glyph pattern: letter, font, size, style, count, offsets and the memory positions.
void TForm2::CreerMotif(QVBoxLayout* colonne, QWidget* panneau) {
    groupeMotif_ = Nomme(new QGroupBox(QStringLiteral(" Choix du motif "), panneau), "GroupBox1");
    auto* grilleMotif = new QGridLayout(groupeMotif_);
    Compacter(grilleMotif);
    edit3_ = Nomme(new QLineEdit(QStringLiteral("a"), groupeMotif_), "Edit3");
    QFont grasGrand = edit3_->font();
    grasGrand.setBold(true);
    grasGrand.setPointSize(grasGrand.pointSize() + 4);
    edit3_->setFont(grasGrand);
    edit3_->setMaximumWidth(48);
    edit3_->setToolTip(QStringLiteral("Entrez une lettre pour appliquer les paramètres"));
    auto* labelLettre = Etiquette(QStringLiteral("&Lettre :"), "Label14", groupeMotif_);
    labelLettre->setBuddy(edit3_);
    button3_ = Bouton(QStringLiteral("Choisir la Fonte :"), "Button3", groupeMotif_);
    label3_ = Etiquette(description_.NomFonte, "Label3", groupeMotif_);
    auto* ligneLettre = new QHBoxLayout;
    ligneLettre->addWidget(labelLettre);
    ligneLettre->addWidget(edit3_);
    ligneLettre->addWidget(button3_);
    ligneLettre->addWidget(label3_, 1);
    grilleMotif->addLayout(ligneLettre, 0, 0, 1, 2);
    grilleMotif->addWidget(Etiquette(QStringLiteral("Voir les fontes Vistrelle1 et Vistrelle 2"),
                                     "Label18", groupeMotif_),
                           1, 0, 1, 2);
    // The glyph size inside the group, in the column of the other numbers.
    edit2_ = ChampEntier<TEditNStrictPositif>(300, 300, "Edit2", groupeMotif_);
    labelTailleMotif_ = Etiquette(QStringLiteral("Taille du motif"), "Label2", groupeMotif_);
    grilleMotif->addWidget(labelTailleMotif_, 2, 0);
    grilleMotif->addWidget(edit2_, 2, 1);
    // Two columns, so that "Gras et Italique" has room beside "Gras".
    radioGroup5_ = Groupe(QStringLiteral(" Style du motif "),
                          {QStringLiteral("Normal"), QStringLiteral("Italique"),
                           QStringLiteral("Gras"), QStringLiteral("Gras et Italique"),
                           QStringLiteral("Souligné"), QStringLiteral("Barré")},
                          2, 0, "RadioGroup5", groupeMotif_);
    grilleMotif->addWidget(radioGroup5_, 3, 0, 1, 2);
    edit5_ = ChampEntier<TEditNStrictPositif>(7, 1, "Edit5", groupeMotif_);
    auto* label10 =
        Etiquette(QStringLiteral("Nombre motifs dans la largeur d'écran"), "Label10", groupeMotif_);
    label10->setWordWrap(true);
    grilleMotif->addWidget(label10, 4, 0);
    grilleMotif->addWidget(edit5_, 4, 1);

    edit57_ = ChampEntier<TEditN>(0, 1, "Edit57", groupeMotif_);
    upDown1_ = Fleches(edit57_, -2000, 2000, 2, Qt::Vertical, true, "UpDown1", groupeMotif_);
    edit56_ = ChampEntier<TEditN>(0, 1, "Edit56", groupeMotif_);
    upDown51_ = Fleches(edit56_, -2000, 2000, 2, Qt::Horizontal, false, "UpDown51", groupeMotif_);
    const struct {
        const char* texte;
        const char* nom;
        QLineEdit* champ;
        TUpDown* fleches;
    } decalages[] = {{"Décalage vertical", "Label11", edit57_, upDown1_},
                     {"Décalage horizontal", "Label12", edit56_, upDown51_}};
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
    grilleMotif->setColumnStretch(0, 1);
    CreerMemoire(grilleMotif, ligne, groupeMotif_);
    colonne->addWidget(groupeMotif_);
}

// Positions in the memory of patterns and colours: one row per list, the arrows on the left of
// the field, the caption over the rest of the row.
void TForm2::CreerMemoire(QGridLayout* grille, int ligne, QWidget* groupe) {
    edit6_ = Nomme(new QLineEdit(QStringLiteral("1"), groupe), "Edit6");
    edit7_ = Nomme(new QLineEdit(QStringLiteral("1"), groupe), "Edit7");
    label13_ =
        Etiquette(QStringLiteral("Revenir aux derniers motifs enregistrés"), "Label13", groupe);
    auto* label15 =
        Etiquette(QStringLiteral("Revenir aux dernières couleurs enregistrées"), "Label15", groupe);
    const struct {
        QLineEdit* champ;
        const char* nomFleches;
        QLabel* texte;
        TUpDown** fleches;
    } positions[] = {{edit6_, "UpDown2", label13_, &upDown2_},
                     {edit7_, "UpDown3", label15, &upDown3_}};
    for (const auto& p : positions) {
        p.champ->setFixedWidth(largeurChampNombre);
        p.texte->setWordWrap(true);
        p.champ->setAccessibleName(p.texte->text());
        *p.fleches = Fleches(p.champ, 1, 250, 1, Qt::Vertical, true, p.nomFleches, groupe);
        auto* rangee = new QHBoxLayout;
        rangee->setSpacing(2);
        rangee->addWidget(*p.fleches);
        rangee->addWidget(p.champ);
        rangee->addWidget(p.texte, 1);
        grille->addLayout(rangee, ligne++, 0, 1, 2);
    }
}

void TForm2::CreerRemplissageEtFond(QVBoxLayout* colonne, QWidget* panneau) {
    radioGroup7_ =
        Groupe(QStringLiteral(" Remplissage du motif , sauf imprimante "),
               {QStringLiteral("Fond 1"), QStringLiteral("Fond 1"), QStringLiteral("Motif 3")}, 3,
               RemplirCommeFond, "RadioGroup7", panneau);
    colonne->addWidget(radioGroup7_);
    radioGroup6_ = Groupe(QStringLiteral(" Couleur de fond "),
                          {QStringLiteral("Fond 1"), QStringLiteral("Bleu"), QStringLiteral("Vert"),
                           QStringLiteral("Rouge")},
                          4, 0, "RadioGroup6", panneau);
    colonne->addWidget(radioGroup6_);
}

// The colour swap, print preview and the way back to the colour chooser.
void TForm2::CreerBoutonsCouleurs(QVBoxLayout* colonne, QWidget* panneau) {
    button10_ = Bouton(QStringLiteral("Permuter couleurs 1 et 2"), "Button10", panneau);
    // Print preview, with the print buttons over the picture area.
    button4_ = Bouton(QStringLiteral("Aperçu Impression"), "Button4", panneau);
    auto* ligneBoutons = new QHBoxLayout;
    ligneBoutons->addWidget(button10_);
    ligneBoutons->addWidget(button4_);
    colonne->addLayout(ligneBoutons);
    button6_ = Bouton(QStringLiteral("Choisir les couleurs"), "Button6", panneau);
    QFont gras = button6_->font();
    gras.setBold(true);
    button6_->setFont(gras);
    QPalette magenta = button6_->palette();
    magenta.setColor(QPalette::ButtonText, Qt::magenta);
    button6_->setPalette(magenta);
    colonne->addWidget(button6_);
}

// Saving pictures: Button2 saves and memorises, Button5 resets the counters; Label6 and Label7
// show the last file saved.
void TForm2::CreerEnregistrement(QVBoxLayout* colonne, QWidget* panneau) {
    auto* groupBox2 = Nomme(
        new QGroupBox(QStringLiteral(" Enregistrer les images et mémoriser motifs et couleurs"),
                      panneau),
        "GroupBox2");
    auto* grilleEnregistrer = new QGridLayout(groupBox2);
    Compacter(grilleEnregistrer);
    radioGroup3_ = Groupe(QStringLiteral(" Préfixe du nom du fichier "),
                          {QStringLiteral("NetB"), QStringLiteral("Vif"), QStringLiteral("Pastel")},
                          3, 0, "RadioGroup3", groupBox2);
    grilleEnregistrer->addWidget(radioGroup3_, 0, 0, 1, 3);
    button2_ = Bouton(QStringLiteral("&Enregistrer image + mémoriser motif et couleurs"), "Button2",
                      groupBox2);
    grilleEnregistrer->addWidget(button2_, 1, 0, 1, 3);
    label6_ = Etiquette(QStringLiteral("Nom du fichier :"), "Label6", groupBox2);
    label6_->setWordWrap(true); // a name passed over is said after the name
    grilleEnregistrer->addWidget(label6_, 2, 0, 1, 3);
    label7_ = Nomme(new EtiquetteElidee(groupBox2), "Label7"); // a long path cut in its middle
    label7_->AfficherTexte(QStringLiteral("Chemin :"));
    grilleEnregistrer->addWidget(label7_, 3, 0, 1, 3);
    edit1_ = Nomme(new QLineEdit(QStringLiteral("100"), groupBox2), "Edit1");
    edit1_->setFixedWidth(largeurChampNombre);
    grilleEnregistrer->addWidget(Etiquette(QStringLiteral("Qualité du Jpeg"), "Label8", groupBox2),
                                 4, 0);
    grilleEnregistrer->addWidget(edit1_, 4, 1);
    button5_ = Bouton(QStringLiteral("&Mettre à 0 n° fichiers"), "Button5", groupBox2);
    grilleEnregistrer->addWidget(button5_, 4, 2);
    // Its caption may be cut short rather than widen the panel.
    groupBox2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    colonne->addWidget(groupBox2);
}

// Pattern-and-colour files: Button9 loads, Button8 saves.
void TForm2::CreerModeles(QVBoxLayout* colonne, QWidget* panneau) {
    auto* groupBox4 = Nomme(
        new QGroupBox(QStringLiteral(" Modèles de motifs et couleurs "), panneau), "GroupBox4");
    auto* ligneModeles = new QHBoxLayout(groupBox4);
    Compacter(ligneModeles);
    button9_ = Bouton(QStringLiteral("Charger motifs et couleurs"), "Button9", groupBox4);
    button8_ = Bouton(QStringLiteral("Sauver motifs et couleurs"), "Button8", groupBox4);
    for (QPushButton* b : {button9_, button8_}) {
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        ligneModeles->addWidget(b);
    }
    colonne->addWidget(groupBox4);
}

// Every control says what it does, and its range where it has one; a radio item whose caption
// another item of the window also shows gets a name of its own for screen readers.
void TForm2::DecrireControles() {
    DecrireChampsEtBoutons();
    DecrireFleches();
    DecrireItems();
    DecrireItemsPrefixes();
}

// Each field and button says what it does, and its range where it has one.
void TForm2::DecrireChampsEtBoutons() {
    const std::pair<QWidget*, const char*> bulles[] = {
        {edit9_, "Largeur de la plume (bordure des figures) en pixels, 0 ou plus"},
        {edit4_, "Taille des tracés en pixels de l'image (largeur des rayures, taille des "
                 "figures), 1 ou plus"},
        {edit8_, "Nombre de tracés (rayures ou figures) dans l'image, 0 ou plus"},
        {button3_, "Choisir la fonte du motif et son style"},
        {edit2_, "Taille du motif en points, 1 ou plus"},
        {edit5_, "Nombre de motifs dans la largeur de l'image, 1 ou plus"},
        {edit57_, "Décalage vertical du motif en pixels ; les flèches (et les touches haut et bas) "
                  "le changent de 2, de -2000 à 2000"},
        {edit56_, "Décalage horizontal du motif en pixels ; les flèches le changent de 2, de "
                  "-2000 à 2000"},
        {edit6_, "Numéro du motif enregistré à reprendre, de 1 à 250 ; les flèches vont jusqu'au "
                 "dernier motif enregistré"},
        {edit7_, "Numéro du jeu de couleurs enregistré à reprendre, de 1 à 250 ; les flèches vont "
                 "jusqu'au dernier jeu enregistré"},
        {button10_, "Échanger la couleur 1 et la couleur 2"},
        {button4_, "Montrer la page à imprimer, avec une mire de centrage qui n'est pas imprimée "
                   "(Ctrl+P)"},
        {button6_, "Aller à la fenêtre des couleurs ; cette fenêtre se ferme"},
        {button2_, "Enregistrer l'image dans le dossier des images sous le numéro suivant du "
                   "préfixe, et mémoriser son motif et ses couleurs (Ctrl+S)"},
        {edit1_, "Qualité des images Jpeg, de 1 à 100 (100 : la meilleure, le plus gros fichier)"},
        {button5_, "Remettre à 0 les numéros des fichiers des trois préfixes"},
        {button9_, "Charger un fichier de motifs et couleurs (.jop) dans la mémoire (Ctrl+O)"},
        {button8_, "Enregistrer dans un fichier .jop les motifs et couleurs mémorisés pendant "
                   "cette séance (Ctrl+Maj+S)"},
        {button7_, "Imprimer la page, puis quitter l'aperçu (Ctrl+P)"},
        {button11_, "Quitter l'aperçu sans imprimer"},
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
        {upDown1_, edit57_}, {upDown51_, edit56_}, {upDown2_, edit6_}, {upDown3_, edit7_}};
    for (const auto& [f, champ] : fleches) {
        f->setToolTip(champ->toolTip());
        const QString quoi = champ->accessibleName();
        f->BoutonHaut()->setAccessibleName(QStringLiteral("%1 : augmenter").arg(quoi));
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
        {radioGroup2_, "Figure dessinée : %1"},
        {radioGroup5_, "Style du motif : %1"},
    };
    for (const auto& [groupe, modele] : items)
        for (int i = 0; i < groupe->Items().size(); ++i)
            groupe->Bouton(i)->setToolTip(QString::fromUtf8(modele).arg(groupe->Items().at(i)));
    const struct {
        TRadioGroup* groupe;
        int item;
        const char* bulle;
        const char* nom; // nullptr: the caption
    } uns[] = {
        {radioGroup1_, 0, "Dessiner des figures : rayures, carrés, cercles, losanges…", nullptr},
        {radioGroup1_, 1,
         "Dessiner un motif (un caractère d'une fonte) et revenir aux motifs et "
         "couleurs enregistrés",
         nullptr},
        {radioGroup4_, 0, "Bordure noire autour des figures", nullptr},
        {radioGroup4_, 1, "Bordure blanche autour des figures", nullptr},
        {radioGroup7_, RemplirFond1, "Remplir les espaces libres du motif avec la couleur 1",
         "Remplissage Fond 1"},
        {radioGroup7_, RemplirCommeFond,
         "Remplir les espaces libres du motif avec la couleur de fond choisie ci-dessous",
         "Remplissage comme la couleur de fond"},
        {radioGroup7_, RemplirMotif3,
         "Remplir les espaces libres du motif avec la couleur 3 (pas à l'impression)",
         "Remplissage Motif 3"},
        {radioGroup6_, 0, "Fond de la couleur 1", nullptr},
        {radioGroup6_, 1, "Fond bleu pur, pour une incrustation", nullptr},
        {radioGroup6_, 2, "Fond vert pur, pour une incrustation", nullptr},
        {radioGroup6_, 3, "Fond rouge pur, pour une incrustation", nullptr},
    };
    for (const auto& u : uns) {
        QRadioButton* bouton = u.groupe->Bouton(u.item);
        bouton->setToolTip(QString::fromUtf8(u.bulle));
        if (u.nom)
            bouton->setAccessibleName(QString::fromUtf8(u.nom));
    }
}

// The prefix group is refilled from the settings: its items are described again each time.
void TForm2::DecrireItemsPrefixes() {
    for (int i = 0; i < radioGroup3_->Items().size(); ++i)
        radioGroup3_->Bouton(i)->setToolTip(
            QStringLiteral("Préfixe des noms des images enregistrées : %1, suivi d'un numéro "
                           "(noms réglés dans Paramètres)")
                .arg(radioGroup3_->Items().at(i)));
}
