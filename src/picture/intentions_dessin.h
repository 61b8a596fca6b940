#pragma once

class QLabel;
class QLineEdit;
class TCustomEditEntier;
class TRadioGroup;

// What the settings window needs of the drawing window: the controls it writes into and the
// two readings and the fill-in it runs. The drawing window implements it; each accessor
// returns the control of that name, which lives as long as the window.
//
// The settings window writes these controls as a user would: integer fields through setText
// (so their OnDoitAgir re-renders), radio groups through setItems/setItemIndex (so their click
// handlers run when the selection changes).
class FenetreDessin {
public:
    virtual ~FenetreDessin() = default;

    virtual QLineEdit& Edit1() = 0;          // JPEG quality (plain text field)
    virtual TCustomEditEntier& Edit2() = 0;  // tailleFonte
    virtual TCustomEditEntier& Edit4() = 0;  // tailleDessin
    virtual TCustomEditEntier& Edit5() = 0;  // nombreDeMotifs
    virtual TCustomEditEntier& Edit8() = 0;  // nombreDeTraces
    virtual TCustomEditEntier& Edit9() = 0;  // largeurDePlume
    virtual TCustomEditEntier& Edit56() = 0; // decalageHorizontal
    virtual TCustomEditEntier& Edit57() = 0; // decalageVertical
    virtual TRadioGroup& RadioGroup3() = 0;  // " Préfixe du nom du fichier "
    virtual TRadioGroup& RadioGroup4() = 0;  // " Plume "
    virtual QLabel& Label3() = 0;            // name of the current font

    // Reads the window's fields into the drawing description, then the chosen prefix. False
    // when a field does not hold a whole number: the drawing window has already shown the
    // conversion message, the fields before it are taken, the later ones are not, and the
    // prefix is not read.
    virtual bool LireParametresEtPrefixe() = 0;

    // Puts the values loaded at start-up back into the window's fields (its fill-in).
    virtual void InitialiserFenetreDessin() = 0;
};
