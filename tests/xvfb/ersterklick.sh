#!/usr/bin/env bash
# Real window: a click on "Spielen" given the moment the window is on screen counts; the
# window starts full screen and does not switch after its first frame, losing clicks.
source "$(dirname "$0")/lib.bash"

D="$ARBEIT/spiel"
leere_bestenliste
for runde in 1 2 3; do
    (cd "$ARBEIT" && exec "$D/mahjong" --skalierung="$SKALIERUNG") &
    SPID=$!
    for _ in $(seq 400); do
        xdotool search --onlyvisible --name '^Mahjong$' >/dev/null 2>&1 && break
        sleep 0.01
    done
    druecke $TITEL_START
    # The chooser's top rows are black, the title's are not; a slow start may take a while.
    for _ in $(seq 50); do
        schnappe nachher$runde
        bild schwarz "$ARBEIT/nachher$runde.ppm" $OX $OY 640 8 2>/dev/null && break
        sleep 0.2
    done
    bild schwarz "$ARBEIT/nachher$runde.ppm" $OX $OY 640 8 2>/dev/null ||
        fehler "round $runde: the click given as the window appeared was lost"
    kill -TERM "$SPID"
    warte_ende
done
echo "ok"
