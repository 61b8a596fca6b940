#include "core/atelier/atelier_images.h"

void AtelierImages::AppliquerSessionPrecedente() {
    const SessionReglages& s = reglages_.SessionPrecedente;
    description_.LargeurEcran = s.LargeurEcran;
    description_.HauteurEcran = s.HauteurEcran;
    reglages_.ImageBitmap = s.ImageBitmap;
    reglages_.NomNoirEtBlanc = s.NomNoirEtBlanc;
    reglages_.NomVif = s.NomVif;
    reglages_.NomPastel = s.NomPastel;
    reglages_.CheminDesFichiers = s.CheminDesFichiers;
    Q_EMIT reglagesModifies();
}
