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
erwarte_ende_ohne_anzeige display
echo "ok (status $SPIEL_STATUS)"
