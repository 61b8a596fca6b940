/*
 * Edits the picture settings directly in the objects owned by the picture workshop, which the
 * window holds by reference. Each showing takes a copy of them; the handlers then change either
 * the fields alone or the live values, and closing reads the fields back through done(), which can
 * refuse. Escape takes another path: Annuler puts the copies back and closes without reading.
 * Values that belong to the drawing window are never written to its fields from here but sent
 * through its intents, and one flag remembers that this happened so that cancelling can undo it.
 */
#include "picture/fenetre_reglages.h"

#include "controls/controles_nommes.h"
#include "controls/dialogues.h"
#include "controls/radio_group.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/entier_decimal.h"
#include "core/dessin/description_dessin.h"
#include "core/fichiers/liste_eleves.h"
#include "core/reglages/reglages.h"
#include "picture/dialogue_calibration.h"
#include "picture/intentions_dessin.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The largest picture the program keeps from one run to the next; larger sizes are refused
// here rather than failing later while the picture is drawn.
constexpr int largeurMaximale = 8000;
constexpr int hauteurMaximale = 6000;

// The drawing values that every size preset brings back.
const ChampsDessin valeursDessinParDefaut{.qualiteJpeg = 100,
                                          .nombreDeMotifs = 1,
                                          .nombreDeTraces = 9,
                                          .largeurDePlume = 2,
                                          .plumeNoire = true,
                                          .choixFond = std::nullopt,
                                          .decalageHorizontal = 0,
                                          .decalageVertical = 0,
                                          .tailleFonte = 250,
                                          .tailleDessin = 15};

// The folder itself when it exists, else its nearest existing parent: a picture folder not yet
// created (it is created at the first save) still opens the picker close to it.
QString DossierExistant(const QString& chemin) {
    // Cleaning also drops a final separator, without which path() below would give the same folder
    // again instead of its parent. With "D:/Images/Serie/" where only "D:/Images" exists, the text
    // becomes "D:/Images/Serie", is not a folder, and the next turn returns "D:/Images".
    QString dossier = QDir::cleanPath(QDir::fromNativeSeparators(chemin));
    while (!dossier.isEmpty() && !QFileInfo(dossier).isDir()) {
        const QString parent = QFileInfo(dossier).path();
        // A root is its own parent: without this test a missing drive would keep the loop turning
        // forever. The root is then returned although it does not exist.
        if (parent == dossier)
            break;
        dossier = parent;
    }
    return dossier;
}

} // namespace

TForm3::TForm3(AtelierImages& atelier, Dialogues& dialogues, IntentionsDessin& dessin,
               QWidget* parent)
    : QDialog(parent)
    , atelier_(atelier)
    , reglages_(atelier.reglages())
    , description_(atelier.description())
    , dialogues_(dialogues)
    , dessin_(dessin) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Paramètres"));
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(CreerFichiers());
    QGroupBox* groupeTaille = CreerTaille();
    disposition->addWidget(groupeTaille);
    CreerRetours(disposition);
    // Made last, so that it comes last in the tab chain.
    CreerCalibration(groupeTaille);
    connect(&atelier_, &AtelierImages::reglagesModifies, this, &TForm3::AfficherReglages);

    // The action is in no menu; adding it to the window is what makes its shortcut work there.
    auto* aide = new QAction(QStringLiteral("Aide"), this);
    aide->setShortcut(QKeySequence::HelpContents);
    addAction(aide);
    connect(aide, &QAction::triggered, this, &TForm3::aideDemandee);
}

// "Fichiers images": the three prefixes, the folder and the file type.
QGroupBox* TForm3::CreerFichiers() {
    auto* groupeFichiers =
        Nomme(new QGroupBox(QStringLiteral("Fichiers images"), this), "GroupBox1");
    champPrefixeNetB_ = Champ(QStringLiteral("NetB"), "Edit1", groupeFichiers);
    champPrefixeVif_ = Champ(QStringLiteral("Vif"), "Edit2", groupeFichiers);
    champPrefixePastel_ = Champ(QStringLiteral("Pastel"), "Edit3", groupeFichiers);
    auto* boutonDossier =
        Bouton(QStringLiteral("&Choisir le dossier de rangement"), "Button1", groupeFichiers);
    etiquetteDossier_ = Etiquette(QStringLiteral("Chemin : "), "Label6", groupeFichiers);
    etiquetteDossier_->setWordWrap(true);
    // With a fixed size and word wrap, a long folder path cannot stretch the window.
    etiquetteDossier_->setFixedSize(330, 48);
    etiquetteDossier_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    boutonDossier->setToolTip(QStringLiteral("Choisir le dossier où les images sont enregistrées"));
    groupeTypeImage_ = Nomme(new TRadioGroup(QStringLiteral("Type d'image"),
                                             {QStringLiteral("Bitmap"), QStringLiteral("Jpeg")}, 2,
                                             groupeFichiers),
                             "RadioGroup1");
    // Item 0 is Bitmap and item 1 is Jpeg; LireFenetreReglages and AfficherReglages rely on this
    // order.
    groupeTypeImage_->setItemIndex(1);
    groupeTypeImage_->Bouton(0)->setToolTip(
        QStringLiteral("Enregistrer les images en bitmap (.bmp), sans perte"));
    groupeTypeImage_->Bouton(1)->setToolTip(
        QStringLiteral("Enregistrer les images en JPEG (.jpg), de la qualité choisie"));

    auto* grilleFichiers = new QGridLayout(groupeFichiers);
    {
        // `ligne` is both the grid row, from 0, and the base of the number shown, from 1: row 0
        // carries "Label1" and type 1. The three fields take rows 0 to 2, and the button, the path
        // and the file type follow on rows 3 to 5.
        int ligne = 0;
        for (QLineEdit* e : {champPrefixeNetB_, champPrefixeVif_, champPrefixePastel_}) {
            // Kept in a named variable so that the pointer handed to Etiquette stays valid during
            // the call.
            const QByteArray nom = "Label" + QByteArray::number(ligne + 1);
            // Each prefix field is read by its own caption.
            auto* l = Etiquette(QStringLiteral("Nom des fichiers de type %1 :").arg(ligne + 1),
                                nom.constData(), groupeFichiers);
            l->setBuddy(e);
            e->setAccessibleName(QStringLiteral("Nom des fichiers de type %1").arg(ligne + 1));
            e->setToolTip(QStringLiteral("Début du nom des images de type %1, suivi de leur "
                                         "numéro ; les blancs des bouts sont ôtés")
                              .arg(ligne + 1));
            grilleFichiers->addWidget(l, ligne, 0);
            grilleFichiers->addWidget(e, ligne, 1);
            ++ligne;
        }
    }
    grilleFichiers->addWidget(boutonDossier, 3, 0, 1, 2);
    grilleFichiers->addWidget(etiquetteDossier_, 4, 0, 1, 2);
    grilleFichiers->addWidget(groupeTypeImage_, 5, 0, 1, 2);
    connect(boutonDossier, &QPushButton::clicked, this, &TForm3::ChoisirDossier);
    return groupeFichiers;
}

// "Taille de l'image": width and height, and the three size presets.
QGroupBox* TForm3::CreerTaille() {
    auto* groupeTaille =
        Nomme(new QGroupBox(QStringLiteral("Taille de l'image"), this), "GroupBox2");
    champLargeur_ = Champ(QStringLiteral("720"), "Edit4", groupeTaille);
    champHauteur_ = Champ(QStringLiteral("576"), "Edit5", groupeTaille);
    // The size fields are named after their captions: a refused value names its field.
    auto* etiquetteLargeur = Etiquette(QStringLiteral("Largeur"), "Label4", groupeTaille);
    auto* etiquetteHauteur = Etiquette(QStringLiteral("Hauteur"), "Label5", groupeTaille);
    etiquetteLargeur->setBuddy(champLargeur_);
    etiquetteHauteur->setBuddy(champHauteur_);
    champLargeur_->setAccessibleName(etiquetteLargeur->text());
    champHauteur_->setAccessibleName(etiquetteHauteur->text());
    champLargeur_->setToolTip(
        QStringLiteral("Largeur de l'image en pixels, de 1 à %1").arg(largeurMaximale));
    champHauteur_->setToolTip(
        QStringLiteral("Hauteur de l'image en pixels, de 1 à %1").arg(hauteurMaximale));
    auto* grilleTaille = new QGridLayout(groupeTaille);
    grilleTaille->addWidget(etiquetteLargeur, 0, 0);
    grilleTaille->addWidget(champLargeur_, 0, 1);
    grilleTaille->addWidget(etiquetteHauteur, 1, 0);
    grilleTaille->addWidget(champHauteur_, 1, 1);
    grilleTaille->addWidget(
        Etiquette(QStringLiteral("Rappel : DVD : 720 x 576 pixels"), "Label7", groupeTaille), 2, 0,
        1, 2);
    // Paired by position with formatsImage: entry k - 1 of each describes preset k. Changing the
    // order of one table alone would put a button's caption over another size.
    const struct {
        const char* nom;
        const char* texte;
    } preselections[] = {
        {"Button4", "Revenir aux valeurs par défaut, format DVD"},
        {"Button5", "Revenir aux valeurs par défaut, format HD Ready"},
        {"Button6", "Revenir aux valeurs par défaut, format Full HD"},
    };
    for (int k = 1; k <= 3; ++k) {
        const auto& p = preselections[k - 1];
        const FormatImage& format = formatsImage[static_cast<std::size_t>(k - 1)];
        auto* b = Bouton(QString::fromUtf8(p.texte), p.nom, groupeTaille);
        b->setToolTip(QStringLiteral("Image de %1 × %2 pixels en JPEG de qualité 100, noms "
                                     "NetB, Vif, Pastel et valeurs de dessin par défaut ; le "
                                     "dossier et les numéros restent")
                          .arg(format.largeur)
                          .arg(format.hauteur));
        // Presets 1 to 3 go to rows 3 to 5, below the reminder on row 2; row 6 is left for the
        // calibration button.
        grilleTaille->addWidget(b, 2 + k, 0, 1, 2);
        // `k` is captured by value, so each button keeps its own preset number after the loop has
        // ended.
        connect(b, &QPushButton::clicked, this, [this, k] { AppliquerFormat(k); });
    }
    return groupeTaille;
}

// The returns: to the values of the previous session, and to the drawing (in bold red).
void TForm3::CreerRetours(QVBoxLayout* disposition) {
    auto* boutonSessionPrecedente =
        Bouton(QStringLiteral("Revenir aux valeurs de la session précédente"), "Button3", this);
    boutonSessionPrecedente->setToolTip(
        QStringLiteral("Reprendre la taille, le type, les noms et le dossier chargés au "
                       "démarrage, et les valeurs de dessin de ce moment"));
    auto* boutonRevenirAuDessin = Bouton(QStringLiteral("&Revenir au Dessin"), "Button2", this);
    boutonRevenirAuDessin->setToolTip(
        QStringLiteral("Prendre ces réglages et revenir à la fenêtre de dessin"));
    // The font, and the palette after it, are changed on copies of the button's own, so that only
    // the weight and the text colour differ from the other buttons.
    QFont gras = boutonRevenirAuDessin->font();
    gras.setBold(true);
    boutonRevenirAuDessin->setFont(gras);
    QPalette rouge = boutonRevenirAuDessin->palette();
    rouge.setColor(QPalette::ButtonText, Qt::red);
    boutonRevenirAuDessin->setPalette(rouge);
    disposition->addWidget(boutonSessionPrecedente);
    disposition->addWidget(boutonRevenirAuDessin);
    connect(boutonSessionPrecedente, &QPushButton::clicked, this,
            &TForm3::RevenirSessionPrecedente);
    connect(boutonRevenirAuDessin, &QPushButton::clicked, this, &TForm3::RevenirAuDessin);
}

// "Calibrer l'écran…", under the size presets.
void TForm3::CreerCalibration(QGroupBox* groupeTaille) {
    // The cast is not checked: it relies on CreerTaille having given this group a QGridLayout, so
    // that method must run first and keep that kind of layout.
    auto* grilleTaille = static_cast<QGridLayout*>(groupeTaille->layout());
    auto* boutonCalibrer =
        Bouton(QStringLiteral("Ca&librer l'écran…"), "BoutonCalibrer", groupeTaille);
    boutonCalibrer->setToolTip(QStringLiteral("Régler les pixels par millimètre de l'écran et "
                                              "la distance de vision, pour les mesures des "
                                              "images en mm, c/cm et c/°"));
    grilleTaille->addWidget(boutonCalibrer, 6, 0, 1, 2);
    connect(boutonCalibrer, &QPushButton::clicked, this, &TForm3::CalibrerEcran);
}

void TForm3::CalibrerEcran() {
    // The pointer is non-null only while a dialog exists, so a second request brings that one
    // forward instead of opening another over the same measures.
    if (calibration_) {
        calibration_->raise();
        return;
    }
    QStringList noms;
    // Without a pupil list the dialog gets no names. A name carried by several pupils is offered
    // once, at the place where it first appears.
    if (eleves_)
        for (const TEleve& e : eleves_->tableEleves)
            if (!noms.contains(e.nom))
                noms << e.nom;
    calibration_ = new DialogueCalibration(reglages_.mesures, noms, dialogues_, this);
    // Deleting the dialog when it closes is what empties calibration_ and lets the next request
    // build a new one.
    calibration_->setAttribute(Qt::WA_DeleteOnClose);
    calibration_->open();
}

// Replaces whatever was typed in the fields and not yet read.
void TForm3::AfficherReglages() {
    champLargeur_->setText(QString::number(description_.LargeurEcran));
    champHauteur_->setText(QString::number(description_.HauteurEcran));
    groupeTypeImage_->setItemIndex(reglages_.ImageBitmap ? 0 : 1);
    champPrefixeNetB_->setText(reglages_.NomNoirEtBlanc);
    champPrefixeVif_->setText(reglages_.NomVif);
    champPrefixePastel_->setText(reglages_.NomPastel);
    etiquetteDossier_->setText(reglages_.CheminDesFichiers);
}

// Values are stored as they are accepted, not all at the end. With width 800 and height 7000, the
// file type and the width 800 are already stored when the height is refused, while the former
// height and prefixes remain.
bool TForm3::LireFenetreReglages() {
    reglages_.ImageBitmap = groupeTypeImage_->ItemIndex() == 0;

    // Each row ties a field to the value it fills, its upper limit and its refusal text, so both
    // sizes go through the same checks, width first.
    const struct {
        QLineEdit* champ;
        int* valeur;
        int maximum;
        const char* refus;
    } tailles[] = {
        {champLargeur_, &description_.LargeurEcran, largeurMaximale,
         "La largeur de l'image doit être un nombre entier de 1 à %1 pixels."},
        {champHauteur_, &description_.HauteurEcran, hauteurMaximale,
         "La hauteur de l'image doit être un nombre entier de 1 à %1 pixels."},
    };
    for (const auto& t : tailles) {
        const std::optional<int> v = EntierDecimal(t.champ->text());
        // Text that is not a whole number gets a message built from the field's accessible name,
        // which CreerTaille took from its caption. A number out of range gets the row's own text
        // instead, with the limit put in: "de 1 à 8000" for the width.
        if (!v) {
            dialogues_.Erreur(this,
                              MessageEntierIncorrect(t.champ->accessibleName(), t.champ->text()));
            return false;
        }
        if (*v < 1 || *v > t.maximum) {
            dialogues_.Avertissement(this, QString::fromUtf8(t.refus).arg(t.maximum));
            return false;
        }
        *t.valeur = *v;
    }

    // Reached only when both sizes have been accepted.
    reglages_.NomNoirEtBlanc = PrefixeSaisi(champPrefixeNetB_->text());
    reglages_.NomVif = PrefixeSaisi(champPrefixeVif_->text());
    reglages_.NomPastel = PrefixeSaisi(champPrefixePastel_->text());
    return true;
}

// The size, prefixes and file type are only written in the fields here; they reach the settings
// when the window closes through done(). The JPEG quality and the drawing values take effect at
// once.
void TForm3::AppliquerFormat(int k) {
    if (k < 1 || k > static_cast<int>(formatsImage.size()))
        return;
    const FormatImage& format = formatsImage[static_cast<std::size_t>(k - 1)];
    champLargeur_->setText(QString::number(format.largeur));
    champHauteur_->setText(QString::number(format.hauteur));
    champPrefixeNetB_->setText(QStringLiteral("NetB"));
    champPrefixeVif_->setText(QStringLiteral("Vif"));
    champPrefixePastel_->setText(QStringLiteral("Pastel"));
    groupeTypeImage_->setItemIndex(1);

    // The quality has no field in this window, so it is stored directly. The flag that follows
    // tells Annuler that the drawing window's values must be sent back too.
    reglages_.qualiteJpeg = 100;
    // The drawing window shows the values in its fields and draws the picture once.
    champsDessinEcrits_ = true;
    dessin_.AppliquerChamps(valeursDessinParDefaut);
}

void TForm3::ChoisirDossier() {
    const QString dossier = dialogues_.ChoisirDossier(
        this, QStringLiteral("Choisir le dossier de rangement des images"),
        DossierExistant(reglages_.CheminDesFichiers));
    // An empty answer means the picker was cancelled.
    if (dossier.isEmpty())
        return;
    // Saved pictures are named from the folder as it stands: it keeps its final separator.
    QString chemin = QDir::fromNativeSeparators(dossier);
    // A root such as "D:/" already ends with the separator, so it is added only when absent:
    // "D:/Images" becomes "D:/Images/".
    if (!chemin.endsWith(QLatin1Char('/')))
        chemin += QLatin1Char('/');
    // Stored at once, without waiting for the window to close; Escape still brings the former
    // folder back from the copy taken at the showing.
    reglages_.CheminDesFichiers = chemin;
    etiquetteDossier_->setText(CheminPourEtiquette(reglages_.CheminDesFichiers));
    dialogues_.Information(this, QStringLiteral("Dossier : ") + reglages_.CheminDesFichiers);
}

void TForm3::RevenirSessionPrecedente() {
    // Set because the drawing window's values are about to be rewritten, so that Escape can
    // restore them. The workshop goes back to the session's values first, and the drawing window
    // is set up again after that.
    champsDessinEcrits_ = true;
    atelier_.AppliquerSessionPrecedente();
    dessin_.InitialiserFenetreDessin();
}

void TForm3::RevenirAuDessin() {
    // The drawing window's own fields are read first; if one is refused, this window stays open
    // and its settings are not read.
    if (!dessin_.LireChamps())
        return;
    // accept() leads to done(), which reads these fields a second time. They have not changed in
    // between, so the second reading gives the same result, and a refused value is reported once
    // because accept() is then not called.
    if (!LireFenetreReglages())
        return;
    accept();
}

void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // These are full copies, since reglages_ and description_ refer to live objects that the
    // handlers change while the window is open. The flag starts false again: nothing has yet been
    // sent to the drawing window during this showing.
    reglagesAvant_ = reglages_;
    descriptionAvant_ = description_;
    champsDessinEcrits_ = false;
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // Left to QDialog, Escape would call reject() and so done(), which reads the fields: edits
    // would be kept, and a wrong size would even prevent the window from closing. The key is
    // therefore taken here, and only when no modifier is held.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Annuler();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm3::Annuler() {
    // The assignment that follows replaces the settings as a whole, measures included. They are
    // set aside before it and put back after it, so a calibration confirmed during this showing
    // survives Escape.
    const ReglagesMesures mesures = reglages_.mesures;
    reglages_ = reglagesAvant_;
    reglages_.mesures = mesures;
    description_ = descriptionAvant_;
    // When no preset or session return has touched the drawing window, its fields are left alone.
    // Otherwise they get the values noted at the showing, with the JPEG quality taken from the
    // settings and the rest from the description.
    if (champsDessinEcrits_) {
        const DescriptionDessin& d = descriptionAvant_;
        dessin_.AppliquerChamps({.qualiteJpeg = reglagesAvant_.qualiteJpeg,
                                 .nombreDeMotifs = d.nombreDeMotifs,
                                 .nombreDeTraces = d.nombreDeTraces,
                                 .largeurDePlume = d.largeurDePlume,
                                 .plumeNoire = d.plumeNoire,
                                 .choixFond = std::nullopt,
                                 .decalageHorizontal = d.decalageHorizontal,
                                 .decalageVertical = d.decalageVertical,
                                 .tailleFonte = d.tailleFonte,
                                 .tailleDessin = d.tailleDessin});
        champsDessinEcrits_ = false;
    }
    // Comes after the values have been restored, since the fields, the prefixes and the preview
    // are all redrawn from them.
    AfficherReglages();
    dessin_.AfficherPrefixes();
    dessin_.RafraichirApercu();
    // Calls the base class by name: this class's own done() would read the fields again and could
    // refuse to close.
    QDialog::done(Rejected);
}

// Every other way of closing (the button, the close box) comes through here.
void TForm3::done(int resultat) {
    // Returning without calling the base class is what keeps the window open, whichever way the
    // closing was asked for. The prefixes and the preview are refreshed only after a successful
    // reading, so they show the new values.
    if (!LireFenetreReglages())
        return;
    dessin_.AfficherPrefixes();
    // A size preset or a new size shows at once in the drawing window's preview.
    dessin_.RafraichirApercu();
    QDialog::done(resultat);
}
