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
# A display number of our own, chosen by the server itself, so parallel runs never meet; it
# writes the number once it accepts clients. It never resets: a script that starts the game
# again right after it ended would otherwise meet the server mid-reset.
# XVFB_ZUSATZ: further options of the server, e.g. "-extension MIT-SHM" for one that shares
# no memory with its clients, as a display over the network. XVFB_VORSATZ, SPIEL_VORSATZ: a
# command the server, the game is run by, e.g. "unshare --ipc" for an IPC namespace of its own
# (it executes the program in its place, so the process ids stay the program's).
# shellcheck disable=SC2086
${XVFB_VORSATZ:-} Xvfb -displayfd 3 -screen 0 "${BILDSCHIRM:-1024x768}x24" -nolisten tcp -noreset ${XVFB_ZUSATZ:-} 3>"$ARBEIT/display" >/dev/null 2>&1 &
XPID=$!
for _ in $(seq 200); do [ -s "$ARBEIT/display" ] && break; sleep 0.05; done
DISPLAY_NR=$(head -n 1 "$ARBEIT/display")
[ -n "$DISPLAY_NR" ] || { echo "FEHLER: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$DISPLAY_NR"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# What the game remembers of its window stays with the run: every start of a script begins
# where the script's previous start left, never where the tester's own game was left.
export XDG_CONFIG_HOME="$ARBEIT/konfig"
EINSTELLUNG="$XDG_CONFIG_HOME/mahjong/fenster.conf"

# Hot spots, keys and the board grid from the screen definitions the program is built from:
# TITEL_START="x y" is the middle of the start hot spot, TITEL_START_RECHTECK its rectangle.
# A test whose program lies outside the build tree names the tool in MAHJONG_FORMULARE.
FORMULARE=${MAHJONG_FORMULARE:-$(cd "$BIN/../tools" && pwd)/formulare}
[ -x "$FORMULARE" ] || { echo "FEHLER: $FORMULARE is missing; build the project first" >&2; exit 1; }
set -a
eval "$("$FORMULARE")"
set +a

# The 640x480 screens stand centred on the 1024x768 display; a script on another display
# sets its own place and factor F (each screen pixel an F x F block) after sourcing this.
OX=192
OY=144
F=1
# The scripts read exact blocks: whole factors unless a script asks for another scaling (the
# fitted default has scripts of its own).
SKALIERUNG=${SKALIERUNG:-ganz}

starte_spiel() {  # starte_spiel [options of the game]
    # shellcheck disable=SC2086
    (cd "$ARBEIT" && exec ${SPIEL_VORSATZ:-} "$ARBEIT/spiel/mahjong" --skalierung="$SKALIERUNG" "$@") &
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
    xdotool mousemove $((OX + $1 * F + F / 2)) $((OY + $2 * F + F / 2)) click "${3:-1}"
    sleep 0.4
}

starte_fenstermanager() {  # openbox on the display, ready once it answers wmctrl
    openbox --sm-disable >"$ARBEIT/openbox.log" 2>&1 &
    for _ in $(seq 300); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.1; done
    fehler "openbox did not start"
}

starte_leiste() {  # starte_leiste <height>: a panel along the display's bottom edge that reserves
    # its height, as a desktop's task bar does; openbox then reports the rest as the work area
    local b=${BILDSCHIRM%x*} h=${BILDSCHIRM#*x} leiste _
    xmessage -geometry "${b}x$1+0+$((h - $1))" -name leiste " " >/dev/null 2>&1 &
    for _ in $(seq 100); do
        leiste=$(xdotool search --name '^leiste$' 2>/dev/null | head -n 1) && [ -n "$leiste" ] && break
        sleep 0.05
    done
    [ -n "$leiste" ] || fehler "the panel did not appear"
    xprop -id "$leiste" -f _NET_WM_STRUT_PARTIAL 32c \
        -set _NET_WM_STRUT_PARTIAL "0,0,0,$1,0,0,0,0,0,0,0,$((b - 1))"
    for _ in $(seq 100); do
        [ "$(arbeitsflaeche)" = "0 0 $b $((h - $1))" ] && return 0
        sleep 0.05
    done
    fehler "the work area does not leave out the panel: $(arbeitsflaeche)"
}

arbeitsflaeche() {  # the work area openbox reports: "x y width height"
    xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}'
}

spielfenster() {  # the game's own window: the first one named Mahjong
    xdotool search --name '^Mahjong$' 2>/dev/null | head -n 1
}

fensterlage() {  # fensterlage <window>: its client area on the display, "x y width height"
    local info
    info=$(xwininfo -id "$1")
    awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
         /Width:/ {b = $2} /Height:/ {h = $2} END {print x, y, b, h}' <<<"$info"
}

rahmen() {  # rahmen <window>: the frame openbox draws around it, "left right top bottom"
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,
}

fensterzustand() {  # fensterzustand <window>: its _NET_WM_STATE, the atoms after the "="
    xprop -id "$1" _NET_WM_STATE | sed 's/.*= *//; s/.*not found.*//'
}

warte_bis() {  # warte_bis <what> <command...>: polls for 5 s until the command succeeds
    local was=$1 _
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.05
    done
    fehler "$was"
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

# --- Screens compared as PPM screenshots through bild.py (standard-library Python).
BILDPY="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/bild.py"
bild() { /usr/bin/python3 "$BILDPY" "$@"; }

schnappe() {  # schnappe <name>: the whole display as $ARBEIT/<name>.ppm
    import -window root -depth 8 "ppm:$ARBEIT/$1.ppm"
}

druecke() {  # druecke <x> <y> [button]: a click at screen-area coordinates, without waiting
    xdotool mousemove $((OX + $1 * F + F / 2)) $((OY + $2 * F + F / 2)) click "${3:-1}"
}

pruefe_fehlerfenster() {  # fails when a second window carries the game's name: an error box
    local n
    n=$(xwininfo -root -tree | grep -c '"Mahjong"' || true)
    [ "$n" -le 1 ] || fehler "an error box appeared ($n windows named Mahjong)"
}

fenster_namens_mahjong() {  # how many windows carry the game's name: the game's, its boxes
    xwininfo -root -tree | grep -c '"Mahjong"' || true
}

warte_auf_fehlerbox() {  # a second window carries the game's name within 5 s: the error box
    local _
    for _ in $(seq 100); do
        [ "$(fenster_namens_mahjong)" -ge 2 ] && return 0
        sleep 0.05
    done
    fehler "no error box"
}

box_fenster() {  # the error box's window: named as the game, without the game's process id
    local w
    for w in $(xwininfo -root -tree | awk '/"Mahjong"/ { print $1 }'); do
        [[ "$(xprop -id "$w" _NET_WM_PID 2>/dev/null)" == *=* ]] || { echo "$w"; return 0; }
    done
    return 0
}

warte_auf_box() {  # warte_auf_box <what>: the box's window once it is on screen, within 10 s
    local w _
    for _ in $(seq 200); do
        w=$(box_fenster)
        [ -n "$w" ] && [[ "$(xwininfo -id "$w" 2>/dev/null)" == *IsViewable* ]] && { echo "$w"; return 0; }
        sleep 0.05
    done
    fehler "$1: no error box"
}

fehlerbox_fenster() {  # fehlerbox_fenster <game window id>: the id of a window named Mahjong
    # that is not the game's, the error box (xdotool's search does not read the title the box
    # program sets in the player's UTF-8 locale, xwininfo does)
    xwininfo -root -tree | awk '/"Mahjong"/ { print $1 }' | grep -vx "$(printf '0x%x' "$1")" |
        head -n 1
}

warte_auf_bild() {  # warte_auf_bild <name> <before>: polls until the display differs from
    # <before>.ppm and then holds still for a moment; the new screen stays in <name>.ppm
    local _
    for _ in $(seq 80); do
        schnappe "$1"
        if ! cmp -s "$ARBEIT/$1.ppm" "$ARBEIT/$2.ppm"; then
            cp "$ARBEIT/$1.ppm" "$ARBEIT/.ruhe.ppm"
            sleep 0.1
            schnappe "$1"
            if cmp -s "$ARBEIT/$1.ppm" "$ARBEIT/.ruhe.ppm"; then
                pruefe_fehlerfenster
                return 0
            fi
        fi
        pruefe_fehlerfenster
        sleep 0.05
    done
    fehler "the screen did not change after $2"
}

schritt() {  # schritt <name> <before> <x> <y> [button]: click, then wait for the new screen
    druecke "$3" "$4" "${5:-1}"
    warte_auf_bild "$1" "$2"
}

bleibt() {  # bleibt <name> <before> <x> <y>: click; the screen must not change
    druecke "$3" "$4"
    sleep 0.5
    schnappe "$1"
    pruefe_fehlerfenster
    cmp -s "$ARBEIT/$1.ppm" "$ARBEIT/$2.ppm" || fehler "the screen changed after a click at $3,$4"
}

leere_bestenliste() {  # the list of ten placeholders beside the program copy
    local _
    : >"$ARBEIT/spiel/HISCORE.LST"
    for _ in $(seq 10); do printf -- '---\r\n0\r\n00.00.00\r\n' >>"$ARBEIT/spiel/HISCORE.LST"; done
}

warte_auf_datei() {  # warte_auf_datei <name> <picture.bmp>: polls up to 20 s until the screen
    # shows the picture unscaled at its place; the screen stays in <name>.ppm
    local _
    for _ in $(seq 100); do
        schnappe "$1"
        if bild gleich "$ARBEIT/$1.ppm" $OX $OY "$2" 0 0 0 0 640 480 >/dev/null; then
            pruefe_fehlerfenster
            return 0
        fi
        pruefe_fehlerfenster
        sleep 0.2
    done
    fehler "the screen does not show $(basename "$2")"
}

# What the board of layout 1 offers, read from its faces against the tile strip (D: the data
# directory; the board on screen as $ARBEIT/brett.ppm). Only faces no higher tile overlaps can
# be read, so a deal may show no matching pair among them: then the game is ended with no
# points and dealt afresh (the deal follows the clock). Sets ZUEGE to what the reading found.
lies_brett_mit_paar() {
    local versuch
    for versuch in 1 2 3 4 5 6; do
        ZUEGE=$(bild brett "$ARBEIT/brett.ppm" $OX $OY "$D/steine1.bmp" "$D/level1.txt")
        grep -q '^paar ' <<<"$ZUEGE" && return 0
        [ "$versuch" -lt 6 ] || fehler "no matching pair found in six deals: $ZUEGE"
        schritt titel_neu brett $SPIEL_ENDE
        schritt auswahl_neu titel_neu $TITEL_START
        schritt brett auswahl_neu $AUSWAHL_LEVEL1
    done
}

# The matching pair lies_brett_mit_paar found, taken: its first tile pressed and marked
# (paar1), then its second pressed; what that press starts is the caller's to wait for.
nimm_paar() {
    local px1 py1 px2 py2
    read -r _ px1 py1 px2 py2 _ < <(grep '^paar ' <<<"$ZUEGE")
    schritt paar1 brett "$px1" "$py1"
    druecke "$px2" "$py2"
}

# The game's display gone under it (the X server or the compositor ended by the caller, the
# game's stderr led to $ARBEIT/fehler): within 5 s the game must end with a non-zero status
# and a clear German message, never hang or spin. Leaves the game's status in SPIEL_STATUS.
erwarte_ende_ohne_anzeige() {  # erwarte_ende_ohne_anzeige <what went away: display, compositor>
    local _
    SPIEL_STATUS=0
    for _ in $(seq 50); do kill -0 "$SPID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$SPID" 2>/dev/null && fehler "the game still runs 5 s after the $1 went away"
    wait "$SPID" || SPIEL_STATUS=$?
    SPID=""
    [ "$SPIEL_STATUS" != 0 ] || fehler "exit status 0 after losing the $1"
    grep -q "Die Verbindung zur Anzeige ist abgebrochen" "$ARBEIT/fehler" ||
        fehler "no clear message: $(cat "$ARBEIT/fehler")"
}
