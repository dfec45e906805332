#!/usr/bin/env bash
# appstreamcli validate --pedantic on the AppStream metainfo, online and offline: fails on any
# report but the two the README explains (the id that is no reverse domain name, and the
# AppStream 1.0 <developer> tag this validator does not know yet), and when the file lacks
# what a software centre shows about licence, developer, age rating and release. With a web address the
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

# The reports the README's checker table explains; any other, of any severity, fails.
ERLAUBT='^W: [^ ]+ cid-desktopapp-is-not-rdns |^I: [^ ]+ unknown-tag developer$'
pruefe() {
    local ausgabe andere
    ausgabe=$(appstreamcli validate --pedantic "$@" "$datei" 2>&1) || true
    echo "$ausgabe"
    grep -q 'Validation' <<<"$ausgabe" || fehler "appstreamcli validate $* did not validate"
    andere=$(grep -E '^[EWIP]: ' <<<"$ausgabe" | grep -Ev "$ERLAUBT" || true)
    [[ -z $andere ]] || fehler "appstreamcli validate --pedantic $* reports: $andere"
}
pruefe --no-net

# What software centres show, which the validator does not ask for.
/usr/bin/python3 - "$datei" <<'PY' || fehler "the metainfo lacks what a software centre shows"
import sys
import xml.etree.ElementTree as ET
k = ET.parse(sys.argv[1]).getroot()
soll = {
    "project_license": "GPL-3.0-or-later",
    "metadata_license": "FSFAP",
    "developer/name": "The Mahjong developers",
    "developer_name": "The Mahjong developers",
    "launchable[@type='desktop-id']": "mahjong.desktop",
    "provides/binary": "mahjong",
}
fehlt = [f"{pfad} = {wert!r} (found {k.findtext(pfad)!r})"
         for pfad, wert in soll.items() if (k.findtext(pfad) or "").strip() != wert]
if not k.findall("developer[@id]"):
    fehlt.append("developer without an id")
if k.find("content_rating[@type='oars-1.1']") is None:
    fehlt.append("no content_rating of type oars-1.1")
if not [r for r in k.findall("releases/release") if r.get("version") and r.get("date")]:
    fehlt.append("no release with version and date")
for f in fehlt:
    print("missing:", f, file=sys.stderr)
sys.exit(1 if fehlt else 0)
PY

grep -q '@[A-Z_]*@' "$datei" && fehler "a placeholder was left unfilled"
grep -q 'localhost' "$datei" && fehler "the metainfo names a placeholder address"
bilder=$(grep -c '<image>' "$datei" || true)
if [[ -z $adresse ]]; then
    [[ $bilder -eq 0 ]] && ! grep -q '<screenshots>' "$datei" ||
        fehler "without a web address the metainfo names screenshots"
    grep -q 'https\?://' "$datei" && fehler "without a web address the metainfo names an address"
    # Nothing left to fetch: the online check passes where there is no network too.
    pruefe
else
    [[ $bilder -eq 3 ]] || fehler "expected 3 screenshots, found $bilder"
    fremd=$(grep '<image>' "$datei" | grep -vc "<image>$adresse/docs/screenshots/" || true)
    [[ $fremd -eq 0 ]] || fehler "$fremd screenshots not below $adresse"
fi
echo "metainfo: gut (${adresse:-no web address})"
