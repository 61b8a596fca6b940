#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Vistrelle.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/deps.sh"
build="${VISTRELLE_BUILD_DIR:-$racine/build}"
cmake -S "$racine" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target vistrelle vistrelle-images
exec "$build/bin/vistrelle" "$@"
