#!/usr/bin/env bash
# Native Wayland: weston with its X11 backend on the private Xvfb display, the game with
# SDL_VIDEODRIVER=wayland (no window surface there: it presents through a renderer). The title
# shows centred on black; a click on "Spielen", passed by weston from the X display to the
# game, opens the layout chooser. Then weston ends: the game says so and fails.
source "$(dirname "$0")/lib.bash"

D="$ARBEIT/spiel"
leere_bestenliste
export XDG_RUNTIME_DIR="$ARBEIT/laufzeit"
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --socket=wayland-spiel --width=1024 --height=768 --idle-time=0 \
    >"$ARBEIT/weston.log" 2>&1 &
WPID=$!
schluss() {  # weston first, while its X display still stands; it hangs without it
    local _
    kill "$WPID" 2>/dev/null || true
    for _ in $(seq 20); do kill -0 "$WPID" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$WPID" 2>/dev/null || true
    aufraeumen
}
trap schluss EXIT
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-spiel" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/wayland-spiel" ] || fehler "weston did not start: $(tail -3 "$ARBEIT/weston.log")"
sleep 1

(cd "$ARBEIT" && SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=wayland-spiel exec "$D/mahjong" --skalierung="$SKALIERUNG" 2>"$ARBEIT/fehler") &
SPID=$!
sleep 1
xdotool mousemove 10 10 sleep 0.2 mousemove 5 5  # weston's pointer away from the frame
warte_auf_datei titel "$D/titelbild.bmp"
bild schwarz "$ARBEIT/titel.ppm" 40 40 984 $((OY - 40))
bild schwarz "$ARBEIT/titel.ppm" 0 $((OY + 480)) 1024 $OY
schritt auswahl titel $TITEL_START
bild schwarz "$ARBEIT/auswahl.ppm" $OX $OY 640 8
kill -0 "$SPID" || fehler "the game ended"

# The compositor going away: a clear message and a non-zero status, not a quiet close.
kill "$WPID"
erwarte_ende_ohne_anzeige compositor
echo "ok"
