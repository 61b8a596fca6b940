// The drawing window's fields: reading them into the description, their handlers, and the
// intents that other windows send through them.
#include "picture/fenetre_dessin.h"

#include "controls/dialogues.h"
#include "controls/edit_entier.h"
#include "controls/radio_group.h"
#include "core/dessin/lettre_dessin.h"
#include "core/reglages/reglages.h"
#include "picture/fenetre_dessin_mesures.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {
std::uint8_t StyleDeFonte(const QFont& fonte) {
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

void TForm2::AdapterTypeDessin() {
    const bool motifs = groupeTypeDessin_->ItemIndex() == 1;
    MontrerControlesDuType(motifs);
    description_.typeDessin =
        TypeDessinPour(groupeTypeDessin_->ItemIndex(), groupeTypeTrace_->ItemIndex());
}

// The figure controls for "Tracés", the glyph controls for "Motifs"; the advised stripe width
// only means something for stripes.
void TForm2::MontrerControlesDuType(bool motifs) {
    blocTraces_->setVisible(!motifs);
    blocUnite_->setVisible(!motifs);
    for (QWidget* c :
         std::initializer_list<QWidget*>{champTailleDessin_, champNombreTraces_, champLargeurPlume_,
                                         groupePlume_, groupeTypeTrace_, groupeTraces_})
        c->setVisible(!motifs);
    groupeTypeTrace_->setFixedHeight(motifs ? mesures_dessin::hauteurTracesMotifs
                                            : mesures_dessin::hauteurTracesFigures);
    groupeMotif_->setVisible(motifs);
    labelTailleMotif_->setVisible(motifs);
    champTailleMotif_->setVisible(motifs);
    etiquetteRayureConseillee_->setVisible(!motifs && groupeTypeTrace_->ItemIndex() < 2);
}

void TForm2::LirePrefixe() {
    const int choix = groupePrefixe_->ItemIndex();
    // Nothing selected happens only while the items are being replaced: keep the prefix in use.
    if (choix < 0)
        return;
    reglages_.choixPrefixe = choix + 1;
    prefixeCourant_ = groupePrefixe_->Items().at(choix);
}

bool TForm2::LireChamps() {
    if (!LireParametresDessin())
        return false;
    LirePrefixe();
    return true;
}

void TForm2::InitialiserFenetreDessin() {
    const SessionReglages& s = reglages_.SessionPrecedente;
    // Emptied first, so that selecting the prefix in use always runs the group's handler.
    groupePrefixe_->setItems({});
    groupePrefixe_->setItems({s.NomNoirEtBlanc, s.NomVif, s.NomPastel});
    DecrireItemsPrefixes();
    groupePrefixe_->setItemIndex(reglages_.choixPrefixe - 1);
    setWindowIcon(QApplication::windowIcon());
    etiquetteFonte_->setText(description_.NomFonte);
    ChampsDessin depart;
    depart.qualiteJpeg = s.qualiteJpeg;
    depart.nombreDeMotifs = s.nombreDeMotifs;
    depart.nombreDeTraces = s.nombreDeTraces;
    depart.largeurDePlume = s.largeurDePlume;
    depart.plumeNoire = true;
    depart.tailleFonte = s.tailleFonte;
    depart.tailleDessin = s.tailleDessin;
    AppliquerChamps(depart);
}

void TForm2::ClicTypeDessin() {
    AdapterTypeDessin();
    AfficherRemplissage();
    DemanderRendu();
}

void TForm2::ClicFond() {
    const int choix = groupeFond_->ItemIndex();
    description_.choixFond = choix;
    if (choix >= 0)
        groupeRemplissage_->setItem(RemplirCommeFond, groupeFond_->Items().at(choix));
    AfficherFond();
    AfficherRemplissage();
    DemanderRendu();
}

void TForm2::ClicStyle() {
    const int choix = groupeStyle_->ItemIndex();
    if (choix >= 0 && choix < 6)
        description_.styleFonte = StylePourItem(choix);
    DemanderRendu();
}

// The field keeps one character: the one typed last, selected so that the next key replaces
// it. Writing it back is itself a change to one character, which asks for the render.
void TForm2::LettreModifiee(const QString& texte) {
    if (texte.isEmpty())
        return;
    const QString dernier = DernierCaractere(texte);
    if (dernier.size() == texte.size()) {
        DemanderRendu();
        return;
    }
    champLettre_->setText(dernier);
    champLettre_->selectAll();
}

void TForm2::ChoisirFonte() {
    const std::optional<QFont> fonte = dialogues_.ChoisirFonte(this, derniereFonte_);
    if (!fonte)
        return;
    derniereFonte_ = *fonte;
    etiquetteFonte_->setText(fonte->family());
    description_.NomFonte = fonte->family();
    description_.styleFonte = StyleDeFonte(*fonte);
    // Selecting another item renders through the group's handler; the same item renders
    // nothing, and the new font shows at the next render.
    if (const int item = ItemPourStyle(description_.styleFonte); item >= 0)
        groupeStyle_->setItemIndex(item);
}

void TForm2::AfficherPrefixes() {
    // Emptied first, so that selecting the prefix in use always runs the group's handler.
    groupePrefixe_->setItems({});
    groupePrefixe_->setItems({reglages_.NomNoirEtBlanc, reglages_.NomVif, reglages_.NomPastel});
    DecrireItemsPrefixes();
    groupePrefixe_->setItemIndex(reglages_.choixPrefixe - 1);
    etiquetteFonte_->setText(description_.NomFonte);
}
