#pragma once

#include <QList>
#include <QString>

class MagasinReglages;
class QScreen;

// The screen the animation opens on, as chosen in the main window ("Écran de l'élève"): kept
// in the settings by the screen's name under "EcranEleve". None kept, or a screen that is no
// longer there, means the screen of the main window.

// The name kept; empty when none is.
[[nodiscard]] QString LireEcranEleve(const MagasinReglages& magasin);

// Keeps `nom`; false when the store cannot be written.
[[nodiscard]] bool EcrireEcranEleve(MagasinReglages& magasin, const QString& nom);

// How the screen is listed: its name and its size in device pixels ("HDMI-1 (1920 × 1080)").
[[nodiscard]] QString DecrireEcran(const QScreen& ecran);

// The screen of `ecrans` named `nom`; `parDefaut` when `nom` is empty or names none of them.
[[nodiscard]] QScreen* TrouverEcranNomme(const QList<QScreen*>& ecrans, const QString& nom,
                                         QScreen* parDefaut);
