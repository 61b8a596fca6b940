/*
 * Walks the live widgets and menus of a window and gathers French lines describing accessibility
 * faults, without asserting anything itself. The helpers in the anonymous namespace decide which
 * widgets count and read their names and accelerator letters. Tooltips and accessible names are
 * judged during the walk, while the accelerator texts are set aside, since buttons, labels, group
 * boxes and menu titles have to be compared together once the menu bars have been read too.
 */
#include "controles_test.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>

#include <memory>

namespace {

// Qt's own parts of a composite control (the line edit of a spin box, the list of a combo
// box, a scroll area's viewport and bars, a tab widget's bar) are the control's, not the
// window's. What a scroll area or a tab widget holds is the window's own.
bool PartieInterne(const QWidget& w, const QWidget& fenetre) {
    // Only the widget's own name is tested here, not its parents': a field the window places
    // inside a scroll area's viewport is still checked.
    if (w.objectName().startsWith(QLatin1String("qt_")))
        return true;
    // Starts at the parent, so a combo box or spin box is itself kept while whatever lies inside
    // it, at any depth, is left out.
    for (const QWidget* p = w.parentWidget(); p != nullptr && p != &fenetre; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) != nullptr ||
            qobject_cast<const QAbstractSpinBox*>(p) != nullptr)
            return true;
    const QWidget* parent = w.parentWidget();
    // A scroll area's bars sit in containers with such names; a scroll bar the window places
    // elsewhere stays a control.
    return qobject_cast<const QScrollBar*>(&w) != nullptr && parent != nullptr &&
           parent->objectName().startsWith(QLatin1String("qt_scrollarea_"));
}

bool EstControle(const QWidget& w) {
    // Qt::StrongFocus and Qt::WheelFocus contain the TabFocus bit and pass; Qt::ClickFocus does
    // not. Buttons count even with Qt::NoFocus.
    return qobject_cast<const QAbstractButton*>(&w) != nullptr ||
           (w.focusPolicy() & Qt::TabFocus) != 0;
}

QString Decrire(const QWidget& w) {
    return QStringLiteral("%1 (%2)").arg(w.objectName().isEmpty() ? QStringLiteral("sans nom")
                                                                  : w.objectName(),
                                         QLatin1String(w.metaObject()->className()));
}

QString SansAccelerateur(QString texte) {
    // A doubled ampersand stands for a visible one, so it is parked as \x01 while the single ones
    // go: "Noir && &blanc" gives "Noir & blanc".
    texte.replace(QLatin1String("&&"), QLatin1String("\x01"));
    texte.remove(QLatin1Char('&'));
    texte.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texte.trimmed();
}

// The accelerator letter of a text ("&Fichier" gives "f"), or nothing.
QChar Accelerateur(const QString& texte) {
    // The bound leaves a character to read after the ampersand, so a trailing "&" gives no letter.
    for (qsizetype i = 0; i + 1 < texte.size(); ++i) {
        if (texte[i] != QLatin1Char('&'))
            continue;
        if (texte[i + 1] == QLatin1Char('&')) {
            // Steps over the second ampersand too; otherwise "A&&B" would give "b".
            ++i;
            continue;
        }
        return texte[i + 1].toLower();
    }
    return {};
}

QString NomAccessible(QWidget& w) {
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&w);
    return interface != nullptr ? interface->text(QAccessible::Name).trimmed() : QString();
}

// Each accelerator letter of `textes` (what, text) said once; a second use is a fault.
void VerifierAccelerateurs(const QList<std::pair<QString, QString>>& textes, const QString& ou,
                           const QString& permis, QStringList& defauts) {
    QHash<QChar, QString> pris;
    for (const auto& [qui, texte] : textes) {
        const QChar lettre = Accelerateur(texte);
        // Texts without an accelerator give a null QChar and would otherwise all clash with one
        // another.
        if (lettre.isNull() || permis.contains(lettre, Qt::CaseInsensitive))
            continue;
        // The first holder stays in the table: a letter used three times gives two faults, both
        // naming the first use.
        if (pris.contains(lettre))
            defauts << QStringLiteral("%1 : l'accélérateur « %2 » sert à %3 et à %4")
                           .arg(ou, lettre, pris.value(lettre), qui);
        else
            pris.insert(lettre, qui);
    }
}

} // namespace

QStringList DefautsDesControles(const QWidget& fenetre, const QString& accelerateursPermis) {
    QStringList defauts;
    QHash<QString, QString> noms; // accessible name → the first control that has it
    QList<std::pair<QString, QString>> accelerateurs;
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        // Dialogs and popup menus parented to the window are windows of their own and are skipped.
        // Hidden widgets are not, so controls on different tab pages are compared with each other.
        if (w->window() != &fenetre || PartieInterne(*w, fenetre))
            continue;
        // Done before the EstControle filter, because labels and group boxes count for
        // accelerators even when they take no focus.
        if (const auto* b = qobject_cast<QAbstractButton*>(w))
            accelerateurs.append({Decrire(*w), b->text()});
        else if (const auto* g = qobject_cast<QGroupBox*>(w))
            accelerateurs.append({Decrire(*w), g->title()});
        else if (const auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->buddy() != nullptr)
            accelerateurs.append({Decrire(*w), l->text()});
        if (!EstControle(*w))
            continue;
        if (w->toolTip().trimmed().isEmpty())
            defauts << QStringLiteral("%1 : pas d'infobulle").arg(Decrire(*w));
        const QString nom = NomAccessible(*w);
        if (nom.isEmpty()) {
            defauts << QStringLiteral("%1 : pas de nom accessible").arg(Decrire(*w));
            // Without this, a second unnamed control could also be reported as a duplicate of the
            // first.
            continue;
        }
        // Climbs through every enclosing group box, not just the nearest one.
        for (const QWidget* p = w->parentWidget(); p != nullptr && p != &fenetre;
             p = p->parentWidget())
            if (const auto* g = qobject_cast<const QGroupBox*>(p);
                g != nullptr && SansAccelerateur(g->title()).compare(nom, Qt::CaseInsensitive) == 0)
                defauts << QStringLiteral("%1 : son nom accessible « %2 » est le titre de son "
                                          "groupe")
                               .arg(Decrire(*w), nom);
        if (noms.contains(nom))
            defauts << QStringLiteral("%1 : son nom accessible « %2 » est aussi celui de %3")
                           .arg(Decrire(*w), nom, noms.value(nom));
        else
            noms.insert(nom, Decrire(*w));
    }
    for (const QMenuBar* barre : fenetre.findChildren<QMenuBar*>()) {
        if (barre->window() != &fenetre)
            continue;
        for (const QAction* a : barre->actions())
            accelerateurs.append(
                {QStringLiteral("menu %1").arg(SansAccelerateur(a->text())), a->text()});
        for (const QMenu* menu : barre->findChildren<QMenu*>()) {
            // A fresh list per menu: two menus may use the same letter for their commands.
            QList<std::pair<QString, QString>> commandes;
            for (const QAction* a : menu->actions())
                if (!a->isSeparator())
                    commandes.append({SansAccelerateur(a->text()), a->text()});
            VerifierAccelerateurs(commandes,
                                  QStringLiteral("menu %1").arg(SansAccelerateur(menu->title())),
                                  accelerateursPermis, defauts);
        }
    }
    VerifierAccelerateurs(accelerateurs, fenetre.objectName(), accelerateursPermis, defauts);
    return defauts;
}
