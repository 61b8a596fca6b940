// The drawing window's fields: reading them into the description, their handlers, and the
// intents that other windows send through them.
#include "picture/fenetre_dessin.h"

#include "controls/dialogues.h"
#include "controls/edit_entier.h"
#include "controls/radio_group.h"
#include "core/commun/entier_decimal.h"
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
    const bool motifs = radioGroup1_->ItemIndex() == 1;
    MontrerControlesDuType(motifs);
    description_.typeDessin = TypeDessinPour(radioGroup1_->ItemIndex(), radioGroup2_->ItemIndex());
}

// The figure controls for "Tracés", the glyph controls for "Motifs"; the advised stripe width
// only means something for stripes.
void TForm2::MontrerControlesDuType(bool motifs) {
    blocTraces_->setVisible(!motifs);
    blocUnite_->setVisible(!motifs);
    for (QWidget* c : std::initializer_list<QWidget*>{edit4_, edit8_, edit9_, radioGroup4_,
                                                      radioGroup2_, groupeTraces_})
        c->setVisible(!motifs);
    radioGroup2_->setFixedHeight(motifs ? mesures_dessin::hauteurTracesMotifs
                                        : mesures_dessin::hauteurTracesFigures);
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
            // The field's name first: the message comes back at every change until it is fixed.
            dialogues_.Erreur(this, MessageEntierIncorrect(champ->accessibleName(), champ->text()));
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

bool TForm2::LireChamps() {
    if (!LireParametresDessin())
        return false;
    LirePrefixe();
    return true;
}

void TForm2::InitialiserFenetreDessin() {
    const SessionReglages& s = reglages_.SessionPrecedente;
    // Emptied first, so that selecting the prefix in use always runs the group's handler.
    radioGroup3_->setItems({});
    radioGroup3_->setItems({s.NomNoirEtBlanc, s.NomVif, s.NomPastel});
    DecrireItemsPrefixes();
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
    description_.styleFonte = StyleDeFonte(*fonte);
    // Selecting another item renders through the group's handler; the same item renders
    // nothing, and the new font shows at the next render.
    if (const int item = ItemPourStyle(description_.styleFonte); item >= 0)
        radioGroup5_->setItemIndex(item);
}

void TForm2::AppliquerChamps(const ChampsDessin& champs) {
    const auto ecrire = [](QLineEdit* champ, const std::optional<int>& valeur) {
        if (valeur)
            champ->setText(QString::number(*valeur));
    };
    ecrire(edit1_, champs.qualiteJpeg);
    ecrire(edit5_, champs.nombreDeMotifs);
    ecrire(edit8_, champs.nombreDeTraces);
    ecrire(edit9_, champs.largeurDePlume);
    if (champs.plumeNoire)
        radioGroup4_->setItemIndex(*champs.plumeNoire ? 0 : 1);
    if (champs.choixFond)
        radioGroup6_->setItemIndex(*champs.choixFond);
    ecrire(edit56_, champs.decalageHorizontal);
    ecrire(edit57_, champs.decalageVertical);
    ecrire(edit2_, champs.tailleFonte);
    ecrire(edit4_, champs.tailleDessin);
}

void TForm2::AfficherPrefixes() {
    // Emptied first, so that selecting the prefix in use always runs the group's handler.
    radioGroup3_->setItems({});
    radioGroup3_->setItems({reglages_.NomNoirEtBlanc, reglages_.NomVif, reglages_.NomPastel});
    DecrireItemsPrefixes();
    radioGroup3_->setItemIndex(reglages_.choixPrefixe - 1);
    label3_->setText(description_.NomFonte);
}
