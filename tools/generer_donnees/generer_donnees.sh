#!/bin/sh
# Redraws resources/icone.png, packaging/icones/vistrelle-{48,128,256}.png, resources/invisible.png and the shipped pictures
# data/Pictures/{Fond2.jpg,Sprite1.bmp,Sprite2.bmp,Sprite3.bmp,spriteGris.bmp} and
# data/Parameters/{motifs178919681917.jop,exemple.jop}.
# Usage, from the top of the source tree:  sh tools/generer_donnees/generer_donnees.sh
set -e
racine=$(cd "$(dirname "$0")/../.." && pwd)
construction="$racine/build-generer-donnees"
cmake -S "$racine/tools/generer_donnees" -B "$construction" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$construction" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$construction/generer_donnees" "$racine"
