#include "animation/aide_animation.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

QStringList TForm8::lignesAide() {
    return {
        QStringLiteral("Cette fenêtre vous permet d'animer, à la souris ou à l'aide des touches "
                       "fléchées, 3 images devant une"),
        QStringLiteral("image de fond."),
        QStringLiteral("Pour réaliser des images, vous disposez d'une aide dans la partie "
                       "correspondante de ce logiciel."),
        QString(),
        QStringLiteral("Une aide plus complète est disponible dans le dossier Help, sous forme de"),
        QStringLiteral("fichiers au format Word."),
        QString(75, QLatin1Char('*')),
        QString(),
        QStringLiteral("L'animation permet de faire passer des objets (images) devant ou derrière "
                       "d'autres."),
        QString(),
        QStringLiteral("Dans la fenêtre d'animation, vous disposez des raccourcis claviers "
                       "suivants :"),
        QString(),
        QStringLiteral(" p : Retour à la fenêtre des paramètres"),
        QStringLiteral(" + agrandissement de l'image mobile (sprite) sélectionnée"),
        QStringLiteral(" - réduction de l'image mobile (sprite) sélectionnée"),
        QString(),
        QStringLiteral(" c : seul le clavier est actif, la souris est désactivée"),
        QStringLiteral(" b : la souris sans ses boutons et le clavier sont actifs"),
        QStringLiteral(" s : la souris complète et le clavier sont actifs"),
        QString(),
        QStringLiteral(" Lorsque la souris est désactivée, l'image mobile précédemment "
                       "sélectionnée"),
        QStringLiteral(" peut être déplacée à l'aide des touches fléchées."),
        QString(),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
    };
}

TForm8::TForm8(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(
        QStringLiteral("      Animation d'images, aide rapide, liste des raccourcis clavier "));
    resize(522, 482);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    texte_ = new QPlainTextEdit(this);
    texte_->setObjectName(QStringLiteral("Memo1"));
    // Long lines wrap at the field's width: the field scrolls only vertically.
    texte_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    texte_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texte_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    texte_->setPlainText(lignesAide().join(QLatin1Char('\n')));
    disposition->addWidget(texte_);
}
