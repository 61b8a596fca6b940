/*
 * Builds a resizable window around one text field, filled once in the constructor from a file read
 * whole. The optional strip at the left has a fixed width, so any change of the window's width
 * goes to the text.
 */
#include "controls/fenetre_aide.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QtGlobal>

QString FenetreAide::LireTexteAide(const QString& chemin) {
    QFile fichier(chemin);
    // A file that cannot be opened is not fatal: the warning goes to the log and the window opens
    // with an empty field.
    if (!fichier.open(QIODevice::ReadOnly)) {
        qWarning("Texte d'aide introuvable : %s", qUtf8Printable(chemin));
        return {};
    }
    return QString::fromUtf8(fichier.readAll());
}

FenetreAide::FenetreAide(const ConfigurationAide& configuration, QWidget* parent)
    : QDialog(parent) {
    setObjectName(configuration.nomObjet);
    setWindowTitle(configuration.titre);
    resize(configuration.taille);

    auto* disposition = new QHBoxLayout(this);
    // Without margins or spacing the strip and the text touch each other and the window's edges.
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);

    if (configuration.largeurBande > 0) {
        auto* bande = new QWidget(this);
        bande->setObjectName(QStringLiteral("Panel1"));
        bande->setFixedWidth(configuration.largeurBande);
        disposition->addWidget(bande);
    }

    auto* texte = new QPlainTextEdit(this);
    texte->setObjectName(QStringLiteral("Memo1"));
    // Each side may give it a name of its own; this one says what it is in any case.
    texte->setAccessibleName(QStringLiteral("Texte de l'aide"));
    texte->setToolTip(configuration.lectureSeule
                          ? QStringLiteral("Le texte de l'aide, en lecture seule")
                          : QStringLiteral("Le texte de l'aide ; vous pouvez y écrire vos notes, "
                                           "elles ne sont pas enregistrées"));
    texte->setReadOnly(configuration.lectureSeule);
    // A bar that is always there keeps the wrapping width the same whether or not the text
    // overflows.
    texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texte->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    if (configuration.police)
        texte->setFont(*configuration.police);
    // Set as plain text, so characters such as "<" show as they are instead of being read as
    // markup.
    texte->setPlainText(LireTexteAide(configuration.cheminTexte));
    disposition->addWidget(texte, 1);
}
