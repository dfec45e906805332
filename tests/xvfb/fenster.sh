#!/usr/bin/env bash
# Real window under openbox on a 1920x1080 display: --fenster gives a decorated window titled
# Mahjong of the enlarged frame's size; Alt+Enter switches to the full screen and back while a
# tile is marked, and the mark stays on its tile.
BILDSCHIRM=1920x1080
source "$(dirname "$0")/lib.bash"

klein() {  # klein <name>: the enlarged screen of <name>.ppm back at 640x480 in <name>.klein.ppm
    bild verkleinere "$ARBEIT/$1.ppm" $OX $OY $F "$ARBEIT/$1.klein.ppm"
}

wo() {  # sets OX and OY to the game window's place on the display
    local info
    info=$(xwininfo -id "$fenster")
    OX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    OY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
}

groesse() {  # the game window's size, "BxH"
    local info
    info=$(xwininfo -id "$fenster")
    echo "$(awk '/Width:/ {print $2}' <<<"$info")x$(awk '/Height:/ {print $2}' <<<"$info")"
}

leere_bestenliste
starte_fenstermanager
F=2
starte_spiel --fenster
fenster=$(xdotool search --name '^Mahjong$' | head -n 1)
erwarte_gleich "title" "Mahjong" "$(xdotool getwindowname "$fenster")"
erwarte_gleich "window size" "1280x960" "$(groesse)"
rand=$(xprop -id "$fenster" _NET_FRAME_EXTENTS | sed 's/.*= //')
[ -n "$rand" ] && [ "$rand" != "0, 0, 0, 0" ] || fehler "the window has no frame: $rand"
wo
for _ in $(seq 50); do schnappe titel; klein titel 2>/dev/null && break; sleep 0.2; done
bild gleich "$ARBEIT/titel.klein.ppm" 0 0 "$ARBEIT/spiel/titelbild.bmp" 0 0 0 0 640 480 >/dev/null ||
    fehler "the window does not show the title"

schritt auswahl titel $TITEL_START
schritt brett auswahl $AUSWAHL_LEVEL9
read -r _ fx fy < <(bild oberster "$ARBEIT/spiel/level9.txt" 7 0)
schritt markiert brett $((fx + 20)) $((fy + 25))
klein markiert

xdotool key --window "$fenster" alt+Return
sleep 1
OX=320 OY=60
schnappe voll
klein voll
cmp -s "$ARBEIT/voll.klein.ppm" "$ARBEIT/markiert.klein.ppm" ||
    fehler "full screen after Alt+Enter does not show the marked board"
bild schwarz "$ARBEIT/voll.ppm" 0 0 1920 60
erwarte_gleich "full-screen size" "1920x1080" "$(groesse)"

xdotool key --window "$fenster" alt+Return
sleep 1
erwarte_gleich "window size after Alt+Enter twice" "1280x960" "$(groesse)"
wo
schnappe zurueck
klein zurueck
cmp -s "$ARBEIT/zurueck.klein.ppm" "$ARBEIT/markiert.klein.ppm" ||
    fehler "the window after Alt+Enter twice does not show the marked board"
kill -TERM "$SPID"
warte_ende
echo "ok"
