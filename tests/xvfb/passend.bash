# Shared by the real-window scripts of the fitted frame (passend*.sh): the frame's place on a
# display of any size, presses at exact screen pixels, and checks of frames shown at fractional
# factors through bild.py. Sourced after lib.bash, not run.

ZX=0 ZY=0 ZB=640 ZH=480  # the frame's place on the display (or in the window)

setze_platz() {  # setze_platz <width> <height>: the frame fitted to an area of that size
    read -r ZX ZY ZB ZH < <(bild platz "$1" "$2")
}

# The screen pixels of frame pixel c: the game maps screen pixel p back to frame pixel
# floor((p - ZX) * 640 / ZB), so the first is ZX + ceil(c * ZB / 640), the last the one before
# the next frame pixel's first.
erstes_x() { echo $((ZX + ($1 * ZB + 639) / 640)); }
letztes_x() { echo $((ZX + (($1 + 1) * ZB + 639) / 640 - 1)); }
erstes_y() { echo $((ZY + ($1 * ZH + 479) / 480)); }
letztes_y() { echo $((ZY + (($1 + 1) * ZH + 479) / 480 - 1)); }
mitte_x() { echo $((($(erstes_x "$1") + $(letztes_x "$1")) / 2)); }
mitte_y() { echo $((($(erstes_y "$1") + $(letztes_y "$1")) / 2)); }

tippe_an() {  # tippe_an <x> <y>: a press at that display pixel, without waiting
    xdotool mousemove "$1" "$2" click 1
}

schritt_an() {  # schritt_an <name> <before> <x> <y>: a press at a display pixel, then the new
    # screen
    tippe_an "$3" "$4"
    warte_auf_bild "$1" "$2"
}

bleibt_an() {  # bleibt_an <name> <before> <x> <y> [<x> <y> ...]: presses at display pixels;
    # nothing changes
    local name=$1 vorher=$2 wo=""
    shift 2
    while [ $# -ge 2 ]; do
        tippe_an "$1" "$2"
        wo+=" $1,$2"
        shift 2
    done
    sleep 0.5
    schnappe "$name"
    pruefe_fehlerfenster
    cmp -s "$ARBEIT/$name.ppm" "$ARBEIT/$vorher.ppm" ||
        fehler "the screen changed after presses at$wo"
}

gleiches_bild() {  # gleiches_bild <a> <b> <what>: two screenshots agree byte for byte
    cmp -s "$ARBEIT/$1.ppm" "$ARBEIT/$2.ppm" || fehler "$3"
}

warte_still() {  # warte_still <name>: polls until the frame's middle is not black and the
    # display holds still for a moment; the screen stays in <name>.ppm
    local _ mx my
    mx=$((ZX + ZB / 2)) my=$((ZY + ZH / 2))
    for _ in $(seq 100); do
        kill -0 "$SPID" 2>/dev/null || fehler "the game ended before it showed a frame"
        schnappe "$1"
        if [ "$(bild pixel "$ARBEIT/$1.ppm" $mx $my)" != "0,0,0" ]; then
            sleep 0.1
            schnappe "$1.ruhe"
            cmp -s "$ARBEIT/$1.ppm" "$ARBEIT/$1.ruhe.ppm" && return 0
        fi
        sleep 0.1
    done
    fehler "the display did not settle on a frame at $ZX,$ZY"
}

ist_titel() {  # ist_titel <name>: the fitted frame in <name>.ppm is the title picture scaled
    bild passend "$ARBEIT/$1.ppm" $ZX $ZY $ZB $ZH "$ARBEIT/spiel/titelbild.bmp" ||
        fehler "$1: the frame at $ZX,$ZY ${ZB}x$ZH is not the title picture scaled"
}

rand_schwarz() {  # rand_schwarz <name> <x> <y> <w> <h>: in the area the frame was fitted to
    # (the display or the window), all around the frame black
    local p="$ARBEIT/$1.ppm" x=$2 y=$3 b=$4 h=$5
    [ "$ZY" -eq "$y" ] || bild schwarz "$p" "$x" "$y" "$b" $((ZY - y))
    [ $((ZY + ZH)) -eq $((y + h)) ] || bild schwarz "$p" "$x" $((ZY + ZH)) "$b" $((y + h - ZY - ZH))
    [ "$ZX" -eq "$x" ] || bild schwarz "$p" "$x" $ZY $((ZX - x)) $ZH
    [ $((ZX + ZB)) -eq $((x + b)) ] || bild schwarz "$p" $((ZX + ZB)) $ZY $((x + b - ZX - ZB)) $ZH
}

ganz_lesbar() {  # true when every frame pixel has output pixels of its own: factor 2 and up
    [ "$ZB" -ge 1280 ] && [ "$ZH" -ge 960 ]
}

zurueck() {  # zurueck <name>: the frame of <name>.ppm read back at 640x480 in <name>.bild.ppm
    # (once: screenshots are not taken twice under one name)
    [ -s "$ARBEIT/$1.bild.ppm" ] ||
        bild zurueck "$ARBEIT/$1.ppm" $ZX $ZY $ZB $ZH "$ARBEIT/$1.bild.ppm"
}

pruefe_mark() {  # pruefe_mark <before> <after> <fx> <fy>: the mark frame on the tile whose
    # face is at fx,fy, on the screen as drawn; from factor 2 also on the frame read back
    bild umrahmt "$ARBEIT/$1.ppm" "$ARBEIT/$2.ppm" $ZX $ZY $ZB $ZH "$3" "$4" >/dev/null ||
        fehler "$2: no mark frame on the tile at $3,$4"
    if ganz_lesbar; then
        zurueck "$1"
        zurueck "$2"
        bild rahmen "$ARBEIT/$1.bild.ppm" "$ARBEIT/$2.bild.ppm" 0 0 "$3" "$4"
        bild gleich "$ARBEIT/$1.bild.ppm" 0 0 "$ARBEIT/$2.bild.ppm" 0 0 0 0 640 $(($4 - 2)) \
            >/dev/null || fehler "$2: the frame changed above the marked tile"
    fi
}

neuer_schirm() {  # neuer_schirm <WxH>: the game ended, a fresh Xvfb of that size in its place;
    # it does not reset when its last client leaves, so a game started again right after one
    # ended finds it accepting clients
    if [ -n "$SPID" ]; then
        kill -TERM "$SPID"
        warte_ende
    fi
    kill "$XPID"
    wait "$XPID" 2>/dev/null || true
    : >"$ARBEIT/display"
    # shellcheck disable=SC2086
    ${XVFB_VORSATZ:-} Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset ${XVFB_ZUSATZ:-} 3>"$ARBEIT/display" \
        >/dev/null 2>&1 &
    XPID=$!
    for _ in $(seq 200); do [ -s "$ARBEIT/display" ] && break; sleep 0.05; done
    DISPLAY_NR=$(head -n 1 "$ARBEIT/display")
    [ -n "$DISPLAY_NR" ] || fehler "Xvfb $1 did not start"
    export DISPLAY=":$DISPLAY_NR"
}

stein_ecken() {  # stein_ecken <level.txt> <zeile> <spalte>: "ebene fx fy" of the topmost tile
    # of that cell, checked to be what a press takes at its cell's first and last pixel
    local ebene fx fy
    read -r ebene fx fy < <(bild oberster "$1" "$2" "$3")
    erwarte_gleich "the tiles a press takes at the first and last pixel of the cell at $fx,$fy" \
        "$ebene $2 $3 $ebene $2 $3" "$(bild treffer "$1" "$fx" "$fy" $((fx + ZELLEN_BREITE - 1)) \
        $((fy + ZELLEN_HOEHE - 1)) | tr '\n' ' ' | sed 's/ $//')"
    echo "$ebene $fx $fy"
}

# On a display of BILDSCHIRM: the title fitted; a press one screen pixel before the start hot
# spot does nothing, one at its first pixel opens the chooser; there the same at the last pixel
# of layout 9; on the board presses at the first and the last pixel of two free tiles' cells
# mark them (a blocked tile's press takes each mark away again), presses on the black border
# do nothing, and the end hot spot returns to the title.
pruefe_druecke() {
    local b=${BILDSCHIRM%x*} h=${BILDSCHIRM#*x} D="$ARBEIT/spiel"
    local x y w hh lx ly fx fy _
    leere_bestenliste
    setze_platz "$b" "$h"
    starte_spiel
    warte_still titel
    ist_titel titel
    rand_schwarz titel 0 0 "$b" "$h"
    # NACH_TITEL: a command a script runs once the title stands, before the first press.
    ${NACH_TITEL:-}

    read -r x y _ _ <<<"$TITEL_START_RECHTECK"
    bleibt_an titel_daneben titel "$(letztes_x $((x - 1)))" "$(erstes_y "$y")" \
        "$(erstes_x "$x")" "$(letztes_y $((y - 1)))"
    schritt_an auswahl titel "$(erstes_x "$x")" "$(erstes_y "$y")"

    read -r x y w hh <<<"$AUSWAHL_LEVEL9_RECHTECK"
    lx=$((x + w - 1)) ly=$((y + hh - 1))
    bleibt_an auswahl_daneben auswahl "$(erstes_x $((lx + 1)))" "$(letztes_y "$ly")" \
        "$(letztes_x "$lx")" "$(erstes_y $((ly + 1)))"
    schritt_an brett auswahl "$(letztes_x "$lx")" "$(letztes_y "$ly")"
    if ganz_lesbar; then
        zurueck brett
        bild gleich "$ARBEIT/brett.bild.ppm" 0 0 "$D/hg1.bmp" 0 0 0 470 12 10 >/dev/null ||
            fehler "the board background is not hg1.bmp"
    fi

    # A press on the topmost tile of row 7, column 5, held by both neighbours, takes a mark
    # away; presses on the border at the height of row 7 do nothing.
    local ecken gesperrt
    ecken=$(stein_ecken "$D/level9.txt" 7 5)
    read -r _ fx fy <<<"$ecken"
    x=$(mitte_x $((fx + ZELLEN_BREITE / 2))) y=$(mitte_y $((fy + ZELLEN_HOEHE / 2)))
    gesperrt="$x $y"
    local rand=()
    [ "$ZX" -eq 0 ] || rand+=($((ZX - 1)) "$y" $((ZX + ZB)) "$y")
    [ "$ZY" -eq 0 ] || rand+=("$x" $((ZY - 1)) "$x" $((ZY + ZH)))
    bleibt_an rand brett "${rand[@]}"

    # Columns 0 and 13 are always free.
    local spalte n vorher=brett
    for spalte in 0 13; do
        ecken=$(stein_ecken "$D/level9.txt" 7 "$spalte")
        read -r _ fx fy <<<"$ecken"
        n=mark$spalte
        schritt_an $n $vorher "$(erstes_x "$fx")" "$(erstes_y "$fy")"
        pruefe_mark brett $n "$fx" "$fy"
        schritt_an ${n}_weg $n $gesperrt
        gleiches_bild ${n}_weg brett "a blocked tile's press did not take the mark away"
        schritt_an ${n}_letztes ${n}_weg "$(letztes_x $((fx + ZELLEN_BREITE - 1)))" \
            "$(letztes_y $((fy + ZELLEN_HOEHE - 1)))"
        gleiches_bild ${n}_letztes $n \
            "a press at the last pixel of the cell at $fx,$fy did not mark its tile"
        schritt_an ${n}_weg2 ${n}_letztes $gesperrt
        gleiches_bild ${n}_weg2 brett "a blocked tile's press did not take the mark away"
        vorher=${n}_weg2
    done

    schritt_an titel2 $vorher "$(mitte_x ${SPIEL_ENDE% *})" "$(mitte_y ${SPIEL_ENDE#* })"
    gleiches_bild titel2 titel "the title looks different after the game"
    tippe_an "$(mitte_x ${TITEL_ENDE% *})" "$(mitte_y ${TITEL_ENDE#* })"
    warte_ende
}
