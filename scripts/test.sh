#!/usr/bin/env bash
# Installs what is missing, builds every target and runs every test through CTest.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/deps.sh"
build="${VISTRELLE_BUILD_DIR:-$racine/build}"
cmake -S "$racine" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVISTRELLE_WERROR=ON
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
