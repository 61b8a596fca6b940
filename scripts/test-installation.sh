#!/usr/bin/env bash
# Checks Vistrelle as it is installed: installs it into a temporary prefix (DESTDIR), starts the
# installed program as an unprivileged user with a home of its own (three starts, see
# tests/installation/test_installation.cpp) and checks that the installed tree is untouched;
# validates the launcher and the metainfo; builds the Debian package and checks what it holds.
# Installs what is missing on Debian 12; starts the program through runuser, with sudo when
# not root.
set -euo pipefail
umask 022
racine="$(cd "$(dirname "$0")/.." && pwd)"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"$racine/scripts/deps.sh"

paquets=(desktop-file-utils appstream dpkg-dev util-linux)
manquants=()
for p in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        manquants+=("$p")
    fi
done
if [ ${#manquants[@]} -gt 0 ]; then
    echo "Installation des paquets manquants : ${manquants[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${manquants[@]}"
fi

build="${VISTRELLE_BUILD_DIR:-$racine/build}"
cmake -S "$racine" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVISTRELLE_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target vistrelle_installation test_installation

travail="$(mktemp -d)"
trap '"${sudo_cmd[@]}" rm -rf "$travail"' EXIT
chmod 755 "$travail"
echon() { echo "== $*"; }
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

echon "installation dans $travail/racine"
DESTDIR="$travail/racine" cmake --install "$build" --prefix /usr >/dev/null
prefixe="$travail/racine/usr"
id=fr.vistrelle.Vistrelle
installes=(
    bin/vistrelle bin/vistrelle-images
    share/vistrelle/Pictures/Fond2.jpg share/vistrelle/Pictures/Sprite1.bmp
    share/vistrelle/Pictures/Sprite2.bmp share/vistrelle/Pictures/Sprite3.bmp
    share/vistrelle/Pictures/spriteGris.bmp
    share/vistrelle/Parameters/motifs178919681917.jop share/vistrelle/Parameters/exemple.jop
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/48x48/apps/$id.png" "share/icons/hicolor/128x128/apps/$id.png"
    "share/icons/hicolor/256x256/apps/$id.png" "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man1/vistrelle-images.1.gz
)
for f in "${installes[@]}"; do
    [ -f "$prefixe/$f" ] || echec "$f n'est pas installé"
done

echon "lanceur et métadonnées"
desktop-file-validate "$prefixe/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefixe/share/metainfo/$id.metainfo.xml"
aide="$("$prefixe/bin/vistrelle-images" --help)"
grep -q "^Usage : vistrelle-images" <<<"$aide" || echec "vistrelle-images --help"

# Every installed file, its mode, owner and content: the starts below must change none.
empreinte() {
    (cd "$travail/racine" && find . -printf '%M %u %s %p\n' | sort &&
        find . -type f -exec sha256sum {} + | sort)
}
avant="$(empreinte)"

echon "démarrages du programme installé sous le compte nobody"
install -m 755 "$build/tests/test_installation" "$travail/test_installation"
lancer() {
    local maison="$1"
    shift
    "${sudo_cmd[@]}" runuser -u nobody -- env -i HOME="$maison" PATH=/usr/bin:/bin LANG=C.UTF-8 \
        QT_QPA_PLATFORM=offscreen VISTRELLE_PROGRAMME_INSTALLE="$prefixe/bin/vistrelle" \
        "$travail/test_installation" "$@"
}
maison="$travail/maison"
mkdir "$maison"
"${sudo_cmd[@]}" chown nobody: "$maison"
lancer "$maison" --gtest_filter='Installation.PremierDemarrage*'
lancer "$maison" --gtest_filter='Installation.SecondDemarrage*'
[ -f "$maison/.local/share/Vistrelle/Parameters/listeEleves.lel" ] ||
    echec "la liste des élèves n'est pas dans le dossier de l'utilisateur"
# The session log: in the user's folder, theirs, readable by them only.
journal="$maison/.local/share/Vistrelle/Parameters/journal.sqlite"
[ "$(stat -c '%a %U' "$journal" 2>/dev/null)" = "600 nobody" ] ||
    echec "le journal des séances n'est pas privé à l'utilisateur : $(ls -l "$journal" 2>&1)"
# The data folder and its Parameters are the user's only, and so is the pupil list.
donnees="$maison/.local/share/Vistrelle"
for chemin in "$donnees:700" "$donnees/Parameters:700" "$donnees/Parameters/listeEleves.lel:600"; do
    [ "$(stat -c '%a %U' "${chemin%:*}" 2>/dev/null)" = "${chemin##*:} nobody" ] ||
        echec "${chemin%:*} n'est pas privé à l'utilisateur : $(ls -ld "${chemin%:*}" 2>&1)"
done
# A home the account cannot write into.
lectureSeule="$travail/lecture-seule"
mkdir "$lectureSeule"
lancer "$lectureSeule" --gtest_filter='Installation.SansDossier*'
[ "$(empreinte)" = "$avant" ] || echec "les démarrages ont modifié l'arbre installé"

echon "paquet Debian"
deb="$("$racine/scripts/package.sh" | tail -n 1)"
contenu="$(dpkg-deb -c "$deb" | awk '{print $NF}')"
for f in "${installes[@]}"; do
    grep -qx "\./usr/$f" <<<"$contenu" || echec "$f manque dans $deb"
done
dependances="$(dpkg-deb -f "$deb" Depends)"
for d in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libjpeg62-turbo \
    libqt6sql6-sqlite libqt6charts6 qt6-qpa-plugins fonts-dejavu-core; do
    grep -qE "(^|, )$d( |,|$)" <<<"$dependances" || echec "$deb ne dépend pas de $d : $dependances"
done
# Every dependency can be met from Debian's archive (the lists are read, nothing is installed).
[ -n "$(ls /var/lib/apt/lists/*Packages* 2>/dev/null)" ] || "${sudo_cmd[@]}" apt-get update -q
apt-get install --simulate -q "$deb" >/dev/null
echon "installation vérifiée : $deb"
