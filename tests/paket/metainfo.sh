#!/usr/bin/env bash
# appstreamcli validate on the AppStream metainfo: fails on an error; warnings and hints are
# printed (the README explains the one warning that remains). With a web address the
# screenshots must be served from it; without one the file names no screenshot and no
# address at all, and validates online as offline. Given a template and a version, the file is
# made from them first (the case the build's own configuration does not make).
# Usage: metainfo.sh <file.metainfo.xml> <web address or ""> [<template> <version>]
set -euo pipefail
datei=${1:?usage: $0 <metainfo file> <web address> [<template> <version>]}
adresse=${2-}
if [[ $# -ge 4 ]]; then
    mkdir -p "$(dirname "$datei")"
    rm -f "$datei"
    cmake -DVORLAGE="$3" -DZIEL="$datei" -DVERSION="$4" -DWEBADRESSE="$adresse" \
        -P "$(dirname "$3")/Metainfo.cmake"
fi
fehler() { echo "FEHLER: $*" >&2; exit 1; }

pruefe() {
    local ausgabe
    ausgabe=$(appstreamcli validate "$@" "$datei" 2>&1) || true
    echo "$ausgabe"
    grep -q 'Validation' <<<"$ausgabe" || fehler "appstreamcli $* did not validate"
    if grep -q '^E: ' <<<"$ausgabe"; then
        fehler "the metainfo has errors (appstreamcli validate $*)"
    fi
}
pruefe --no-net --pedantic

grep -q '@[A-Z_]*@' "$datei" && fehler "a placeholder was left unfilled"
grep -q 'localhost' "$datei" && fehler "the metainfo names a placeholder address"
bilder=$(grep -c '<image>' "$datei" || true)
if [[ -z $adresse ]]; then
    [[ $bilder -eq 0 ]] && ! grep -q '<screenshots>' "$datei" ||
        fehler "without a web address the metainfo names screenshots"
    grep -q 'https\?://' "$datei" && fehler "without a web address the metainfo names an address"
    # Nothing left to fetch: the online check passes where there is no network too.
    pruefe --pedantic
else
    [[ $bilder -eq 3 ]] || fehler "expected 3 screenshots, found $bilder"
    fremd=$(grep '<image>' "$datei" | grep -vc "<image>$adresse/docs/screenshots/" || true)
    [[ $fremd -eq 0 ]] || fehler "$fremd screenshots not below $adresse"
fi
echo "metainfo: gut (${adresse:-no web address})"
