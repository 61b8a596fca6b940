#!/usr/bin/env bash
# Builds the Debian package of Vistrelle (vistrelle_<version>_<arch>.deb) in the build folder
# and prints its path. Installs what is missing on Debian 12.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/deps.sh"
# dpkg-shlibdeps names the libraries the package depends on.
if ! command -v dpkg-shlibdeps >/dev/null; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends dpkg-dev
fi
build="${VISTRELLE_BUILD_DIR:-$racine/build}"
cmake -S "$racine" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target vistrelle_installation
rm -f "$build"/vistrelle_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/vistrelle_*.deb
