#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan + UBSan) in build-fuzz/ and runs each one for
# the given number of seconds (60 by default), starting from its committed seed corpus.
#   scripts/fuzz.sh [seconds]
# New corpus entries and any crashing input are kept outside the tree, in
# $VISTRELLE_FUZZ_CORPUS/<target>/ (default ~/.cache/vistrelle-fuzz/). Stops at the first
# target that finds a fault, with its exit code.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
secondes="${1:-60}"
"$racine/scripts/deps.sh" --fuzz
build="${VISTRELLE_FUZZ_BUILD_DIR:-$racine/build-fuzz}"
corpus="${VISTRELLE_FUZZ_CORPUS:-${XDG_CACHE_HOME:-$HOME/.cache}/vistrelle-fuzz}"
cmake -S "$racine" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVISTRELLE_FUZZ=ON -DVISTRELLE_SANITIZE=ON -DVISTRELLE_WERROR=ON \
    -DVISTRELLE_BUILD_TESTS=OFF -DVISTRELLE_BUILD_BENCH=OFF
cibles=()
for source in "$racine"/tests/fuzz/fuzz_*.cpp; do
    nom="$(basename "$source" .cpp)"
    cibles+=("${nom#fuzz_}")
done
cmake --build "$build" -j"$(nproc)" --target "${cibles[@]/#/fuzz_}"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
for cible in "${cibles[@]}"; do
    nouveau="$corpus/$cible"
    mkdir -p "$nouveau"
    dictionnaire=()
    [ -f "$racine/tests/fuzz/$cible.dict" ] && dictionnaire=(-dict="$racine/tests/fuzz/$cible.dict")
    echo "=== fuzz_$cible : $secondes s (nouveaux cas dans $nouveau)"
    # A decode or parse that takes more than 10 s, or 2 GB, is a fault too.
    "$build/tests/fuzz/fuzz_$cible" "${dictionnaire[@]}" -max_total_time="$secondes" \
        -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$nouveau/" "$nouveau" "$racine/tests/fuzz/corpus/$cible"
done
