#!/usr/bin/env bash
# Rewrites the committed seed corpus of every fuzz target (tests/fuzz/corpus/) with graines_fuzz,
# built in the fuzz build folder (see scripts/fuzz.sh).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
build="${VISTRELLE_FUZZ_BUILD_DIR:-$racine/build-fuzz}"
cmake --build "$build" -j"$(nproc)" --target graines_fuzz
QT_QPA_PLATFORM=offscreen "$build/tests/fuzz/graines_fuzz" "$racine/tests/fuzz/corpus"
