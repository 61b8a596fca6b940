/*
 * Registers the embedded Qt resources once, even under concurrent calls.
 */
#include "ressources_vistrelle.h"

#include <QtCore/qglobal.h>

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initialiserRessources() {
    Q_INIT_RESOURCE(vistrelle);
}

void ChargerRessourcesVistrelle() {
    static std::once_flag chargees;
    std::call_once(chargees, initialiserRessources);
}
