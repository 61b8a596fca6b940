#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QGridLayout;
class QRadioButton;

// A framed group of radio buttons with one selection, laid out in columns (items run down the
// first column, then the next).
//
// OnClick fires whenever the selection changes to an item, whether the user clicked it, moved
// to it with the keyboard, or the program called setItemIndex. Clicking the item that is
// already selected, clearing the selection (-1) and replacing the items fire nothing.
// OnExit fires when the input focus leaves the group for another control of the window.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);
    TRadioGroup(const QString& caption, const QStringList& items, int columns = 1,
                QWidget* parent = nullptr);

    QStringList Items() const { return items_; }
    // Replaces the items; the selection keeps its index when it still exists, else none.
    void setItems(const QStringList& items);
    // Renames one item; the selection stays.
    void setItem(int index, const QString& texte);

    // -1 when nothing is selected.
    int ItemIndex() const { return itemIndex_; }
    // Values outside the items are brought to the nearest end (-1 or the last item).
    void setItemIndex(int index);

    // Background and text colour of the whole group, its items included.
    void setCouleurs(const QColor& fond, const QColor& texte);

    // The button of one item, or nullptr.
    QRadioButton* Bouton(int index) const;

Q_SIGNALS:
    void OnClick(TRadioGroup* sender);
    void OnExit(TRadioGroup* sender);

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void Reconstruire();
    void Disposer();
    void Coche(int index, bool coche);

    QStringList items_;
    int columns_ = 1;
    int itemIndex_ = -1;
    bool miseAJour_ = false;
    QGridLayout* grille_;
    std::vector<QRadioButton*> boutons_;
};
