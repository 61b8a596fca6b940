// The drawing window's recall of remembered patterns and colour sets, through the two position
// fields and their arrows.
#include "picture/fenetre_dessin.h"

#include "controls/dialogues.h"
#include "controls/edit_entier.h"
#include "controls/updown.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/entier_decimal.h"
#include "core/dessin/lettre_dessin.h"
#include "core/memoire/memoire_motifs.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

void TForm2::RappelerChoix1() {
    // Writing 2 first makes the field change even when it already shows 1.
    for (QLineEdit* position : {edit6_, edit7_}) {
        position->setText(QStringLiteral("2"));
        position->setText(QStringLiteral("1"));
    }
}

// A pattern position: the entry's font, letter, count, size and offsets go into the fields as
// typed, then the picture is drawn again. An entry without a font name applies nothing.
void TForm2::PositionMotifModifiee(const QString& texte) {
    // A text that is not a number yet is checked when the field is left (PositionQuittee).
    const std::optional<int> position = EntierDecimal(texte);
    if (!position)
        return;
    const std::optional<TMotifCouleur> motif = atelier_.memoire().RappelerMotif(*position);
    if (!motif)
        return;
    description_.NomFonte = motif->NomFonte;
    label3_->setText(motif->NomFonte);
    edit3_->setText(TexteDeLettre(motif->lettre));
    edit5_->setText(QString::number(motif->nombreDeMotifs));
    edit2_->setText(QString::number(motif->tailleFonte));
    edit56_->setText(QString::number(motif->decalageHorizontal));
    edit57_->setText(QString::number(motif->decalageVertical));
    RafraichirApercu();
}

// A colour position: its three colours become current, taken as the entry holds them.
void TForm2::PositionCouleursModifiee(const QString& texte) {
    const std::optional<int> position = EntierDecimal(texte);
    if (!position)
        return;
    const std::optional<JeuCouleurs> couleurs = atelier_.memoire().RappelerCouleurs(*position);
    if (!couleurs)
        return;
    atelier_.DefinirCouleurs(*couleurs); // the colour groups follow couleursModifiees
    RafraichirApercu();
}

// While the user types, an emptied field is a number on its way; left so, or holding anything
// but a whole number, it is refused with a message naming it.
void TForm2::PositionQuittee(QLineEdit* champ) {
    if (!EntierDecimal(champ->text()))
        dialogues_.Erreur(this, MessageEntierIncorrect(champ->accessibleName(), champ->text()));
}

// The arrows reach the last entry of their list; while a list is empty they stay at 1.
void TForm2::AjusterFlechesMemoire() {
    const MemoireMotifs& memoire = atelier_.memoire();
    upDown2_->setMax(std::max(1, memoire.nombreMotifsMemorises()));
    upDown3_->setMax(std::max(1, memoire.nombreCouleursMemorisees()));
}
