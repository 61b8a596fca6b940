#pragma once

// Makes the program's compiled-in resources available (":/vistrelle/icone.png", the
// program's icon, ":/vistrelle/invisible.png", a 32 x 32 fully transparent cursor, and the
// UTF-8 help texts ":/vistrelle/aide/aide_images.txt" and ":/vistrelle/aide/aide_animation.txt").
// The library is static, so whoever uses them calls this first; calling it again is harmless.
void ChargerRessourcesVistrelle();
