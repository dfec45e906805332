#!/usr/bin/env bash
# Real window under openbox on a 1366x768 display with a panel: the game starts as the player
# left it. A window resized to 900x675 comes back at that size and place; a maximised one comes
# back maximised (and un-maximised returns to 900x675); full screen comes back full screen.
# F11 from a 1000x700 window and back gives 1000x700 at the same place. A broken settings file
# and one that cannot be read or written give the defaults with a line on stderr and no error
# box; a remembered place off the screen comes back inside the work area. A window maximised
# the moment it appears keeps its place.
BILDSCHIRM=1366x768
SKALIERUNG=passend
source "$(dirname "$0")/lib.bash"

D="$ARBEIT/spiel"
starte() {  # starte [options]: the game with its stderr in $ARBEIT/fehler, its window shown
    (cd "$ARBEIT" && exec "$D/mahjong" "$@" 2>"$ARBEIT/fehler") &
    SPID=$!
    warte_bis "the game showed no window" gezeigt
    fenster=$(spielfenster)
}

gezeigt() { [ -n "$(spielfenster)" ] && xwininfo -id "$(spielfenster)" | grep -q IsViewable; }

beende() {  # beende <strg|wm>: Ctrl+Q or the window manager's close; status 0, no error box
    local rc=0
    pruefe_fehlerfenster
    if [ "$1" = strg ]; then xdotool key ctrl+q; else wmctrl -i -c "$fenster"; fi
    warte_ende_mit rc
    erwarte_gleich "exit status" 0 "$rc"
}

warte_ende_mit() {  # the game's status into the named variable
    local _
    for _ in $(seq 100); do kill -0 "$SPID" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$SPID" 2>/dev/null && fehler "the game did not end"
    wait "$SPID" || printf -v "$1" %s $?
    SPID=""
}

hat_lage() {  # hat_lage <x y width height>, each within 2 pixels (the window manager's rounding)
    local soll ist i
    read -r -a soll <<<"$1"
    read -r -a ist <<<"$(fensterlage "$fenster")"
    for i in 0 1 2 3; do
        [ $((ist[i] - soll[i])) -le 2 ] && [ $((soll[i] - ist[i])) -le 2 ] || return 1
    done
}

warte_auf_lage() {  # warte_auf_lage <x y width height> <what>
    warte_bis "$2: the window is $(fensterlage "$fenster"), not $1" hat_lage "$1" ||
        fehler "$2: the window is $(fensterlage "$fenster"), not $1"
}

im_zustand() { fensterzustand "$fenster" | grep -q "$1"; }
nicht_im_zustand() { ! fensterzustand "$fenster" | grep -q "$1"; }
ist_vollbild() { hat_lage "0 0 1366 768"; }

starte_fenstermanager
starte_leiste 30
leere_bestenliste

# Resized, Ctrl+Q, started again without options: the same size at the same place.
starte --fenster
wmctrl -i -r "$fenster" -e "0,100,40,900,675"
warte_bis "the window did not become 900x675" hat_lage "101 60 900 675"
beende strg
grep -q "^modus=fenster" "$EINSTELLUNG" || fehler "the mode was not written: $(cat "$EINSTELLUNG")"
starte
warte_auf_lage "101 60 900 675" "started after a resize"

# Maximised, closed by the window manager, started again: maximised; un-maximised: 900x675.
wmctrl -i -r "$fenster" -b add,maximized_vert,maximized_horz
warte_bis "the window was not maximised" im_zustand _NET_WM_STATE_MAXIMIZED_HORZ
sleep 0.3
beende wm
starte
warte_bis "the window did not come back maximised" im_zustand _NET_WM_STATE_MAXIMIZED_VERT
wmctrl -i -r "$fenster" -b remove,maximized_vert,maximized_horz
warte_bis "the window stayed maximised" nicht_im_zustand _NET_WM_STATE_MAXIMIZED_VERT
warte_auf_lage "101 60 900 675" "un-maximised"

# Full screen (Alt+Enter), Ctrl+Q, started again: full screen.
xdotool key alt+Return
warte_bis "Alt+Enter did not give the full screen" ist_vollbild
beende strg
grep -q "^modus=vollbild" "$EINSTELLUNG" || fehler "full screen was not written"
starte
warte_bis "the game did not come back in full screen" ist_vollbild
# And back to its window, from a start in full screen.
xdotool key F11
warte_auf_lage "101 60 900 675" "F11 after a start in full screen"
beende strg

# F11 from a 1000x700 window and back: 1000x700 at the same place.
starte --fenster
wmctrl -i -r "$fenster" -e "0,150,30,1000,700"
warte_bis "the window did not become 1000x700" hat_lage "151 50 1000 700"
xdotool key F11
warte_bis "F11 did not give the full screen" ist_vollbild
xdotool key F11
warte_auf_lage "151 50 1000 700" "F11 twice"
beende strg

# Maximised the moment it appears, before it drew anything: the place it started at stays
# the one to return to (a slip once forgot it and came back at the default size).
printf 'modus=fenster\nfenster=101,60,900,675\nmaximiert=nein\n' >"$EINSTELLUNG"
starte
wmctrl -i -r "$fenster" -b add,maximized_vert,maximized_horz
warte_bis "the window was not maximised" im_zustand _NET_WM_STATE_MAXIMIZED_HORZ
sleep 0.3
beende wm
grep -q "^fenster=101,60,900,675$" "$EINSTELLUNG" ||
    fehler "a window maximised at once forgot its place: $(tr '\n' ' ' <"$EINSTELLUNG")"

# A broken file: the defaults (full screen), a line on stderr, no box.
printf 'modus=fenster\nfenster=kaputt\n' >"$EINSTELLUNG"
starte
warte_bis "a broken file did not give the full screen" ist_vollbild
grep -q "nicht lesbar" "$ARBEIT/fehler" || fehler "stderr does not say why: $(cat "$ARBEIT/fehler")"
beende strg

# A folder in the file's place: it can be neither read nor written; the game ends as usual.
rm -f "$EINSTELLUNG"
mkdir "$EINSTELLUNG"
starte --fenster
grep -q "nicht lesbar" "$ARBEIT/fehler" || fehler "stderr does not say why: $(cat "$ARBEIT/fehler")"
beende strg
grep -q "kann nicht nach" "$ARBEIT/fehler" ||
    fehler "stderr does not say the file was not written: $(cat "$ARBEIT/fehler")"
rmdir "$EINSTELLUNG"

# A place off the screen (a monitor that is gone): inside the work area with its frame.
printf 'modus=fenster\nfenster=3000,2000,800,600\nmaximiert=nein\n' >"$EINSTELLUNG"
starte
innen() {
    local x y b h l r o u
    read -r x y b h <<<"$(fensterlage "$fenster")"
    read -r l r o u <<<"$(rahmen "$fenster")"
    [ -n "$u" ] && [ "$b" = 800 ] && [ "$h" = 600 ] && [ $((x - l)) -ge 0 ] && [ $((y - o)) -ge 0 ] &&
        [ $((x + b + r)) -le 1366 ] && [ $((y + h + u)) -le 738 ]
}
warte_bis "the window off the screen was not brought inside the work area: $(fensterlage "$fenster")" innen
beende strg
echo "ok"
