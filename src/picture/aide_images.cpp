/*
 * Builds the configuration of the quick help window, passes it to FenetreAide, then names the text
 * field for screen readers.
 */
#include "picture/aide_images.h"

#include "ressources_vistrelle.h"

#include <QPlainTextEdit>

namespace {
ConfigurationAide Configuration() {
    ChargerRessourcesVistrelle();
    ConfigurationAide configuration;
    configuration.nomObjet = QStringLiteral("TForm5");
    configuration.titre =
        QStringLiteral("  Aide rapide. Vistrelle, réalisation d'images pour le travail de la vue");
    configuration.taille = QSize(697, 526);
    configuration.cheminTexte = QStringLiteral(":/vistrelle/aide/aide_images.txt");
    configuration.lectureSeule = true;
    QFont police(QStringLiteral("Sans Serif"), 12);
    // The hint lets Qt pick another sans-serif font when the named family is absent.
    police.setStyleHint(QFont::SansSerif);
    configuration.police = police;
    configuration.largeurBande = 8;
    return configuration;
}
} // namespace

TForm5::TForm5(QWidget* parent)
    : FenetreAide(Configuration(), parent) {
    // The base class is fully built by now, and its text field is looked up by object name; if
    // none matches, the window simply opens without this name and tooltip.
    if (auto* texte = findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))) {
        texte->setAccessibleName(QStringLiteral("Texte de l'aide rapide"));
        texte->setToolTip(QStringLiteral("Aide de la création d'images, en lecture seule"));
    }
}
