#!/usr/bin/env bash
# One print job through a real CUPS spooler: installs cups and the cups-pdf printer when they
# are missing, starts cupsd, adds a PDF queue as the default printer, runs the printing test of
# the drawing window against it, then stops cupsd and removes the queue. Needs root (or sudo):
# cupsd and the cups-pdf backend run as root. Usage: scripts/test_cups.sh [BUILD_FOLDER]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${VISTRELLE_BUILD_DIR:-$racine/build}}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

paquets=(cups printer-driver-cups-pdf poppler-utils)
manquants=()
for p in "${paquets[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${manquants[@]}"
fi

cmake --build "$build" -j"$(nproc)" --target test_picture_impression_cups

file=VistrelleTestPDF
sortie="$(mktemp -d)"
conf="$(mktemp -d)"
# cupsd's own configuration, so the machine's is left alone; cups-pdf writes into $sortie.
cp -r /etc/cups/. "$conf/"
sed -i "s|^Out .*|Out $sortie|; s|^AnonDirName .*|AnonDirName $sortie|" "$conf/cups-pdf.conf"
sed -i 's|^Listen .*|Listen /tmp/vistrelle-cups.sock|' "$conf/cupsd.conf"
chmod 777 "$sortie"
export CUPS_SERVER=/tmp/vistrelle-cups.sock
# cups-pdf reads /etc/cups/cups-pdf.conf: point it at the test folder for the run.
sauvegarde="$(mktemp)"
"${sudo_cmd[@]}" cp /etc/cups/cups-pdf.conf "$sauvegarde"
"${sudo_cmd[@]}" cp "$conf/cups-pdf.conf" /etc/cups/cups-pdf.conf

"${sudo_cmd[@]}" /usr/sbin/cupsd -f -c "$conf/cupsd.conf" -s "$conf/cups-files.conf" &
cupsd=$!
arreter() {
    lpadmin -x "$file" 2>/dev/null || true
    "${sudo_cmd[@]}" kill "$cupsd" 2>/dev/null || true
    wait "$cupsd" 2>/dev/null || true
    "${sudo_cmd[@]}" cp "$sauvegarde" /etc/cups/cups-pdf.conf
    rm -rf "$sortie" "$conf" "$sauvegarde"
}
trap arreter EXIT

for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.2; done
lpstat -r
lpadmin -p "$file" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -o PageSize=A4
lpadmin -d "$file"

QT_QPA_PLATFORM=offscreen VISTRELLE_CUPS_SORTIE="$sortie" \
    "$build/tests/test_picture_impression_cups"
