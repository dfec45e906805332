#!/usr/bin/env bash
# Real window without a window manager: the ways an error box goes. Return and Escape dismiss
# it, since the box takes the keyboard (nobody else gives it the box here), and the game has
# the keyboard back afterwards, the pointer off its window; a box program killed with SIGKILL
# takes its box along, and the game goes on and writes the text to stderr.
source "$(dirname "$0")/lib.bash"

D="$ARBEIT/spiel"
leere_bestenliste

warte_box_weg() {  # warte_box_weg <window> <what>: the window has gone within 3 s
    local _
    for _ in $(seq 60); do
        xwininfo -id "$1" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fehler "$2: the error box is still on screen"
}

lebende_in_gruppe() {  # lebende_in_gruppe <group>: its processes but those dead, not yet reaped
    local p
    for p in $(pgrep -g "$1" || true); do
        [ "$(ps -o stat= -p "$p" | cut -c1)" = Z ] || echo "$p"
    done
}

starte() {  # the game, its stderr in $ARBEIT/fehler; T on the title raises the box
    (cd "$ARBEIT" && exec "$D/mahjong" --skalierung="$SKALIERUNG" 2>"$ARBEIT/fehler") &
    SPID=$!
    warte_auf_datei titel "$D/titelbild.bmp"
}

# The name entry's picture is missing: T on the title reports it.
rm "$D/hseingabe.bmp"
for taste in Return Escape; do
    starte
    spiel=$(xdotool getwindowfocus)
    # The pointer away from the game's window: a key the root window has goes nowhere then.
    xdotool mousemove 2 2
    xdotool key "$TITEL_EINGABE_TASTE"
    box=$(warte_auf_box "before $taste")
    sleep 0.2
    xdotool key "$taste"
    warte_box_weg "$box" "$taste"
    kill -0 "$SPID" || fehler "the game ended with $taste on its box"
    # The keyboard is the game's again.
    erwarte_gleich "the window with the keyboard after $taste" "$spiel" "$(xdotool getwindowfocus)"
    kill -TERM "$SPID"
    warte_ende
done
echo "Return and Escape dismissed the box; the game had the keyboard back after each"

# SIGKILL to the box program: no box and no process of its group is left, the game goes on.
starte
xdotool key "$TITEL_EINGABE_TASTE"
box=$(warte_auf_box "before the kill")
programm=$(pgrep -f "mahjong-fehlerbox $SPID " | head -n 1)
[ -n "$programm" ] || fehler "no box program runs while the box is up"
gruppe=$(ps -o pgid= -p "$programm" | tr -d ' ')
kill -KILL "$programm"
warte_box_weg "$box" "SIGKILL to the box program"
sleep 0.5
[ -z "$(box_fenster)" ] || fehler "a box is left after SIGKILL to the box program"
lebend=$(lebende_in_gruppe "$gruppe")
[ -z "$lebend" ] || fehler "processes of the box's group outlived the box program: $(ps -o pid,stat,args -p "${lebend//$'\n'/,}")"
kill -0 "$SPID" || fehler "the game ended with its box program"
grep -q "^Mahjong: .*hseingabe.bmp" "$ARBEIT/fehler" ||
    fehler "the text of the killed box is not on stderr: $(cat "$ARBEIT/fehler")"
echo "SIGKILL to the box program took its box along"
kill -TERM "$SPID"
warte_ende
echo "ok"
