#!/usr/bin/env bash
# Real window, fitted by default: on a 1366x768 display the title fills the height, 1024x768 at
# (171,0), on a 1920x1080 display 1440x1080 at (240,0); each equals the title picture scaled
# by area, black around it. Asked for whole factors, 1920x1080 shows exact 2x blocks.
BILDSCHIRM=1366x768
SKALIERUNG=passend
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/passend.bash"

leere_bestenliste
for schirm in 1366x768 1920x1080; do
    [ "$schirm" = "$BILDSCHIRM" ] || neuer_schirm "$schirm"
    setze_platz "${schirm%x*}" "${schirm#*x}"
    starte_spiel
    warte_still "titel$schirm"
    ist_titel "titel$schirm"
    rand_schwarz "titel$schirm" 0 0 "${schirm%x*}" "${schirm#*x}"
done
erwarte_gleich "the frame on 1366x768" "171 0 1024 768" "$(bild platz 1366 768)"
erwarte_gleich "the frame on 1920x1080" "240 0 1440 1080" "$(bild platz 1920 1080)"

# Whole factors asked for: the largest that fits, 2, each frame pixel an exact 2x2 block.
kill -TERM "$SPID"
warte_ende
SKALIERUNG=ganz
starte_spiel
for _ in $(seq 100); do
    kill -0 "$SPID" 2>/dev/null || fehler "the game ended before it showed a frame"
    schnappe ganz
    bild verkleinere "$ARBEIT/ganz.ppm" 320 60 2 "$ARBEIT/ganz.klein.ppm" 2>/dev/null && break
    sleep 0.2
done
bild verkleinere "$ARBEIT/ganz.ppm" 320 60 2 "$ARBEIT/ganz.klein.ppm"
bild gleich "$ARBEIT/ganz.klein.ppm" 0 0 "$ARBEIT/spiel/titelbild.bmp" 0 0 0 0 640 480 >/dev/null ||
    fehler "the title at factor 2 is not the title picture in 2x2 blocks"
ZX=320 ZY=60 ZB=1280 ZH=960
rand_schwarz ganz 0 0 1920 1080
tippe_an "$(mitte_x ${TITEL_ENDE% *})" "$(mitte_y ${TITEL_ENDE#* })"
warte_ende
echo "ok"
