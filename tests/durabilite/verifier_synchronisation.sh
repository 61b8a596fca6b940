#!/usr/bin/env bash
# Checks that every file the program replaces (pupil list and its ".bak" copy, pictures,
# settings) is put in place by a rename (or, for a new file, by linking Qt's anonymous temporary
# file) and that its folder is flushed after that, so a power cut cannot take the new file back. Runs ecrire_fichiers under strace; exits 77 (skipped) when
# strace is missing or cannot trace here.
#   verifier_synchronisation.sh <ecrire_fichiers>
set -euo pipefail
programme="$1"
# LeakSanitizer cannot run under ptrace: a sanitizer build is traced without it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
command -v strace >/dev/null || { echo "strace absent : vérification sautée"; exit 77; }
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
mkdir -p "$travail/images" "$travail/config"
trace="$travail/trace.txt"
if ! strace -f -y -qq -o "$trace" -e trace=fsync,fdatasync,rename,renameat,renameat2,linkat true 2>/dev/null; then
    echo "strace ne peut pas tracer ici : vérification sautée"
    exit 77
fi
XDG_CONFIG_HOME="$travail/config" strace -f -y -qq -o "$trace" \
    -e trace=fsync,fdatasync,rename,renameat,renameat2,linkat "$programme" "$travail"

attendus=(
    "$travail/Parameters/listeEleves.lel"
    "$travail/Parameters/listeEleves.lel.bak"
    "$travail/images/image1.bmp"
    "$travail/images/image2.jpg"
    "$travail/config/Vistrelle2.conf"
)
echec=0
for fichier in "${attendus[@]}"; do
    dossier="$(dirname "$fichier")"
    # A rename by full path, or one relative to the descriptor of the file's own folder (the
    # whole-file writer names its files from the folder it holds open).
    renommage="rename(at2?)?\(.*\"$fichier\"|renameat2?\([0-9]+<$dossier>, \"[^\"]*\", [0-9]+<$dossier>, \"$(basename "$fichier")\""
    # Each rename or link onto the file must be followed by a flush of its folder.
    lignes=$(grep -n -E "$renommage|linkat\(.*\"$fichier\"" "$trace" | cut -d: -f1 || true)
    if [ -z "$lignes" ]; then
        echo "ÉCHEC : $fichier n'a pas été mis en place par un renommage ou un lien"
        echec=1
        continue
    fi
    for ligne in $lignes; do
        # grep reads to the end (no -q): under pipefail, a grep that quits at its first match
        # would let tail die of SIGPIPE on a long trace and fail the check for nothing.
        if ! tail -n +"$ligne" "$trace" | grep -E "f(data)?sync\([0-9]+<$dossier>\)" >/dev/null; then
            echo "ÉCHEC : le dossier $dossier n'est pas vidé sur disque après la ligne $ligne"
            echec=1
        fi
    done
    if ! grep -q -E "$renommage" "$trace"; then
        echo "ÉCHEC : $fichier n'a jamais été remplacé par un renommage"
        echec=1
    fi
    [ $echec -ne 0 ] || echo "ok : $fichier mis en place ($(echo $lignes | wc -w) fois), puis son dossier vidé"
done
[ $echec -eq 0 ] || { echo "--- trace ---"; cat "$trace"; }
exit $echec
