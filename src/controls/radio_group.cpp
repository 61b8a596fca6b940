/*
 * Shows a titled box of exclusive radio buttons and keeps the chosen index in step with them, -1
 * standing for no choice. Setting the items rebuilds the buttons and then places them in the grid.
 * A check, by the user or from code, reaches Coche through the button's toggled signal; Coche
 * stores the index and emits OnClick. Entry i of the items belongs to button i, and a rebuild
 * makes both lists the same length. An event filter on the buttons reports when the focus leaves
 * the group.
 */
#include "controls/radio_group.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , grille_(new QGridLayout(this)) {}

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns,
                         QWidget* parent)
    : TRadioGroup(parent) {
    setTitle(caption);
    // Set before the items, because placing the buttons divides by it; the floor of 1 prevents a
    // division by zero.
    columns_ = std::max(1, columns);
    setItems(items);
}

void TRadioGroup::setItems(const QStringList& items) {
    items_ = items;
    // A shorter list pulls the choice back to its last entry: index 4 with three items becomes 2,
    // and an empty list gives -1. No OnClick is emitted for this.
    itemIndex_ = std::min(itemIndex_, static_cast<int>(items_.size()) - 1);
    Reconstruire();
}

void TRadioGroup::setItem(int index, const QString& texte) {
    if (index < 0 || index >= items_.size())
        return;
    items_[index] = texte;
    boutons_[static_cast<std::size_t>(index)]->setText(texte);
}

void TRadioGroup::setItemIndex(int index) {
    index = std::clamp(index, -1, static_cast<int>(items_.size()) - 1);
    if (index == itemIndex_)
        return;
    // The old index is at least 0 here, since equal indexes have already returned. Clearing the
    // choice emits no OnClick, because Coche ignores unchecking.
    if (index < 0) {
        // An exclusive radio button refuses to be unchecked; lift the rule for a moment.
        QRadioButton* b = boutons_[static_cast<std::size_t>(itemIndex_)];
        itemIndex_ = -1;
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
        return;
    }
    // Checking the button runs the same path as a click by the user.
    boutons_[static_cast<std::size_t>(index)]->setChecked(true);
}

void TRadioGroup::setCouleurs(const QColor& fond, const QColor& texte) {
    QPalette p = palette();
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::ButtonText, texte);
    setPalette(p);
    // Without this a child widget does not paint its own Window colour, and `fond` would not show.
    setAutoFillBackground(true);
}

QRadioButton* TRadioGroup::Bouton(int index) const {
    if (index < 0 || index >= static_cast<int>(boutons_.size()))
        return nullptr;
    return boutons_[static_cast<std::size_t>(index)];
}

// Keeps the existing buttons and adds or deletes only at the end, so the index captured by each
// button's connection stays right. While miseAJour_ is set, Coche ignores the toggles caused here.
void TRadioGroup::Reconstruire() {
    miseAJour_ = true;
    while (boutons_.size() > static_cast<std::size_t>(items_.size())) {
        delete boutons_.back();
        boutons_.pop_back();
    }
    while (boutons_.size() < static_cast<std::size_t>(items_.size())) {
        const int index = static_cast<int>(boutons_.size());
        auto* b = new QRadioButton(this);
        b->installEventFilter(this);
        connect(b, &QRadioButton::toggled, this,
                [this, index](bool coche) { Coche(index, coche); });
        boutons_.push_back(b);
    }
    for (std::size_t i = 0; i < boutons_.size(); ++i) {
        boutons_[i]->setText(items_[static_cast<qsizetype>(i)]);
        if (static_cast<int>(i) == itemIndex_) {
            boutons_[i]->setChecked(true);
        } else if (boutons_[i]->isChecked()) {
            boutons_[i]->setAutoExclusive(false);
            boutons_[i]->setChecked(false);
            boutons_[i]->setAutoExclusive(true);
        }
    }
    miseAJour_ = false;
    Disposer();
}

void TRadioGroup::Disposer() {
    // All buttons leave the grid first, since a new count can change the cell of each.
    for (auto* b : boutons_)
        grille_->removeWidget(b);
    const int n = static_cast<int>(boutons_.size());
    // Rounds up, and columns fill from top to bottom: 5 buttons in 2 columns give (5 + 1) / 2 = 3
    // rows, so 0 to 2 go left and 3 and 4 go right.
    const int parColonne = std::max(1, (n + columns_ - 1) / columns_);
    for (int i = 0; i < n; ++i)
        grille_->addWidget(boutons_[static_cast<std::size_t>(i)], i % parColonne, i / parColonne);
}

void TRadioGroup::Coche(int index, bool coche) {
    // A change of choice toggles two buttons, the old one off and the new one on; counting only
    // the second gives one OnClick. The index is stored before the signal, so a handler reads the
    // new choice.
    if (!coche || miseAJour_ || index == itemIndex_)
        return;
    itemIndex_ = index;
    Q_EMIT OnClick(this);
}

bool TRadioGroup::eventFilter(QObject* objet, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Qt has already recorded the new focus widget when FocusOut arrives, so moving from one
        // button to another is recognised and emits no OnExit. Switching windows or opening a menu
        // is not an exit either.
        QWidget* suivant = QApplication::focusWidget();
        const bool resteDansLeGroupe = suivant != nullptr && isAncestorOf(suivant);
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            !resteDansLeGroupe)
            Q_EMIT OnExit(this);
    }
    return QGroupBox::eventFilter(objet, event);
}
