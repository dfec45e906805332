#!/usr/bin/env bash
# Real window on a 1920x1080 display: by option the screens stay unscaled; with the largest
# whole factor they are drawn twice as large, centred on black, each pixel a 2x2 block equal to the unscaled picture;
# a click on a tile's centre marks it, clicks on the black border do nothing, and the screen
# after the mark's small update equals a full redraw.
BILDSCHIRM=1920x1080
source "$(dirname "$0")/lib.bash"

klein() {  # klein <name>: the enlarged screen of <name>.ppm back at 640x480 in <name>.klein.ppm
    bild verkleinere "$ARBEIT/$1.ppm" $OX $OY $F "$ARBEIT/$1.klein.ppm"
}

leere_bestenliste

# Factor 1 chosen: today's picture, centred at (640,300).
OX=640 OY=300 F=1
starte_spiel --skalierung=1
warte_auf_datei eins "$ARBEIT/spiel/titelbild.bmp"
bild schwarz "$ARBEIT/eins.ppm" 0 0 1920 300
bild schwarz "$ARBEIT/eins.ppm" 0 300 640 480
kill -TERM "$SPID"
warte_ende

# The largest factor that fits: 2, the frame at (320,60) with size 1280x960.
OX=320 OY=60 F=2
starte_spiel --skalierung=ganz
for _ in $(seq 100); do
    schnappe titel
    klein titel 2>/dev/null && bild gleich "$ARBEIT/titel.klein.ppm" 0 0 "$ARBEIT/eins.ppm" 640 300 \
        0 0 640 480 >/dev/null && break
    sleep 0.2
done
klein titel
bild gleich "$ARBEIT/titel.klein.ppm" 0 0 "$ARBEIT/eins.ppm" 640 300 0 0 640 480 >/dev/null ||
    fehler "the enlarged title differs from the unscaled one"
bild schwarz "$ARBEIT/titel.ppm" 0 0 1920 60
bild schwarz "$ARBEIT/titel.ppm" 0 1020 1920 60
bild schwarz "$ARBEIT/titel.ppm" 0 60 320 960
bild schwarz "$ARBEIT/titel.ppm" 1600 60 320 960

schritt auswahl titel $TITEL_START
schritt brett auswahl $AUSWAHL_LEVEL9
klein brett
read -r ebene fx fy < <(bild oberster "$ARBEIT/spiel/level9.txt" 7 0)
# On the border beside, above and below the board: nothing happens.
for p in "$((OX - 1)) $((OY + (fy + 25) * F))" "$((OX + 640 * F)) $((OY + (fy + 25) * F))" \
    "$((OX + (fx + 20) * F)) $((OY - 1))" "$((OX + (fx + 20) * F)) $((OY + 480 * F))"; do
    set -- $p
    xdotool mousemove "$1" "$2" click 1
done
sleep 0.5
schnappe rand
cmp -s "$ARBEIT/rand.ppm" "$ARBEIT/brett.ppm" || fehler "a click on the black border changed the screen"

schritt markiert brett $((fx + 20)) $((fy + 25))
klein markiert
bild rahmen "$ARBEIT/brett.klein.ppm" "$ARBEIT/markiert.klein.ppm" 0 0 "$fx" "$fy"
bild gleich "$ARBEIT/brett.klein.ppm" 0 0 "$ARBEIT/markiert.klein.ppm" 0 0 0 0 640 $((fy - 2)) >/dev/null ||
    fehler "the screen changed above the marked tile (layer $ebene)"

# The mark went to the screen as a small update; a full redraw (the window unmapped and mapped
# again) must show exactly the same.
fenster=$(xdotool search --name Mahjong | head -n 1)
xdotool windowunmap --sync "$fenster"
xdotool windowmap --sync "$fenster"
sleep 0.5
schnappe neu
cmp -s "$ARBEIT/neu.ppm" "$ARBEIT/markiert.ppm" || fehler "the small update differs from a full redraw"

kill -TERM "$SPID"
warte_ende
echo "ok"
