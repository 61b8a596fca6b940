// The colour chooser: its swatches, its control strip and its wiring.
#include "picture/choix_couleurs.h"

#include "controls/controles_nommes.h"
#include "controls/radio_group.h"
#include "controls/updown.h"
#include "core/atelier/atelier_images.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {
// The font is taken by value, so the caller's own is unchanged and the result must be set on the
// widget to have an effect.
QFont Gras(QFont fonte, int agrandissement = 0) {
    fonte.setBold(true);
    if (agrandissement != 0)
        fonte.setPointSize(fonte.pointSize() + agrandissement);
    return fonte;
}

// A label without a control of its own: screen readers read its text.
QLabel* Texte(const QString& texte, const char* nom, QWidget* parent) {
    QLabel* l = Etiquette(texte, nom, parent);
    l->setAccessibleName(texte);
    return l;
}

// "Bleu, Vert, Rouge", each word in its colour: the order of the pairs of digits below it.
QLabel* BleuVertRouge(const char* nom, QWidget* parent) {
    QLabel* l = Etiquette(QStringLiteral("<span style=\"color:#0000ff\">Bleu</span>, "
                                         "<span style=\"color:#008000\">Vert</span>, "
                                         "<span style=\"color:#ff0000\">Rouge</span>"),
                          nom, parent);
    l->setTextFormat(Qt::RichText);
    // Gives screen readers the three words without the colour tags that the label's text contains.
    l->setAccessibleName(QStringLiteral("Bleu, Vert, Rouge"));
    return l;
}
} // namespace

TForm1::TForm1(AtelierImages& atelier, Dialogues& dialogues, IntentionsDessin& dessin,
               QWidget* parent)
    : QWidget(parent, Qt::Window)
    , atelier_(atelier)
    , description_(atelier.description())
    , dialogues_(dialogues)
    , dessin_(dessin) {
    setObjectName(QStringLiteral("TForm1"));
    // Closing the chooser hides it; only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    for (int i = 0; i < 8; ++i) {
        // Index 0 gives "Panel1" and index 7 "Panel8"; the control strip takes the next name,
        // "Panel9", in CreerBandeau.
        const QByteArray nom = "Panel" + QByteArray::number(i + 1);
        QFrame* p = Nomme(new QFrame(this), nom.constData());
        // A QFrame does not fill its background by default; with this set, the swatch is painted
        // in its palette's background colour.
        p->setAutoFillBackground(true);
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Raised);
        panneaux_[static_cast<std::size_t>(i)] = p;
    }
    // Must exist before CreerMenus, which asks it for the undo and redo actions. The window is its
    // parent and deletes it.
    annulations_ = new QUndoStack(this);
    CreerMenus();
    bandeau_ = CreerBandeau();
    // Comes after CreerBandeau because it connects the controls made there. The values given while
    // the strip is built, such as the "0" of the code fields and the selected number of colours,
    // are therefore set before these handlers are attached.
    Connecter();
    AdapterNombreCouleurs();
    AfficherCouleurs();
    resize(1024, 700);
}

TForm1::~TForm1() = default;

// "&Édition" with the undo and redo of colour changes, "&Aide" with the help of picture making.
void TForm1::CreerMenus() {
    menus_ = Nomme(new QMenuBar(this), "MainMenu1");
    QMenu* edition = menus_->addMenu(QStringLiteral("&Édition"));
    // An action made by the stack follows its state: it is disabled when there is nothing to undo,
    // and its text is "Annuler" followed by the text of the command concerned. The redo action
    // below works the same way.
    QAction* annuler = annulations_->createUndoAction(this, QStringLiteral("Annuler"));
    annuler->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    annuler->setToolTip(QStringLiteral("Annuler le dernier changement de couleur"));
    QAction* retablir = annulations_->createRedoAction(this, QStringLiteral("Rétablir"));
    retablir->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    retablir->setToolTip(QStringLiteral("Refaire le changement de couleur annulé"));
    edition->addAction(annuler);
    edition->addAction(retablir);
    edition->addSeparator();
    QAction* contraste = edition->addAction(QStringLiteral("&Contraste…"));
    contraste->setObjectName(QStringLiteral("ActionContraste"));
    contraste->setToolTip(QStringLiteral("Une échelle de contrastes autour d'un gris, en pas "
                                         "log : appliquer une marche ou l'enregistrer"));
    connect(contraste, &QAction::triggered, this, &TForm1::OuvrirContraste);
    // The shortcuts work wherever the focus is in the window, the menu closed.
    addAction(annuler);
    addAction(retablir);

    QMenu* aide = menus_->addMenu(QStringLiteral("&Aide"));
    QAction* aideRapide = aide->addAction(QStringLiteral("Aide &rapide"));
    aideRapide->setShortcut(QKeySequence::HelpContents);
    addAction(aideRapide);
    connect(aideRapide, &QAction::triggered, this, &TForm1::aideDemandee);
}

// The control strip, in columns: the hexadecimal caption, the three colours (draw button, code,
// arrows), the swaps and the dialog, the number of colours, the replay, the way back and the
// way to the drawing window.
QWidget* TForm1::CreerBandeau() {
    // The controls take this local frame as their parent: the constructor sets bandeau_ only once
    // this method has returned, so the member cannot be used in here or in CreerColonneCouleur.
    auto* bandeau = Nomme(new QFrame(this), "Panel9");
    bandeau->setFrameShape(QFrame::StyledPanel);
    // A small type, so that the strip with three colours fits a window 1024 pixels wide.
    QFont petite = bandeau->font();
    petite.setPointSizeF(8);
    bandeau->setFont(petite);
    // Row 0 holds the "Bleu, Vert, Rouge" headings, rows 1 and 2 the codes and arrows, row 3 the
    // draw buttons. Column 0 is the caption, 1 to 6 the three colours, and 7, 8 and 9 the stacks
    // of buttons, which span the four rows.
    auto* grille = new QGridLayout(bandeau);
    grille->setContentsMargins(8, 6, 8, 6);
    grille->setHorizontalSpacing(6);
    grille->setVerticalSpacing(2);

    grille->addWidget(Texte(QStringLiteral("Hexadécimal : "), "Label1", bandeau), 1, 0, 2, 1,
                      Qt::AlignRight | Qt::AlignVCenter);
    for (int k = 1; k <= 3; ++k)
        CreerColonneCouleur(k, grille, bandeau);

    boutonPermuter1Et2_ =
        Bouton(QStringLiteral("&Permuter les couleurs 1 et 2"), "Button4", bandeau);
    boutonPermuter2Et3_ =
        Bouton(QStringLiteral("Permu&ter les couleurs 2 et 3"), "Button9", bandeau);
    boutonDialogueCouleur1_ = Bouton(QStringLiteral("&Dialogue couleur 1"), "Button5", bandeau);
    auto* permutations = new QVBoxLayout;
    for (QPushButton* b : {boutonPermuter1Et2_, boutonPermuter2Et3_, boutonDialogueCouleur1_})
        permutations->addWidget(b);
    // The stretch takes the spare height below, so that the buttons stay together at the top of
    // the four rows.
    permutations->addStretch();
    grille->addLayout(permutations, 0, 7, 4, 1);

    groupeNombreCouleurs_ =
        Nomme(new TRadioGroup(QStringLiteral(" Nombre de couleurs "),
                              {QStringLiteral("2"), QStringLiteral("3")}, 2, bandeau),
              "RadioGroup1");
    // Index 0 is the entry "2" and index 1 the entry "3"; DecrireBandeau relies on the same order
    // for the tool tips.
    groupeNombreCouleurs_->setItemIndex(0);
    boutonRetourArriere_ =
        Bouton(QStringLiteral("&Retour arrière de 10 couleurs"), "Button6", bandeau);
    boutonReinitialiserHasard_ =
        Bouton(QStringLiteral("Ré&initialiser Le hasard"), "Button7", bandeau);
    auto* hasard = new QVBoxLayout;
    hasard->addWidget(groupeNombreCouleurs_);
    hasard->addWidget(boutonRetourArriere_);
    hasard->addWidget(boutonReinitialiserHasard_);
    hasard->addStretch();
    grille->addLayout(hasard, 0, 8, 4, 1);

    boutonRevenirAnimation_ =
        Bouton(QStringLiteral("Revenir aux images en mouvement"), "Button10", bandeau);
    boutonRevenirAnimation_->setFont(Gras(boutonRevenirAnimation_->font()));
    boutonCreerImage_ = Bouton(QStringLiteral("&Créer l'image"), "Button3", bandeau);
    // Enlarges the button's present font by five points: from the strip's 8 points, that makes 13.
    boutonCreerImage_->setFont(Gras(boutonCreerImage_->font(), 5));
    QPalette magenta = boutonCreerImage_->palette();
    magenta.setColor(QPalette::ButtonText, Qt::magenta);
    boutonCreerImage_->setPalette(magenta);
    // Asked after the font is set, since the size hint depends on it. A hint of 32 pixels gives a
    // minimum height of 48.
    boutonCreerImage_->setMinimumHeight(boutonCreerImage_->sizeHint().height() + 16);
    auto* sorties = new QVBoxLayout;
    sorties->addWidget(boutonRevenirAnimation_);
    sorties->addWidget(boutonCreerImage_);
    sorties->addStretch();
    grille->addLayout(sorties, 0, 9, 4, 1);
    // Column 10 holds no control: it takes the spare width of a wide window, so that the columns
    // before it stay packed on the left instead of spreading.
    grille->setColumnStretch(10, 1);

    DecrireBandeau();
    // Covers the draw buttons made by CreerColonneCouleur too, as findChildren searches the whole
    // strip. The mnemonic mark is removed wherever it stands: "Ré&initialiser Le hasard" is
    // announced as "Réinitialiser Le hasard". This runs last because a button added later would be
    // missed.
    for (QPushButton* b : bandeau->findChildren<QPushButton*>())
        b->setAccessibleName(QString(b->text()).remove(QLatin1Char('&')));
    return bandeau;
}

// Called near the end of CreerBandeau, since it uses the buttons and the radio group through their
// pointers. The tool tips of the colour columns are set in CreerColonneCouleur, where the colour's
// number is known.
void TForm1::DecrireBandeau() {
    boutonPermuter1Et2_->setToolTip(
        QStringLiteral("Échanger les couleurs 1 et 2, avec leurs bases et la "
                       "position de leurs flèches"));
    boutonPermuter2Et3_->setToolTip(
        QStringLiteral("Échanger les couleurs 2 et 3, avec leurs bases et la "
                       "position de leurs flèches"));
    boutonDialogueCouleur1_->setToolTip(
        QStringLiteral("Choisir la couleur 1 dans le dialogue des couleurs"));
    groupeNombreCouleurs_->Bouton(0)->setToolTip(QStringLiteral("Travailler avec deux couleurs"));
    groupeNombreCouleurs_->Bouton(1)->setToolTip(
        QStringLiteral("Travailler avec trois couleurs : la couleur 3 apparaît"));
    boutonRetourArriere_->setToolTip(
        QStringLiteral("Revenir dix couleurs en arrière : les couleurs "
                       "affichées redeviennent celles tirées dix couleurs plus "
                       "tôt, et les tirages reprennent de là"));
    boutonReinitialiserHasard_->setToolTip(
        QStringLiteral("Commencer une nouvelle suite de tirages au hasard"));
    boutonRevenirAnimation_->setToolTip(
        QStringLiteral("Cacher cette fenêtre et revenir à la fenêtre "
                       "principale"));
    boutonCreerImage_->setToolTip(QStringLiteral("Ouvrir la fenêtre de dessin dans ces couleurs"));
}

// Colour k in two columns: "Bleu, Vert, Rouge" over its code, the arrows between "Plus clair" and
// "Plus foncé" beside the code, the draw button below both.
void TForm1::CreerColonneCouleur(int k, QGridLayout* grille, QWidget* bandeau) {
    // The object names are listed because they do not follow from k: the code fields are Edit1,
    // Edit2 and Edit5, the position fields Edit3, Edit4 and Edit6, and the third draw button is
    // Button8. Row k - 1 belongs to colour k, so k must be 1 to 3.
    static constexpr struct {
        const char* bouton;
        const char* texte;
        const char* hexa;
        const char* position;
        const char* fleches;
    } noms[] = {{"Button1", "Couleur &Fond 1", "Edit1", "Edit3", "UpDown1"},
                {"Button2", "Couleur &Motif 2", "Edit2", "Edit4", "UpDown2"},
                {"Button8", "Couleur Motif &3", "Edit5", "Edit6", "UpDown3"}};
    const auto& n = noms[k - 1];
    // A reference, so the controls made below are stored in couleurs_ itself, where Connecter,
    // AdapterNombreCouleurs and eventFilter find them by the same index k - 1.
    ControlesCouleur& c = couleurs_[static_cast<std::size_t>(k - 1)];
    const QByteArray suffixe = QByteArray::number(k);
    c.tirer = Bouton(QString::fromUtf8(n.texte), n.bouton, bandeau);
    c.tirer->setToolTip(
        QStringLiteral("Tirer au hasard la couleur %1 ; elle devient la base de ses flèches")
            .arg(k));
    c.hexa = Champ(QStringLiteral("0"), n.hexa, bandeau);
    c.hexa->setAccessibleName(QStringLiteral("Code hexadécimal de la couleur %1").arg(k));
    c.hexa->setToolTip(QStringLiteral("Couleur %1 en base 16 (bleu, vert, rouge), de 0 à FFFFFF ; "
                                      "le code tapé devient la base des flèches")
                           .arg(k));
    c.hexa->setMaximumWidth(72);
    QFont fixe = c.hexa->font();
    fixe.setFamily(QStringLiteral("DejaVu Sans Mono"));
    // When the named family is not installed, the hint makes Qt look for another fixed-width font,
    // so that the digits of the codes stay aligned.
    fixe.setStyleHint(QFont::Monospace);
    c.hexa->setFont(fixe);
    c.position = Champ(QString::number(positionNeutre), n.position, bandeau);
    // The user never sees this field, but it carries the position: it is associated with the
    // arrows below, and Connecter ties the changes of its text to PositionModifiee.
    c.position->hide();
    c.position->setFocusPolicy(Qt::NoFocus);
    c.position->setAccessibleName(QStringLiteral("Position des flèches de la couleur %1").arg(k));
    c.position->setToolTip(
        QStringLiteral("Position des flèches de la couleur %1, de 0 à 255").arg(k));
    c.fleches = Nomme(new TUpDown(bandeau), n.fleches);
    c.fleches->setMin(positionMin);
    c.fleches->setMax(positionMax);
    c.fleches->setIncrement(1);
    c.fleches->setArrowKeys(false); // its field is hidden: the arrows take the keys themselves
    c.fleches->setAssociate(c.position);
    // Lets the arrows take the focus by Tab as well as by a click; without the focus they would
    // get no key for eventFilter to act on.
    c.fleches->setFocusPolicy(Qt::StrongFocus);
    c.fleches->setFixedSize(18, c.hexa->sizeHint().height() + 8);
    c.fleches->setAccessibleName(QStringLiteral("Plus clair ou plus foncé, couleur %1").arg(k));
    c.fleches->setToolTip(
        QStringLiteral("Éclaircir ou foncer la couleur %1 depuis sa base, de 1 % par pas ; "
                       "position de 0 à 255, 127 redonne la base")
            .arg(k));
    c.fleches->BoutonHaut()->setAccessibleName(QStringLiteral("Plus clair, couleur %1").arg(k));
    c.fleches->BoutonHaut()->setToolTip(
        QStringLiteral("Éclaircir la couleur %1 d'un pas (jusqu'à la position 255)").arg(k));
    c.fleches->BoutonBas()->setAccessibleName(QStringLiteral("Plus foncé, couleur %1").arg(k));
    c.fleches->BoutonBas()->setToolTip(
        QStringLiteral("Foncer la couleur %1 d'un pas (jusqu'à la position 0)").arg(k));
    // The window sees the events of the arrows before they do, which lets eventFilter handle the
    // keys and the underlining without a class of its own.
    c.fleches->installEventFilter(this);
    c.bleuVertRouge = BleuVertRouge(("Label" + suffixe + "BVR").constData(), bandeau);
    c.plusClair =
        Texte(QStringLiteral("Plus clair"), ("LabelClair" + suffixe).constData(), bandeau);
    c.plusFonce =
        Texte(QStringLiteral("Plus foncé"), ("LabelFonce" + suffixe).constData(), bandeau);

    // Two columns for each colour: k = 1, 2, 3 start at columns 1, 3 and 5, with the arrows in 2,
    // 4 and 6. A fourth colour would run into the swap buttons at column 7.
    const int colonne = 1 + 2 * (k - 1);
    grille->addWidget(c.bleuVertRouge, 0, colonne, 1, 2, Qt::AlignBottom | Qt::AlignLeft);
    grille->addWidget(c.hexa, 1, colonne, 2, 1, Qt::AlignVCenter);
    grille->addWidget(c.tirer, 3, colonne, 1, 2);
    auto* fleches = new QVBoxLayout;
    fleches->setSpacing(0);
    fleches->addWidget(c.plusClair, 0, Qt::AlignHCenter);
    fleches->addWidget(c.fleches, 0, Qt::AlignHCenter);
    fleches->addWidget(c.plusFonce, 0, Qt::AlignHCenter);
    grille->addLayout(fleches, 1, colonne + 1, 2, 1);
}

// The lambdas capture k by value, as the loop variable is gone when a signal comes. They do not
// capture c, which serves only to name the senders.
void TForm1::Connecter() {
    for (int k = 1; k <= 3; ++k) {
        const ControlesCouleur& c = couleurs_[static_cast<std::size_t>(k - 1)];
        connect(c.tirer, &QPushButton::clicked, this, [this, k] { TirerCouleur(k); });
        // textChanged is also sent when the program sets the text, not only when the user types.
        // CodeHexaModifie therefore runs whenever code writes a different text into the field with
        // its signals unblocked; the same holds for the position field below.
        connect(c.hexa, &QLineEdit::textChanged, this,
                [this, k](const QString& texte) { CodeHexaModifie(k, texte); });
        connect(c.position, &QLineEdit::textChanged, this, [this, k] { PositionModifiee(k); });
        // The mouse path has two stages: the changed text goes to PositionModifiee, and the
        // release to AppliquerPosition. The keyboard gives no release of the mouse, so eventFilter
        // calls AppliquerPosition itself.
        connect(c.fleches, &TUpDown::OnMouseUp, this, [this, k] { AppliquerPosition(k); });
    }
    // The argument is the lower number of the pair: 1 swaps colours 1 and 2, and 2 swaps colours 2
    // and 3.
    connect(boutonPermuter1Et2_, &QPushButton::clicked, this, [this] { PermuterCouleurs(1); });
    connect(boutonPermuter2Et3_, &QPushButton::clicked, this, [this] { PermuterCouleurs(2); });
    connect(boutonDialogueCouleur1_, &QPushButton::clicked, this, &TForm1::ChoisirCouleur1);
    connect(groupeNombreCouleurs_, &TRadioGroup::OnClick, this, &TForm1::ClicNombreCouleurs);
    connect(boutonRetourArriere_, &QPushButton::clicked, this, &TForm1::ReculerDixCouleurs);
    connect(boutonReinitialiserHasard_, &QPushButton::clicked, this, &TForm1::InitialiserHasard);
    connect(boutonRevenirAnimation_, &QPushButton::clicked, this, &TForm1::RevenirAnimation);
    connect(boutonCreerImage_, &QPushButton::clicked, this, &TForm1::CreerImage);
}

void TForm1::AdapterNombreCouleurs() {
    setWindowTitle(TitreChoixCouleurs(deuxCouleurs_));
    const ControlesCouleur& c3 = couleurs_[2];
    // The list type is written out because the pointers have different classes, from which no
    // common type would be deduced. The position field of colour 3 is left out on purpose:
    // setVisible(true) would reveal a field that must stay hidden.
    for (QWidget* w :
         std::initializer_list<QWidget*>{c3.tirer, boutonPermuter2Et3_, c3.hexa, c3.fleches,
                                         c3.bleuVertRouge, c3.plusClair, c3.plusFonce})
        w->setVisible(!deuxCouleurs_);
    // Hiding or showing controls can change the height the strip asks for, so the swatches are
    // placed again even though the window keeps its size.
    DisposerPanneaux();
}

// The menu bar takes the top of the window; the swatches and the strip share what is below it.
void TForm1::DisposerPanneaux() {
    // Capped at the window's height so that the height left for the swatches is never negative:
    // with a window 10 high and a hint of 25, the menu gets 10 and the rest 0.
    const int menu = std::min(menus_->sizeHint().height(), height());
    menus_->setGeometry(0, 0, width(), menu);
    // The leading "::" reaches the free function; without it the name would mean this method. The
    // rectangles it returns are measured from below the menu bar, hence the shift: with a menu 25
    // high, a panel at y = 0 is placed at y = 25.
    const ::DispositionPanneaux d =
        ::DisposerPanneaux(width(), height() - menu, bandeau_->layout()->sizeHint().height());
    for (std::size_t i = 0; i < panneaux_.size(); ++i)
        panneaux_[i]->setGeometry(d.panneaux[i].translated(0, menu));
    bandeau_->setGeometry(d.bandeau.translated(0, menu));
}

// The menu bar, swatches and strip are placed by hand, not by a layout of the window, so each
// change of size has to place them again.
void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DisposerPanneaux();
}

// Up and down on focused arrows step them and act at once, as a click and its release would.
// Their "Plus clair" and "Plus foncé" labels are underlined while they have the focus.
bool TForm1::eventFilter(QObject* objet, QEvent* event) {
    for (int k = 1; k <= 3; ++k) {
        const ControlesCouleur& c = couleurs_[static_cast<std::size_t>(k - 1)];
        if (objet != c.fleches)
            continue;
        if (event->type() == QEvent::KeyPress) {
            // A key held down sends repeated presses, and each of them moves one step and applies
            // it.
            const int touche = static_cast<QKeyEvent*>(event)->key();
            if (touche == Qt::Key_Up || touche == Qt::Key_Down) {
                if (touche == Qt::Key_Up)
                    c.fleches->Monter();
                else
                    c.fleches->Descendre();
                AppliquerPosition(k);
                // The key stops here; passed on, it could be handled a second time by the arrows
                // or by a parent.
                return true;
            }
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // Focus events only change the look of the labels and are not consumed: they go on to
            // the arrows through the base class call at the end.
            const bool focus = event->type() == QEvent::FocusIn;
            for (QLabel* l : {c.plusClair, c.plusFonce}) {
                // QLabel gives its font as read-only, so a copy is changed and set back; only the
                // underline differs, and the small size stays.
                QFont f = l->font();
                f.setUnderline(focus);
                l->setFont(f);
            }
        }
    }
    // Events of other objects, and other keys on the arrows, go on their usual way; returning true
    // for them would block Tab, for instance.
    return QWidget::eventFilter(objet, event);
}
