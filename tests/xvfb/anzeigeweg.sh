#!/usr/bin/env bash
# The X server going away under the running game: the game ends within seconds with a clear
# German message and a non-zero status, never hanging or spinning.
source "$(dirname "$0")/lib.bash"

leere_bestenliste
(cd "$ARBEIT" && exec "$ARBEIT/spiel/mahjong" --skalierung="$SKALIERUNG" 2>"$ARBEIT/fehler") &
SPID=$!
warte_auf_datei titel "$ARBEIT/spiel/titelbild.bmp"
kill "$XPID"
XPID=""
rc=0
for _ in $(seq 50); do kill -0 "$SPID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$SPID" 2>/dev/null && fehler "the game still runs 5 s after its display went away"
wait "$SPID" || rc=$?
SPID=""
[ "$rc" != 0 ] || fehler "exit status 0 after losing the display"
grep -q "Die Verbindung zur Anzeige ist abgebrochen" "$ARBEIT/fehler" ||
    fehler "no clear message: $(cat "$ARBEIT/fehler")"
echo "ok (status $rc)"
