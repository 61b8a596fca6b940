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
#include <QSignalBlocker>

#include <algorithm>

void TForm2::RappelerChoix1() {
    for (QLineEdit* position : {champPositionMotif_, champPositionCouleurs_}) {
        const QSignalBlocker silence(position);
        position->setText(QStringLiteral("1"));
    }
    // Entry 2 before entry 1, as writing "2" then "1" into the position fields applied them:
    // what entry 1 does not apply (a list without it, a pattern without a font name) stays
    // as entry 2 left it. One render follows, for what the fields show in the end.
    bool applique = RappelerMotif(2);
    applique = RappelerMotif(1) || applique;
    applique = RappelerCouleurs(2) || applique;
    applique = RappelerCouleurs(1) || applique;
    if (applique)
        DemanderRendu();
}

// A pattern position: the entry's font, letter, count, size and offsets go into the fields,
// then the picture is drawn again. An entry without a font name applies nothing.
void TForm2::PositionMotifModifiee(const QString& texte) {
    // A text that is not a number yet is checked when the field is left (PositionQuittee).
    if (const std::optional<int> position = EntierDecimal(texte);
        position && RappelerMotif(*position))
        DemanderRendu();
}

// A colour position: its three colours become current, taken as the entry holds them.
void TForm2::PositionCouleursModifiee(const QString& texte) {
    if (const std::optional<int> position = EntierDecimal(texte);
        position && RappelerCouleurs(*position))
        DemanderRendu();
}

bool TForm2::RappelerMotif(int position) {
    const std::optional<TMotifCouleur> motif = atelier_.memoire().RappelerMotif(position);
    if (!motif)
        return false;
    // The fields the pattern changes are written; the others keep what they show.
    ValeursChamps valeurs = ValeursCourantes();
    AppliquerMotif(valeurs.description, *motif);
    (void)AfficherValeurs(valeurs, [&valeurs](const ChampDessin& c) { return c.differe(valeurs); });
    return true;
}

bool TForm2::RappelerCouleurs(int position) {
    const std::optional<JeuCouleurs> couleurs = atelier_.memoire().RappelerCouleurs(position);
    if (!couleurs)
        return false;
    atelier_.DefinirCouleurs(*couleurs); // the colour groups follow couleursModifiees
    return true;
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
    flechesPositionMotif_->setMax(std::max(1, memoire.nombreMotifsMemorises()));
    flechesPositionCouleurs_->setMax(std::max(1, memoire.nombreCouleursMemorisees()));
}
