#!/usr/bin/env bash
# The checkers on the files as the package installs them, unpacked with dpkg-deb -x: the
# copyright file is the source tree's (which copyright.py reads), the metainfo validates as
# metainfo.sh asks, online and offline, and the desktop entry passes desktop-file-validate.
# Usage: installiert.sh <dir with the .deb> <web address or "">
set -euo pipefail
deb=$(ls "${1:?usage: $0 <dir with the .deb> <web address>}"/*.deb)
adresse=${2-}
quelle="$(cd "$(dirname "$0")/../.." && pwd)"
fehler() { echo "FEHLER: $*" >&2; exit 1; }
wurzel=$(mktemp -d)
trap 'rm -rf "$wurzel"' EXIT
dpkg-deb -x "$deb" "$wurzel"

kopie="$wurzel/usr/share/doc/mahjong/copyright"
[[ -f $kopie ]] || fehler "the package has no $kopie"
cmp -s "$kopie" "$quelle/packaging/copyright" ||
    fehler "the installed copyright file is not packaging/copyright"
# Debian points to its own copy of the GPL; a second one in the package is lintian's complaint.
if find "$wurzel" -iname 'COPYING*' -o -iname 'LICENSE*' | grep -q .; then
    fehler "the package carries a licence file of its own"
fi
bash "$quelle/tests/paket/metainfo.sh" "$wurzel/usr/share/metainfo/mahjong.metainfo.xml" "$adresse"
desktop-file-validate "$wurzel/usr/share/applications/mahjong.desktop" ||
    fehler "desktop-file-validate reports on the installed desktop entry"
echo "installiert: gut"
