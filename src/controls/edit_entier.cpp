#include "controls/edit_entier.h"

#include "core/commun/entier_decimal.h"

#include <QFocusEvent>

#include <climits>
#include <utility>

TCustomEditEntier::TCustomEditEntier(QWidget* parent)
    : QLineEdit(QStringLiteral("0"), parent) {
    connect(this, &QLineEdit::textChanged, this, &TCustomEditEntier::Change);
}

void TCustomEditEntier::DefinirRegle(bool sansMinimum, int minimum, bool sansMaximum, int maximum,
                                     int valeur) {
    sansMinimum_ = sansMinimum;
    minimum_ = minimum;
    sansMaximum_ = sansMaximum;
    maximum_ = maximum;
    nombreEntier_ = valeur;
    const QSignalBlocker silence(this);
    setText(QString::number(valeur));
}

void TCustomEditEntier::setNombreEntier(int v) {
    AppliquerRegle(v);
    CorrigerTexte();
}

void TCustomEditEntier::DoitAgir() {
    Q_EMIT OnDoitAgir(this);
}

void TCustomEditEntier::Corrige() {
    Q_EMIT OnCorrige(this);
}

bool TCustomEditEntier::AppliquerRegle(int v) {
    if (minimum_ > maximum_)
        std::swap(minimum_, maximum_);
    if (!sansMaximum_ && v > maximum_)
        v = maximum_;
    if (!sansMinimum_) {
        if (minimum_ >= 0) {
            if (v == INT_MIN)
                return false;
            v = v < 0 ? -v : v;
        }
        if (minimum_ != 0 && v < minimum_)
            v = minimum_;
    }
    nombreEntier_ = v;
    CorrigerTexte();
    return true;
}

void TCustomEditEntier::CorrigerTexte() {
    const QString t = text();
    if (t.isEmpty() || t == QLatin1String("-"))
        return;
    const QString attendu = QString::number(nombreEntier_);
    if (t != attendu) {
        setText(attendu); // runs Change again for the rewritten text
        Corrige();
    }
}

// Runs after every change of the text, typed or written from code. Writing the corrected text
// re-enters this handler, which gives the fixed order of the events.
void TCustomEditEntier::Change() {
    const QString t = text();
    if (t.isEmpty())
        return;
    if (const auto v = EntierDecimal(t); v && AppliquerRegle(*v))
        DoitAgir();
    CorrigerTexte();
}

void TCustomEditEntier::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a menu is not leaving the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    setText(QString::number(nombreEntier_));
}

TEditN::TEditN(QWidget* parent)
    : TCustomEditEntier(parent) {
    DefinirRegle(true, 0, true, 0, 0);
}

// The upper bound of 1000 is switched off; it is kept for the value rule's exchange step.
TEditNPositif::TEditNPositif(QWidget* parent)
    : TCustomEditEntier(parent) {
    DefinirRegle(false, 0, true, 1000, 0);
}

TEditNStrictPositif::TEditNStrictPositif(QWidget* parent)
    : TCustomEditEntier(parent) {
    DefinirRegle(false, 1, true, 1000, 1);
}
