#!/usr/bin/env bash
# Real window on a 3840x2160 display: the title drawn four times as large at (640,120), each
# pixel a 4x4 block of the title picture; quit by its hot spot.
BILDSCHIRM=3840x2160
source "$(dirname "$0")/lib.bash"

leere_bestenliste
OX=640 OY=120 F=4
starte_spiel
for _ in $(seq 100); do
    schnappe titel
    bild verkleinere "$ARBEIT/titel.ppm" $OX $OY $F "$ARBEIT/klein.ppm" 2>/dev/null &&
        bild gleich "$ARBEIT/klein.ppm" 0 0 "$ARBEIT/spiel/titelbild.bmp" 0 0 0 0 640 480 >/dev/null &&
        break
    sleep 0.3
done
bild verkleinere "$ARBEIT/titel.ppm" $OX $OY $F "$ARBEIT/klein.ppm"
bild gleich "$ARBEIT/klein.ppm" 0 0 "$ARBEIT/spiel/titelbild.bmp" 0 0 0 0 640 480 >/dev/null ||
    fehler "the enlarged title is not the title picture"
bild schwarz "$ARBEIT/titel.ppm" 0 0 3840 120
bild schwarz "$ARBEIT/titel.ppm" 0 120 640 1920
bild schwarz "$ARBEIT/titel.ppm" 3200 120 640 1920
druecke $TITEL_ENDE
warte_ende
echo "ok"
