/*
 * Collects the texts, icon and size of the about box in one configuration and passes it to
 * BoiteAPropos.
 */
#include "picture/a_propos_images.h"

#include "ressources_vistrelle.h"

namespace {
ConfigurationAPropos Configuration() {
    // Configuration() is evaluated as an argument of the base constructor, so this call has run
    // before BoiteAPropos receives the icon's resource path.
    ChargerRessourcesVistrelle();
    ConfigurationAPropos configuration;
    configuration.nomObjet = QStringLiteral("TAboutBox");
    configuration.titre = QStringLiteral("A propos");
    configuration.taille = QSize(298, 213);
    configuration.cheminIcone = QStringLiteral(":/vistrelle/icone.png");
    configuration.coteIcone = 32;
    configuration.produit = QStringLiteral("Réalisation d'images de Vistrelle");
    configuration.version = QStringLiteral("Version 3.4.0");
    configuration.mention =
        QStringLiteral("Un programme de création d'images pour le travail de la vue.");
    configuration.lignesEnHaut = true;
    configuration.centreeSurEcran = false;
    return configuration;
}
} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : BoiteAPropos(Configuration(), parent) {}
