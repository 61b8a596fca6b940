/*
 * Gathers the fixed texts, size and icon of the animation about box in one configuration and
 * passes it to BoiteAPropos; the derived class adds no behaviour of its own.
 */
#include "animation/a_propos_animation.h"

#include "ressources_vistrelle.h"

namespace {
ConfigurationAPropos Configuration() {
    // Runs while the base class's argument is evaluated, so the icon's resource path is registered
    // before BoiteAPropos is constructed.
    ChargerRessourcesVistrelle();
    ConfigurationAPropos configuration;
    configuration.nomObjet = QStringLiteral("TAboutBox2");
    configuration.titre = QStringLiteral("A propos");
    configuration.taille = QSize(298, 213);
    configuration.cheminIcone = QStringLiteral(":/vistrelle/icone.png");
    configuration.coteIcone = 64;
    configuration.produit =
        QStringLiteral("Réalisation d'images de Vistrelle, animation à la souris, ou au clavier.");
    configuration.version = QStringLiteral("Version 1.7.5");
    configuration.mention = QStringLiteral("Un programme d'exercices pour le travail de la vue.");
    configuration.lignesEnHaut = false;
    configuration.centreeSurEcran = true;
    return configuration;
}
} // namespace

TAboutBox2::TAboutBox2(QWidget* parent)
    : BoiteAPropos(Configuration(), parent) {}
