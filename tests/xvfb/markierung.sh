#!/usr/bin/env bash
# Real window under Xvfb: a tile picked on layout 9 shows the red 2-pixel mark frame at its
# rectangle; the end hot spot with no points returns to the unchanged title screen; quit.
source "$(dirname "$0")/lib.bash"

leere_bestenliste
starte_spiel
warte_auf_datei titel "$ARBEIT/spiel/titelbild.bmp"

schritt auswahl titel 384 430                 # start hot spot (384,400 249x65)
schritt brett auswahl $((428 + 100)) $((333 + 67))  # thumbnail 9 (428,333 200x135)
bild gleich "$ARBEIT/brett.ppm" $OX $OY "$ARBEIT/spiel/hg1.bmp" 0 0 0 470 12 10 >/dev/null ||
    fehler "the board background is not hg1.bmp"

# Column 0 is always free; its topmost tile in row 7 is the one a press on its face takes.
read -r ebene fx fy < <(bild oberster "$ARBEIT/spiel/level9.txt" 7 0)
schritt markiert brett $((fx + 20)) $((fy + 25))
bild rahmen "$ARBEIT/brett.ppm" "$ARBEIT/markiert.ppm" $OX $OY "$fx" "$fy"
# Nothing else turned red: the frame is the only change.
bild gleich "$ARBEIT/brett.ppm" $OX $OY "$ARBEIT/markiert.ppm" $OX $OY 0 0 640 $((fy - 2)) >/dev/null ||
    fehler "the screen changed above the marked tile (layer $ebene)"

schritt titel2 markiert $((520 + 50)) $((6 + 20))  # end hot spot with 0 points
cmp -s "$ARBEIT/titel.ppm" "$ARBEIT/titel2.ppm" || fehler "the title screen looks different after the game"
druecke 100 430  # quit
warte_ende
echo "ok"
