#!/usr/bin/env bash
# Checks the naming habit of CONTRIBUTING.md with clang-tidy (.clang-tidy) on every source file
# of src/, using the compile commands of a build folder (configured if missing).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
build="${VISTRELLE_BUILD_DIR:-$racine/build}"
if ! command -v clang-tidy >/dev/null; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends clang-tidy
fi
if [ ! -f "$build/compile_commands.json" ]; then
    cmake -S "$racine" -B "$build" -DCMAKE_BUILD_TYPE=Release
fi
# The moc and resource files are generated before the sources that include them are checked.
cmake --build "$build" -j"$(nproc)" --target vistrelle_core_autogen vistrelle_controls_autogen \
    vistrelle_picture_autogen vistrelle_animation_autogen vistrelle_app_autogen >/dev/null 2>&1 || true
cd "$racine"
# echelle_pdf.cpp is left out: Debian 12's clang 14 cannot parse libqpdf's headers (a vector of
# an incomplete JSON type that g++ accepts), so clang-tidy would only report that.
git ls-files 'src/*.cpp' | grep -v '^src/core/impression/echelle_pdf.cpp$' |
    xargs -P"$(nproc)" -n4 clang-tidy -p "$build" --quiet
