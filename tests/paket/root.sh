#!/usr/bin/env bash
# The package as root meets it: installed by dpkg into a root directory of its own (its own
# package database, nothing of the machine's touched), started by root through its launcher
# under Xvfb. No error box at the start, the quit saves root's list into root's data directory,
# nothing under the installed tree changes, and purging the package leaves none of its
# directories behind.
# Usage: root.sh <dir with the .deb>
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: needs root"
    exit 77
fi
PAKETE=${1:?usage: $0 <dir with the .deb>}
DEB=$(ls "$PAKETE"/*.deb)
WURZEL_QUELLE="$(cd "$(dirname "$0")/../.." && pwd)"
LEER=$(mktemp -d)
source "$WURZEL_QUELLE/tests/xvfb/lib.bash" "$LEER"
rmdir "$LEER"

W="$ARBEIT/wurzel"
mkdir -p "$W/var/lib/dpkg/updates" "$W/var/lib/dpkg/info"
: >"$W/var/lib/dpkg/status"
# The libraries the package depends on are the machine's, not in this root's database.
dpkg --root="$W" --force-depends --force-script-chrootless -i "$DEB" >"$ARBEIT/dpkg.log" 2>&1 ||
    fehler "dpkg -i failed: $(cat "$ARBEIT/dpkg.log")"
D="$W/usr/lib/games/mahjong"
[ -x "$D/mahjong" ] || fehler "no program in $D"

bestand() {  # every entry under usr/ with its kind, mode, owner, size and sum
    (cd "$W/usr" && find . -printf '%p %y %m %U %s %l\n' | sort &&
        find . -type f -exec md5sum {} + | sort)
}
bestand >"$ARBEIT/vorher.txt"

HEIM="$ARBEIT/heim"
mkdir -p "$HEIM"
(cd "$HEIM" && exec env -u XDG_DATA_HOME HOME="$HEIM" "$W/usr/games/mahjong" --skalierung="$SKALIERUNG") &
SPID=$!
for _ in $(seq 100); do xdotool search --name Mahjong >/dev/null 2>&1 && break; sleep 0.1; done
warte_auf_datei titel "$D/titelbild.bmp"
# A box at the start comes with the title; give it a moment more.
sleep 1
pruefe_fehlerfenster
druecke $TITEL_ENDE
warte_ende
LISTE="$HEIM/.local/share/mahjong/HISCORE.LST"
erwarte_gleich "root's list" "$(printf -- '---\r\n0\r\n00.00.00\r\n%.0s' $(seq 10))" "$(cat "$LISTE")"
bestand >"$ARBEIT/nachher.txt"
diff "$ARBEIT/vorher.txt" "$ARBEIT/nachher.txt" >&2 || fehler "the installed tree changed"

dpkg --root="$W" --force-script-chrootless --purge mahjong >"$ARBEIT/dpkg.log" 2>&1 ||
    fehler "dpkg --purge failed: $(cat "$ARBEIT/dpkg.log")"
for verzeichnis in usr/lib/games/mahjong usr/share/games/mahjong usr/share/doc/mahjong; do
    [ ! -e "$W/$verzeichnis" ] || fehler "after the purge: $(ls -A "$W/$verzeichnis")"
done
echo "root: no box, root's list in its data directory, the tree unchanged, the purge clean"
echo "ok"
