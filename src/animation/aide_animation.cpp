/*
 * Describes the animation help window in a configuration, with its title, size and text resource,
 * and leaves the rest to FenetreAide.
 */
#include "animation/aide_animation.h"

#include "ressources_vistrelle.h"

namespace {
ConfigurationAide Configuration() {
    // Must stay in this function: it registers cheminTexte's resource before the base constructor
    // receives the path.
    ChargerRessourcesVistrelle();
    ConfigurationAide configuration;
    configuration.nomObjet = QStringLiteral("TForm8");
    configuration.titre =
        QStringLiteral("      Animation d'images, aide rapide, liste des raccourcis clavier ");
    configuration.taille = QSize(522, 482);
    configuration.cheminTexte = QStringLiteral(":/vistrelle/aide/aide_animation.txt");
    configuration.lectureSeule = false;
    return configuration;
}
} // namespace

TForm8::TForm8(QWidget* parent)
    : FenetreAide(Configuration(), parent) {}
