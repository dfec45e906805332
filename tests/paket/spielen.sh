#!/usr/bin/env bash
# The Debian package as a player meets it: unpacked into a temporary root, started through its
# launcher under Xvfb by an unprivileged user whose HOME is a temporary directory. A game with
# a pair taken and a name entered puts the list into $XDG_DATA_HOME/mahjong/, a second start
# shows the entry, and nothing under the unpacked root changes. The window carries the desktop
# entry's class and an icon.
# Usage: spielen.sh <dir with the .deb>
PAKETE=${1:?usage: $0 <dir with the .deb>}
DEB=$(ls "$PAKETE"/*.deb)
WURZEL_QUELLE="$(cd "$(dirname "$0")/../.." && pwd)"
LEER=$(mktemp -d)
source "$WURZEL_QUELLE/tests/xvfb/lib.bash" "$LEER"
rmdir "$LEER"

# Everything the player's process must reach lies below ARBEIT.
chmod 755 "$ARBEIT"
WURZEL="$ARBEIT/wurzel"
dpkg-deb -x "$DEB" "$WURZEL"
# Whoever runs the test, the player may not write into the installed tree: root's files and
# directories are left to root; the caller's own are made read-only.
if [ "$(id -u)" -ne 0 ]; then
    chmod -R a-w "$WURZEL"
    trap 'chmod -R u+w "$WURZEL"; aufraeumen' EXIT
fi
D="$WURZEL/usr/lib/games/mahjong"
STARTER="$WURZEL/usr/games/mahjong"
[ -L "$STARTER" ] || fehler "the launcher $STARTER is not a symlink"
[ -x "$D/mahjong" ] || fehler "no program in $D"
[ -x "$D/mahjong-fehlerbox" ] || fehler "no error box program beside the game in $D"

HEIM="$ARBEIT/heim"
mkdir -p "$HEIM"
DATEN="$HEIM/daten"
SPIELER=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$HEIM"
    SPIELER=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

bestand() {  # every entry under the unpacked root with its kind, mode, owner, size and sum
    (cd "$WURZEL" && find . -printf '%p %y %m %U %s %l\n' | sort &&
        find . -type f -exec md5sum {} + | sort)
}
bestand >"$ARBEIT/vorher.txt"

starte_paket() {
    (cd "$HEIM" && exec env HOME="$HEIM" XDG_DATA_HOME="$DATEN" XDG_CONFIG_HOME="$HEIM/.config" \
        "${SPIELER[@]}" "$STARTER" --skalierung="$SKALIERUNG") &
    SPID=$!
    for _ in $(seq 100); do xdotool search --name Mahjong >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 1
}

# The command line through the launcher, as the player's user.
env HOME="$HEIM" "${SPIELER[@]}" "$STARTER" --version | grep -q '^mahjong ' ||
    fehler "the launcher's --version failed"

starte_paket
warte_auf_datei titel "$D/titelbild.bmp"
# The first start laid down the empty list in the player's data directory, nowhere else.
LISTE="$DATEN/mahjong/HISCORE.LST"
[ -f "$LISTE" ] || fehler "no $LISTE after the first start"
erwarte_gleich "fresh list" "$(printf -- '---\r\n0\r\n00.00.00\r\n%.0s' $(seq 10))" "$(cat "$LISTE")"
[ "$(stat -c %u "$LISTE")" = "$(stat -c %u "$HEIM")" ] || fehler "the list is not the player's"

# The window as the desktop sees it: the entry's class and an icon.
fenster=$(xdotool search --name Mahjong | head -n 1)
klasse=$(sed -n 's/^StartupWMClass=//p' "$WURZEL/usr/share/applications/mahjong.desktop")
wmclass=$(xprop -id "$fenster" WM_CLASS)
erwarte_gleich "WM_CLASS" "WM_CLASS(STRING) = \"$klasse\", \"$klasse\"" "$wmclass"
symbol=$(xprop -id "$fenster" _NET_WM_ICON)
grep -q 'Icon (64 x 64)' <<<"$symbol" || fehler "the window has no 64x64 icon"

# A layout, a pair taken (deal afresh until a matching pair can be read off the board).
schritt auswahl titel $TITEL_START
schritt brett auswahl $AUSWAHL_LEVEL1
lies_brett_mit_paar
nimm_paar
sleep 2
schnappe genommen
pruefe_fehlerfenster

# End with points, a name on the on-screen keyboard, OK, the list, the title.
schritt eingabe genommen $SPIEL_ENDE
for taste in "236 223" "132 223" "108 290" "236 223"; do
    set -- $taste
    druecke "$1" "$2"
    sleep 0.1
done
schritt name eingabe $TASTE_UE
schritt liste name $HSEINGABE_OK
schritt titel2 liste $HS_SCHLIESSEN
# The quit hot spot ends the program.
druecke $TITEL_ENDE
warte_ende
erwarte_gleich "name on rank 1" "TEST$(printf '\xdc')" "$(sed -n 1p "$LISTE" | tr -d '\r')"
punkte=$(sed -n 2p "$LISTE" | tr -d '\r')
((punkte >= 100)) || fehler "score on rank 1: $punkte"
erwarte_gleich "lines in HISCORE.LST" 30 "$(wc -l <"$LISTE")"

# A second start shows the entry on its high-score screen.
starte_paket
warte_auf_datei titel3 "$D/titelbild.bmp"
schritt liste2 titel3 $TITEL_BESTENLISTE
bild gleich "$ARBEIT/liste.ppm" $OX $OY "$ARBEIT/liste2.ppm" $OX $OY 0 0 640 480 >/dev/null ||
    fehler "the second start's high-score screen differs from the first"
schritt titel4 liste2 $HS_SCHLIESSEN
druecke $TITEL_ENDE
warte_ende

bestand >"$ARBEIT/nachher.txt"
diff "$ARBEIT/vorher.txt" "$ARBEIT/nachher.txt" >&2 || fehler "the unpacked root changed"
echo "ok"
