// The drawing window's preview: framing the picture area, rendering, the texts and buttons
// over it, and the colour swatches of the background and fill groups.
#include "picture/fenetre_dessin.h"

#include "controls/radio_group.h"
#include "core/dessin/cadrage_apercu.h"
#include "core/dessin/canevas.h"
#include "core/dessin/couleur_contraste.h"
#include "core/dessin/rendu_ecran.h"
#include "core/impression/apercu_page.h"
#include "core/mesures/mesures.h"
#include "core/reglages/reglages.h"
#include "picture/zone_apercu.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {
QColor VersQColor(Couleur c) {
    return QColor(VersQRgb(c));
}
} // namespace

void TForm2::RafraichirApercu() {
    if (!LireParametresDessin())
        return;
    LirePrefixe();
    AfficherApercu();
}

void TForm2::AfficherApercu() {
    // Whatever asked for a render is answered by this one: it draws the current description.
    renduDemande_ = false;
    if (!zoneApercu_->isVisible()) {
        apercuEnAttente_ = true;
        return;
    }
    apercuEnAttente_ = false;
    if (!CadrerApercu())
        return;
    // In print preview the page is drawn as printed, reduced to the preview.
    if (description_.apercuImpression)
        bitmapDessin_ =
            DessinerApercuPage(description_, description_.typeDessin,
                               reglages_.mesures.piedDePage ? PiedDePage(description_) : QString(),
                               std::move(bitmapDessin_));
    else
        bitmapDessin_ =
            DessinerImage(description_, description_.typeDessin, std::move(bitmapDessin_));
    DessinerDansApercu(bitmapDessin_);
    Q_EMIT apercuDessine();
}

bool TForm2::CadrerApercu() {
    const QSize zone = zoneApercu_->size();
    description_.largeurZoneApercu = zone.width();
    description_.hauteurZoneApercu = zone.height();
    zoneApercu_->Effacer();
    tailleZoneDessinee_ = zone;
    const std::optional<CadrageApercu> cadrage =
        CalculerCadrage(description_, zone.width(), zone.height());
    if (!cadrage) {
        rectApercu_ = QRect();
        return false;
    }
    rectApercu_ = cadrage->rectApercu;
    if (cadrage->largeurInfo >= 0)
        etiquetteInfo_->setFixedWidth(std::max(0, cadrage->largeurInfo));
    etiquetteInfo_->setText(cadrage->texteInfo);
    // Laid out again only when it changes: the preview is refreshed at every keystroke.
    const QString mesures = TexteMesures();
    if (mesures != labelMesures_->text() || labelMesures_->width() != etiquetteInfo_->width()) {
        labelMesures_->setFixedWidth(etiquetteInfo_->width());
        labelMesures_->setText(mesures);
        labelMesures_->setFixedHeight(
            std::max(0, labelMesures_->heightForWidth(labelMesures_->width())));
    }
    labelMesures_->setVisible(!mesures.isEmpty());
    etiquetteRayureConseillee_->setText(cadrage->texteRayure);
    PlacerSurZone();
    return true;
}

void TForm2::DessinerDansApercu(const QImage& raster) {
    zoneApercu_->Dessiner(raster, rectApercu_);
}

void TForm2::AfficherFond() {
    couleursFond_[0] = description_.couleur1;
    const int choix = groupeFond_->ItemIndex();
    if (choix < 0)
        return;
    const Couleur c = couleursFond_[static_cast<std::size_t>(choix)];
    groupeFond_->setCouleurs(VersQColor(c), VersQColor(CouleurContraste(c)));
}

void TForm2::AfficherRemplissage() {
    couleursRemplissage_[0] = description_.couleur1;
    switch (groupeRemplissage_->ItemIndex()) {
    case RemplirFond1:
        couleurRemplissageAffichee_ = description_.couleur1;
        break;
    case RemplirCommeFond:
        if (const int fond = groupeFond_->ItemIndex(); fond >= 0)
            couleurRemplissageAffichee_ = couleursRemplissage_[static_cast<std::size_t>(fond)];
        break;
    case RemplirMotif3:
        couleurRemplissageAffichee_ = description_.couleur3;
        break;
    default:
        break;
    }
    groupeRemplissage_->setCouleurs(VersQColor(couleurRemplissageAffichee_),
                                    VersQColor(CouleurContraste(couleurRemplissageAffichee_)));
}

// Label9 top left, word-wrapped to its width; Label1 in the lower middle; the print buttons
// and the footer box under the reduced page, never over it (only an area too short for both
// pushes them up, as little as it can).
void TForm2::PlacerSurZone() {
    const QSize zone = zoneApercu_->size();
    etiquetteInfo_->move(8, 8);
    etiquetteInfo_->setFixedHeight(etiquetteInfo_->heightForWidth(etiquetteInfo_->width()));
    labelMesures_->move(8, 8 + etiquetteInfo_->height() + 2);
    etiquetteRayureConseillee_->adjustSize();
    etiquetteRayureConseillee_->move((zone.width() - etiquetteRayureConseillee_->width()) / 2,
                                     zone.height() - etiquetteRayureConseillee_->height() - 24);
    boutonImprimer_->adjustSize();
    boutonAnnulerImpression_->adjustSize();
    casePiedDePage_->adjustSize();
    constexpr int ecart = 8;
    const int hauteurBoutons = boutonImprimer_->height() + ecart +
                               boutonAnnulerImpression_->height() + ecart +
                               casePiedDePage_->height();
    const int sousLaPage = rectApercu_.isValid() ? rectApercu_.bottom() + 1 + ecart : 0;
    const int haut = std::max(0, std::min(sousLaPage, zone.height() - hauteurBoutons));
    boutonImprimer_->move((zone.width() - boutonImprimer_->width()) / 2, haut);
    boutonAnnulerImpression_->move((zone.width() - boutonAnnulerImpression_->width()) / 2,
                                   haut + boutonImprimer_->height() + ecart);
    casePiedDePage_->move((zone.width() - casePiedDePage_->width()) / 2,
                          boutonAnnulerImpression_->y() + boutonAnnulerImpression_->height() +
                              ecart);
}

// Shown, or resized: the preview is drawn again for the new area when it waits for it or when
// its framing no longer fits.
void TForm2::ZoneChangee() {
    PlacerSurZone();
    if (!zoneApercu_->isVisible())
        return;
    if (apercuEnAttente_ || zoneApercu_->size() != tailleZoneDessinee_)
        AfficherApercu();
}
