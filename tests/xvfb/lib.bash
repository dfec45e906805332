# Shared by the real-window tests: a private Xvfb display, a temporary copy of the program and
# its data, screenshots and pixel reads. Sourced, not run.
set -euo pipefail

BIN=${1:?usage: $0 <build/bin>}
ARBEIT=$(mktemp -d)
XPID=""
SPID=""
aufraeumen() {
    [ -n "$SPID" ] && kill "$SPID" 2>/dev/null || true
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
    rm -rf "$ARBEIT"
}
trap aufraeumen EXIT

mkdir -p "$ARBEIT/spiel"
cp -r "$BIN"/. "$ARBEIT/spiel/"
# A display number of our own, so parallel runs never meet.
for n in $(seq 50 150); do
    if [ ! -e "/tmp/.X$n-lock" ]; then DISPLAY_NR=$n; break; fi
done
Xvfb ":$DISPLAY_NR" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
export DISPLAY=":$DISPLAY_NR"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# The 640x480 screens stand centred on the 1024x768 display.
OX=192
OY=144

starte_spiel() {
    (cd "$ARBEIT" && exec "$ARBEIT/spiel/mahjong") &
    SPID=$!
    for _ in $(seq 100); do xdotool search --name Mahjong >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 1
}

foto() {  # foto <name>: screenshot of the whole display
    import -window root "$ARBEIT/$1.png"
}

pixel() {  # pixel <picture> <x> <y>: "r,g,b"
    convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}

klicke() {  # klicke <x> <y> [button]: at screen-area coordinates
    xdotool mousemove $((OX + $1)) $((OY + $2)) click "${3:-1}"
    sleep 0.4
}

fehler() {
    echo "FEHLER: $*" >&2
    exit 1
}

erwarte_gleich() {  # erwarte_gleich <what> <expected> <got>
    [ "$2" = "$3" ] || fehler "$1: expected $2, got $3"
}

warte_ende() {  # waits up to 10 s for the game to end
    for _ in $(seq 100); do kill -0 "$SPID" 2>/dev/null || { wait "$SPID"; SPID=""; return 0; }; sleep 0.1; done
    fehler "the game did not end"
}
