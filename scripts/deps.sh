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
         xvfb xdotool # the locked pupil screen driven through a real X server
         x11-apps x11-xserver-utils # xwd: screenshots of the pupil screen; xrandr: two monitors
         x11-utils python3 # xwininfo and the script of the start-up benchmark (bench/demarrage.py)
         locales) # fr_FR.UTF-8, the French session the tests of Qt's French texts run in
if [ "${1:-}" = "--fuzz" ]; then
    paquets+=(clang libclang-rt-14-dev strace)
fi

manquants=()
for p in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        manquants+=("$p")
    fi
done

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [ ${#manquants[@]} -ne 0 ]; then
    echo "Installation des paquets manquants : ${manquants[*]}"
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${manquants[@]}"
fi

# The French session of the tests: fr_FR.UTF-8, generated once.
if ! locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
    echo "Génération de la locale fr_FR.UTF-8"
    "${sudo_cmd[@]}" sed -i 's/^# *\(fr_FR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^fr_FR\.UTF-8 UTF-8' /etc/locale.gen ||
        echo 'fr_FR.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen
fi
