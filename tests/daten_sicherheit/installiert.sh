#!/usr/bin/env bash
# The game installed into a prefix as `cmake --install` lays it out, played by an unprivileged
# player (the headless player on the installed program directory): the install lays down no
# list; the player's list lives in their data directory, and their first entry shows no box,
# neither without a list beside the program nor with the empty one earlier installs laid down
# there; a list beside it holding an entry is taken in, and then the entry says where it went.
# Nothing under the prefix changes. Root's run of the package is tests/paket/root.sh.
# Needs root to install for another user; skips otherwise.
# Usage: installiert.sh <build/bin> <testspieler>
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: needs root to run the player as another user"
    exit 77
fi
source "$(dirname "$0")/lib.bash"

[ -x "$BIN/mahjong" ] || scheitere "the game is not built: $BIN/mahjong"
P="$ARBEIT/praefix"
cmake --install "$BIN/.." --prefix "$P" >"$ARBEIT/install.log" 2>&1 ||
    scheitere "cmake --install failed: $(cat "$ARBEIT/install.log")"
chmod -R a+rX "$P"
PROGRAMM="$P/lib/games/mahjong"
[ -z "$(find "$P" -iname hiscore.lst)" ] || scheitere "the install laid down $(find "$P" -iname hiscore.lst)"
LEER=$(printf -- '---\r\n0\r\n00.00.00\r\n%.0s' $(seq 10))

bestand() {  # every entry under the prefix with its kind, mode, owner, size and sum
    (cd "$P" && find . -printf '%p %y %m %U %s %l\n' | sort && find . -type f -exec md5sum {} + | sort)
}

# fall NAME: a player with a fresh data directory makes one entry; the answer to OK stays in
# ANTWORT, the player's list in LISTE.
fall() {
    local heim="$ARBEIT/heim-$1"
    mkdir -p "$heim"
    chown 65534:65534 "$heim"
    bestand >"$ARBEIT/vorher.txt"
    starte "$1" "$PROGRAMM" setpriv --reuid 65534 --regid 65534 --clear-groups \
        env -u XDG_DATA_HOME HOME="$heim" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    ohne_fehler "$1"
    sende "$1" "spiel 1"
    sende "$1" "punkte 500"
    sende "$1" "ende"
    sende "$1" "name SPIELER"
    sende "$1" "ok"
    local antwort=$ANTWORT
    sende "$1" "schliesse"
    beende "$1"
    ANTWORT=$antwort
    LISTE="$heim/.local/share/mahjong/HISCORE.LST"
    tr -d '\r' <"$LISTE" | grep -qx SPIELER || scheitere "$1: the player's list: $(head -c 200 "$LISTE")"
    bestand >"$ARBEIT/nachher.txt"
    diff "$ARBEIT/vorher.txt" "$ARBEIT/nachher.txt" >&2 || scheitere "$1: the prefix changed"
}

fall ohne
ohne_fehler ohne
echo "no list beside the installed program: the entry in the player's list, no box"

# What an earlier install laid down: the empty list, the installer's, 644.
printf '%s' "$LEER" >"$PROGRAMM/HISCORE.LST"
chmod 644 "$PROGRAMM/HISCORE.LST"
fall leer
ohne_fehler leer
echo "an empty list beside it: no box"

printf 'GAST\r\n900\r\n01.01.26\r\n%s' "$(printf -- '---\r\n0\r\n00.00.00\r\n%.0s' $(seq 9))" >"$PROGRAMM/HISCORE.LST"
fall gast
case "$ANTWORT" in
    *"fehler Die gemeinsame Bestenliste $PROGRAMM/HISCORE.LST darf nicht geschrieben werden."*) ;;
    *) scheitere "a list with an entry beside it: $ANTWORT" ;;
esac
[ "$(punkte "$LISTE" | head -n 2 | tr '\n' ' ')" = "900 500 " ] || scheitere "not taken in: $(punkte "$LISTE" | tr '\n' ' ')"
echo "a list with an entry beside it: taken in, and the box says where the entry went"
echo "OK"
