#!/usr/bin/env bash
# Real window under Xvfb: the title screen centred and unscaled on black, quit by its hot spot.
source "$(dirname "$0")/lib.bash"

starte_spiel
foto titel
for p in "10 10" "1000 700" "$((OX - 1)) $((OY + 100))" "$((OX + 640)) $((OY + 100))"; do
    set -- $p
    erwarte_gleich "black around the screen at $1,$2" "0,0,0" "$(pixel "$ARBEIT/titel.png" "$1" "$2")"
done
for p in "0 0" "320 100" "639 479" "$TITEL_ENDE" "500 300"; do
    set -- $p
    erwarte_gleich "title picture at $1,$2" "$(pixel "$ARBEIT/spiel/titelbild.bmp" "$1" "$2")" \
        "$(pixel "$ARBEIT/titel.png" $((OX + $1)) $((OY + $2)))"
done
klicke $TITEL_ENDE
warte_ende
grep -q "^---" "$ARBEIT/spiel/HISCORE.LST" || fehler "HISCORE.LST not written"
echo "ok"
