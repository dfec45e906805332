#!/usr/bin/env bash
# A shared list that changes under the player: a world-writable sticky directory holds another
# player's list (644) with a name of a megabyte, which they change before each of our player's
# starts. Twelve starts, each ending with the quit (the first with an entry): the player's own
# list takes in the other's short entry, none of the long ones, stays small and readable, and
# holds the player's entry at the end; no start shows an error and nothing is kept aside.
# Needs root to become the two players; skips otherwise.
# Usage: wachsend.sh <build/bin> <testspieler>
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: needs root to run the players as other users"
    exit 77
fi
source "$(dirname "$0")/lib.bash"

ERSTER=(setpriv --reuid 61001 --regid 61001 --clear-groups)
ANDERER=(setpriv --reuid 61002 --regid 61002 --clear-groups)

daten geteilt
d="$ARBEIT/geteilt"
chmod 1777 "$d"
mkdir -p "$ARBEIT/xdg"
chown 61001:61001 "$ARBEIT/xdg"
chmod 700 "$ARBEIT/xdg"
EIGENE="$ARBEIT/xdg/mahjong/HISCORE.LST"

# The other player's list, written by them: a name of 1,000,000 letters (a different letter at
# every start), then a short entry of theirs, then placeholders.
schreibe_geteilte() {
    "${ANDERER[@]}" bash -c '
        name=$(head -c 1000000 /dev/zero | tr "\0" "$2")
        {
            printf "%s\r\n900\r\n01.01.26\r\nANDERER\r\n700\r\n02.01.26\r\n" "$name"
            for _ in 1 2 3 4 5 6 7 8; do printf -- "---\r\n0\r\n00.00.00\r\n"; done
        } >"$1.neu"
        chmod 644 "$1.neu"
        mv "$1.neu" "$1"' _ "$d/HISCORE.LST" "$1"
}

for start in $(seq 1 12); do
    buchstabe=$(printf "\\x$(printf %x $((64 + start)))")
    schreibe_geteilte "$buchstabe"
    starte eins "$d" "${ERSTER[@]}" env XDG_DATA_HOME="$ARBEIT/xdg" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    ohne_fehler eins
    if [ "$start" -eq 1 ]; then
        sende eins "spiel 1"
        sende eins "punkte 500"
        sende eins "ende"
        sende eins "name ICH"
        sende eins "ok"
        # The shared list's short entry is in the player's list: the box says where it went.
        case "$ANTWORT" in *"fehler Die gemeinsame Bestenliste"*) ;; *) scheitere "start 1: $ANTWORT" ;; esac
        sende eins "schliesse"
    fi
    beende eins
    groesse=$(stat -c %s "$EIGENE")
    [ "$groesse" -lt 65536 ] || scheitere "start $start: the own list has $groesse bytes"
    echo "start $start: the own list has $groesse bytes"
done
eintraege=$(paste -d: - - - <"$EIGENE" | tr -d '\r' | grep -v '^---:0:' | cut -d: -f1,2 | tr '\n' ' ')
[ "$eintraege" = "ANDERER:700 ICH:500 " ] || scheitere "own list: $eintraege"
rest=$(ls -A "$ARBEIT/xdg/mahjong")
[ "$rest" = "HISCORE.LST" ] || scheitere "beside the own list: $rest"
echo "the player's entry and the other's short one in a list of $groesse bytes after 12 starts"
echo "OK"
