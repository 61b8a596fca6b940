#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, and only those that are missing.
#   scripts/deps.sh           what scripts/test.sh and scripts/run.sh need
#   scripts/deps.sh --fuzz    also clang with libFuzzer and the sanitizer runtimes, and strace
#                             for the folder-flush check
set -euo pipefail

paquets=(g++ cmake make qt6-base-dev libjpeg62-turbo-dev libgtest-dev libgmock-dev
         libbenchmark-dev fonts-dejavu-core qt6-translations-l10n qt6-charts-dev
         libqt6opengl6-dev libqt6sql6-sqlite
         libqpdf-dev pkg-config # a PDF at true size asks viewers not to shrink it
         qpdf # the tests read the drawing operators of the PDF pages
         poppler-utils # pdftoppm: the tests read the PDF pages as poppler draws them
         xvfb xdotool) # the locked pupil screen driven through a real X server
if [ "${1:-}" = "--fuzz" ]; then
    paquets+=(clang libclang-rt-14-dev strace)
fi

manquants=()
for p in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        manquants+=("$p")
    fi
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Installation des paquets manquants : ${manquants[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${manquants[@]}"
