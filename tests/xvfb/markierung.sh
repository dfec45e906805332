#!/usr/bin/env bash
# Real window under Xvfb: a tile picked on layout 9 shows the red 2-pixel mark frame at its
# rectangle; the end hot spot with no points returns to the unchanged title screen; quit.
source "$(dirname "$0")/lib.bash"

leere_bestenliste
starte_spiel
warte_auf_datei titel "$ARBEIT/spiel/titelbild.bmp"

schritt auswahl titel $TITEL_START
schritt brett auswahl $AUSWAHL_LEVEL9
bild gleich "$ARBEIT/brett.ppm" $OX $OY "$ARBEIT/spiel/hg1.bmp" 0 0 0 470 12 10 >/dev/null ||
    fehler "the board background is not hg1.bmp"

# Column 0 is always free; its topmost tile in row 7 is the one a press on its face takes.
read -r ebene fx fy < <(bild oberster "$ARBEIT/spiel/level9.txt" 7 0)
schritt markiert brett $((fx + ZELLEN_BREITE / 2)) $((fy + ZELLEN_HOEHE / 2))
bild rahmen "$ARBEIT/brett.ppm" "$ARBEIT/markiert.ppm" $OX $OY "$fx" "$fy"
# Nothing else turned red: the frame is the only change.
bild gleich "$ARBEIT/brett.ppm" $OX $OY "$ARBEIT/markiert.ppm" $OX $OY 0 0 640 $((fy - 2)) >/dev/null ||
    fehler "the screen changed above the marked tile (layer $ebene)"

schritt titel2 markiert $SPIEL_ENDE  # with 0 points
cmp -s "$ARBEIT/titel.ppm" "$ARBEIT/titel2.ppm" || fehler "the title screen looks different after the game"
druecke $TITEL_ENDE  # quit
warte_ende
echo "ok"
