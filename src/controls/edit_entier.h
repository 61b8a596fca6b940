#pragma once

#include <QLineEdit>

// Single-line fields that hold one whole number and keep their text in step with it.
//
// While the user types, a text that reads as an integer is put through the field's value rule
// at once and rewritten when the rule changes it; a text that is not an integer is replaced by
// the last valid value; an empty text or a lone "-" is left alone until the field loses the
// focus. Every valid integer taken fires OnDoitAgir; every rewrite of the text fires OnCorrige.
// The rewrite is itself a change of the text, so a corrected entry gives, in order,
// OnDoitAgir (for the rewritten text), OnCorrige, OnDoitAgir; a text that is not an integer
// gives OnDoitAgir (for the previous value written back), OnCorrige.
//
// Writing the text from code (setText) behaves exactly like typing; writing the text the field
// already holds fires nothing.
class TCustomEditEntier : public QLineEdit {
    Q_OBJECT
public:
    explicit TCustomEditEntier(QWidget* parent = nullptr);

    int NombreEntier() const { return nombreEntier_; }
    // Puts v through the value rule, then rewrites the text when it differs (which fires
    // OnDoitAgir as typing would, then OnCorrige). The most negative integer in a field whose
    // rule drops the sign leaves the value as it was.
    void setNombreEntier(int v);

    // A default kept with the field for its window; the field's behaviour never reads it.
    int NparDefaut() const { return nparDefaut_; }
    void setNparDefaut(int v) { nparDefaut_ = v; }

    int Minimum() const { return minimum_; }
    bool SansMinimum() const { return sansMinimum_; }
    bool SansMaximum() const { return sansMaximum_; }

Q_SIGNALS:
    // A valid integer has been taken from the text.
    void OnDoitAgir(TCustomEditEntier* sender);
    // The field has rewritten its text.
    void OnCorrige(TCustomEditEntier* sender);

protected:
    virtual void DoitAgir();
    virtual void Corrige();

    // The kinds set their rule once, when created, together with their starting value.
    void DefinirRegle(bool sansMinimum, int minimum, bool sansMaximum, int maximum, int valeur);

    void focusOutEvent(QFocusEvent* event) override;

private:
    void Change();
    // False when the rule cannot give a value (the absolute value of the most negative
    // integer); NombreEntier then keeps its value.
    bool AppliquerRegle(int v);
    void CorrigerTexte();

    int nombreEntier_ = 0;
    int nparDefaut_ = 1;
    int minimum_ = 0;
    int maximum_ = 0;
    bool sansMinimum_ = false;
    bool sansMaximum_ = false;
};

// Any integer.
class TEditN : public TCustomEditEntier {
    Q_OBJECT
public:
    explicit TEditN(QWidget* parent = nullptr);
};

// Zero or more: a typed sign is dropped.
class TEditNPositif : public TCustomEditEntier {
    Q_OBJECT
public:
    explicit TEditNPositif(QWidget* parent = nullptr);
};

// One or more: a typed sign is dropped, then 0 becomes 1.
class TEditNStrictPositif : public TCustomEditEntier {
    Q_OBJECT
public:
    explicit TEditNStrictPositif(QWidget* parent = nullptr);
};
