// The drawing window's measures: the "Unité" choice beside the size fields, the measures line
// under the info text, and the footer option of print preview.
#include "picture/fenetre_dessin.h"

#include "controls/controles_nommes.h"
#include "controls/dialogues.h"
#include "controls/edit_entier.h"
#include "core/atelier/atelier_images.h"
#include "core/impression/mesure_page.h"
#include "core/mesures/mesures.h"
#include "core/reglages/reglages.h"
#include "picture/dialogue_calibration.h"
#include "picture/zone_apercu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Indexed directly by the row of choixUnite_, so the order must match the list of texts filled in
// CreerUnite: row 0 is pixels, row 1 mm, row 2 cycles/cm, row 3 cycles/degré. Inserting or moving
// an entry in one list without the other would convert the measure in the wrong unit.
constexpr Unite unites[] = {Unite::Pixels, Unite::Millimetres, Unite::CyclesParCm,
                            Unite::CyclesParDegre};

} // namespace

// Builds the unit block and appends it to `colonne`. The block is a two-row grid: the choice, the
// value and the button share row 0, and the result label spans the four columns of row 1.
void TForm2::CreerUnite(QVBoxLayout* colonne, QWidget* panneau) {
    blocUnite_ = Nomme(new QWidget(panneau), "BlocUnite");
    auto* grille = new QGridLayout(blocUnite_);
    grille->setContentsMargins(4, 0, 2, 0);
    choixUnite_ = Nomme(new QComboBox(blocUnite_), "ChoixUnite");
    choixUnite_->addItems({QStringLiteral("pixels"), QStringLiteral("mm"),
                           QStringLiteral("cycles/cm"), QStringLiteral("cycles/degré")});
    auto* labelUnite = Etiquette(QStringLiteral("&Unité :"), "LabelUnite", blocUnite_);
    labelUnite->setBuddy(choixUnite_);
    choixUnite_->setAccessibleName(QStringLiteral("Unité de la mesure"));
    choixUnite_->setToolTip(QStringLiteral("Unité dans laquelle « L » et « x » sont calculés : "
                                           "pixels (tels quels), largeur en mm, ou fréquence du "
                                           "réseau en cycles par cm ou par degré"));
    editMesure_ = Champ(QString(), "EditMesure", blocUnite_);
    editMesure_->setFixedWidth(60);
    editMesure_->setAccessibleName(QStringLiteral("Mesure dans l'unité choisie"));
    editMesure_->setToolTip(QStringLiteral("La mesure voulue, plus de 0 (« , » ou « . » pour les "
                                           "décimales) ; une période doit faire au moins 2 "
                                           "pixels"));
    // The list already stands on row 0, pixels, when it has been filled, and the handler that
    // enables these controls is connected further down. The field and the button are therefore
    // disabled by hand to match that starting row.
    editMesure_->setEnabled(false);
    boutonMesure_ = Bouton(QStringLiteral("Appli&quer"), "BoutonAppliquerMesure", blocUnite_);
    boutonMesure_->setToolTip(QStringLiteral("Calculer « L » et « x » pour cette mesure sur cet "
                                             "écran, ou sur la page en aperçu impression"));
    boutonMesure_->setEnabled(false);
    labelMesureDessinee_ = Etiquette(QString(), "LabelMesureDessinee", blocUnite_);
    labelMesureDessinee_->setWordWrap(true);
    grille->addWidget(labelUnite, 0, 0);
    grille->addWidget(choixUnite_, 0, 1);
    grille->addWidget(editMesure_, 0, 2);
    grille->addWidget(boutonMesure_, 0, 3);
    grille->addWidget(labelMesureDessinee_, 1, 0, 1, 4);
    colonne->addWidget(blocUnite_);

    // Only rows above 0 need a measure to convert; row 0 (pixels) and -1 (no row) disable the
    // field and the button. The result label is cleared because its text was written for the unit
    // chosen before.
    connect(choixUnite_, &QComboBox::currentIndexChanged, this, [this](int i) {
        editMesure_->setEnabled(i > 0);
        boutonMesure_->setEnabled(i > 0);
        labelMesureDessinee_->clear();
    });
    connect(boutonMesure_, &QPushButton::clicked, this, &TForm2::AppliquerMesure);
    connect(editMesure_, &QLineEdit::returnPressed, this, &TForm2::AppliquerMesure);
}

void TForm2::CreerOptionsImpression() {
    labelMesures_ = Etiquette(QString(), "LabelMesures", zoneApercu_);
    labelMesures_->setWordWrap(true);
    labelMesures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    casePiedDePage_ =
        Nomme(new QCheckBox(QStringLiteral("Pied de page avec l'é&chelle"), zoneApercu_),
              "CasePiedDePage");
    casePiedDePage_->setToolTip(QStringLiteral("Écrire en bas de la page imprimée ce que "
                                               "mesurent les rayures ou les figures, par exemple "
                                               "« Rayures : 5,00 mm (2,00 c/cm) »"));
    // Set before the signal is connected, so that showing the stored choice neither writes the
    // setting back nor redraws the preview.
    casePiedDePage_->setChecked(reglages_.mesures.piedDePage);
    // An explicit hide keeps the box hidden when its parent is shown; it appears only once it is
    // shown by name.
    casePiedDePage_->hide();
    connect(casePiedDePage_, &QCheckBox::toggled, this, [this](bool on) {
        reglages_.mesures.piedDePage = on;
        if (description_.apercuImpression)
            AfficherApercu(); // the footer shows in the preview
    });
}

// Gives an empty text when the drawing type cannot be measured or when no geometry comes out of
// the current values. The figures are those of the surface in view: the page in print preview,
// otherwise the screen.
QString TForm2::TexteMesures() const {
    const DescriptionDessin& d = description_;
    if (!DessinMesurable(d.typeDessin))
        return {};
    if (d.apercuImpression) {
        const Surface page = SurfacePage(d, reglages_.mesures.Distance(reglages_.mesures.eleve));
        const auto g = GeometrieSurPage(d, page);
        // The leading `::` is needed: inside the class the plain name finds this member and hides
        // the free function that writes the text. The last argument is true for the page and false
        // for the screen.
        return g ? ::TexteMesures(d.typeDessin, *g, page.calibration, true) : QString();
    }
    // On screen the picture is measured at its own width and at scale 1.0, with the calibration of
    // the screen this window is on.
    const Surface ecran{.largeur = d.LargeurEcran,
                        .echelle = 1.0,
                        .calibration = CalibrationEcran(reglages_.mesures, this),
                        .papier = false};
    const auto g = GeometrieDessinee(d.typeDessin, d.tailleDessin, d.nombreDeTraces, ecran,
                                     EffetContour(d, false));
    return g ? ::TexteMesures(d.typeDessin, *g, ecran.calibration, false) : QString();
}

// Turns the measure typed into a size and a number of lines, writes both into their fields, then
// shows what was really obtained. Each refusal returns before the requested measure is applied.
void TForm2::AppliquerMesure() {
    const int choix = choixUnite_->currentIndex();
    // Pixels need no conversion, and this also keeps -1 out of the index into `unites` below.
    if (choix <= 0)
        return;
    // The conversion starts from description_, so the values still being typed in the drawing
    // fields are read into it first; if one is refused, the measure is not tried.
    if (!LireParametresDessin())
        return;
    const Unite unite = unites[choix];
    const std::optional<double> valeur = ReelSaisi(editMesure_->text());
    // Zero is refused along with negative numbers and unreadable text: 0 mm or 0 cycles would
    // describe no drawing.
    if (!valeur || *valeur <= 0) {
        dialogues_.Erreur(this, QStringLiteral("Mesure : '%1' n'est pas un nombre positif (avec "
                                               "« , » ou « . » pour les décimales)")
                                    .arg(editMesure_->text()));
        return;
    }
    const double distance = reglages_.mesures.Distance(reglages_.mesures.eleve);
    const DemandeMesure demande{unite, *valeur, description_.nombreDeTraces, false,
                                EffetContour(description_, description_.apercuImpression)};
    // Used for the conversion on screen only, but its calibration serves in both cases to measure
    // the result further down.
    const Surface surface = description_.apercuImpression
                                ? SurfacePage(description_, distance)
                                : Surface{.largeur = description_.LargeurEcran,
                                          .echelle = 1.0,
                                          .calibration = CalibrationEcran(reglages_.mesures, this),
                                          .papier = false};
    // On paper the measure is counted in the page's own pixels (AppliquerMesurePage).
    DescriptionDessin mesuree = description_;
    // The work is done on a copy, so a refused measure leaves description_ as it was. The page
    // size is cleared first: in print preview AppliquerMesurePage may set it again, while on
    // screen it stays 0 and so replaces any page size left by an earlier request.
    mesuree.tailleDessinPage = 0;
    QString erreur;
    const std::optional<ReglageMesure> r =
        description_.apercuImpression
            ? AppliquerMesurePage(mesuree, demande, distance, erreur)
            : ConvertirDemande(description_.typeDessin, demande, surface, erreur);
    if (!r) {
        dialogues_.Erreur(this, QStringLiteral("Mesure : %1").arg(erreur));
        return;
    }
    // The flag and the page values must be in place before the fields are written, because setText
    // runs the connected handlers before it returns and they would otherwise work with the former
    // values.
    mesureDemandee_ = true;
    // In print preview the field takes the size left in the copy, not the one in the returned
    // result. On screen the copy's size has not been touched, so the result's is the right one.
    const int taille = description_.apercuImpression ? mesuree.tailleDessin : r->tailleDessin;
    description_.tailleDessinPage = mesuree.tailleDessinPage;
    description_.tailleDessinSource = mesuree.tailleDessinSource;
    // As a user would type them: each field's handler re-renders.
    champTailleDessin_->setText(QString::number(taille));
    champNombreTraces_->setText(QString::number(r->nombreDeTraces));
    // Measured again from the geometry obtained, not copied from the request: the size and the
    // number of lines are whole numbers, so the drawn measure can differ slightly from the one
    // asked for.
    const Mesures m = MesurerGeometrie(r->geometrie, surface.calibration);
    QString dessine;
    switch (unite) {
    case Unite::Millimetres:
        dessine = QStringLiteral("%1 mm").arg(TexteReel(m.largeurMm));
        break;
    case Unite::CyclesParCm:
        dessine = QStringLiteral("%1 c/cm").arg(TexteReel(m.cyclesParCm));
        break;
    case Unite::CyclesParDegre:
        dessine = QStringLiteral("%1 c/°").arg(TexteReel(m.cyclesParDegre));
        break;
    // Not reached, since row 0 has returned at the top; the case keeps the switch complete.
    case Unite::Pixels:
        break;
    }
    // The three texts are replaced in a single pass, so a percent sign inside one of them could
    // not be taken for a marker; the two numbers then fill %4 and %5 in order.
    labelMesureDessinee_->setText(QStringLiteral("Demandé %1 %2, dessiné %3 (L %4, x %5)")
                                      .arg(TexteReel(*valeur), SymboleUnite(unite), dessine)
                                      .arg(taille)
                                      .arg(r->nombreDeTraces));
}
