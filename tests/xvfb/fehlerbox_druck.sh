#!/usr/bin/env bash
# Real window without a window manager: an error raised by a press on the board (the animation
# strips are missing, a matching pair is pressed) shows its box, every time, 20 runs in a row.
# The box is a program of its own on a display connection of its own, so the game's held
# button and its input cannot take it away.
source "$(dirname "$0")/lib.bash"

D="$ARBEIT/spiel"
leere_bestenliste
rm "$D"/anim1.bmp "$D"/anim2.bmp "$D"/anim3.bmp

LAEUFE=20
gezeigt=0
for lauf in $(seq $LAEUFE); do
    starte_spiel
    warte_auf_datei titel "$D/titelbild.bmp"
    schritt auswahl titel $TITEL_START
    schritt brett auswahl $AUSWAHL_LEVEL1
    lies_brett_mit_paar
    nimm_paar
    if (warte_auf_fehlerbox) 2>/dev/null; then
        gezeigt=$((gezeigt + 1))
    else
        echo "run $lauf: no error box" >&2
    fi
    kill -TERM "$SPID"
    warte_ende
    sleep 0.3
    [ "$(fenster_namens_mahjong)" = 0 ] || fehler "run $lauf: a window named Mahjong is left"
done
echo "error box on a press: $gezeigt of $LAEUFE runs"
erwarte_gleich "runs that showed the error box" $LAEUFE $gezeigt
