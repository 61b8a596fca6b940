#pragma once

// Makes the program's compiled-in resources available (":/vistrelle/icone.png", the
// program's icon, and ":/vistrelle/invisible.png", a 32 x 32 fully transparent cursor).
// The library is static, so whoever uses them calls this first; calling it again is harmless.
void ChargerRessourcesVistrelle();
