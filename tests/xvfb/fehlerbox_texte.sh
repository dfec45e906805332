#!/usr/bin/env bash
# Real window without a window manager: error texts that once made boxes nobody could use now
# give boxes inside the 1024x768 screen, each dismissed with Return. From the game, a list
# whose first score line is 1 MB of words (the whole text still goes to stderr), one of 128
# Windows-1252 characters without a space, and a list in UTF-16; from the box program itself,
# 2,000 lines and one word of 60,000 letters.
source "$(dirname "$0")/lib.bash"

D="$ARBEIT/spiel"
BREITE=1024
HOEHE=768

geometrie() {  # geometrie <window>: "x y width height" on the screen
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { b = $NF } /^ *Height:/ { h = $NF } END { print x, y, b, h }'
}

pruefe_box() {  # pruefe_box <what> <window>: inside the screen, and Return dismisses it
    local x y b h _
    read -r x y b h < <(geometrie "$2")
    echo "$1: a box of ${b}x${h} at $x,$y"
    ((x >= 0 && y >= 0 && x + b <= BREITE && y + h <= HOEHE)) ||
        fehler "$1: the box of ${b}x${h} at $x,$y leaves the ${BREITE}x${HOEHE} screen"
    sleep 0.2
    xdotool key Return
    for _ in $(seq 60); do
        xwininfo -id "$2" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fehler "$1: Return left the box on screen"
}

liste() {  # liste <file>: the list beside the program, its first score line the file's bytes
    {
        printf 'Name\r\n'
        cat "$1"
        printf '\r\n01.01.24\r\n'
        for _ in $(seq 9); do printf -- '---\r\n0\r\n00.00.00\r\n'; done
    } >"$D/HISCORE.LST"
}

spiel_mit_box() {  # spiel_mit_box <what>: starts the game on the list as it is; its box
    (cd "$ARBEIT" && exec "$D/mahjong" --skalierung="$SKALIERUNG" 2>"$ARBEIT/fehler") &
    SPID=$!
    BOX=$(warte_auf_box "$1")
}

spiel_ende() {
    kill -0 "$SPID" || fehler "the game ended with its box"
    kill -TERM "$SPID"
    warte_ende
}

# A box of one short line, the measure for the others.
"$D/mahjong-fehlerbox" $$ "x" &
programm=$!
box=$(warte_auf_box "one line")
read -r _ _ b1 h1 < <(geometrie "$box")
pruefe_box "one line" "$box"
wait "$programm" || true

# 1 MB of words in the list: the box holds what fits and says it was cut; stderr has it all.
python3 -c 'import sys; sys.stdout.write("12 345 " * 142857)' >"$ARBEIT/zeile"
liste "$ARBEIT/zeile"
spiel_mit_box "1 MB of words"
pruefe_box "1 MB of words" "$BOX"
laengste=$(awk '/^Mahjong: / { if (length($0) > n) n = length($0) } END { print n + 0 }' "$ARBEIT/fehler")
((laengste >= 999999)) || fehler "1 MB of words: the longest text on stderr has $laengste characters"
erwarte_gleich "texts on stderr for the 1 MB list" 1 "$(grep -c '^Mahjong: ' "$ARBEIT/fehler")"
spiel_ende

# 128 Windows-1252 characters without a space: the word is broken where the box ends.
printf '\x80%.0s' $(seq 128) >"$ARBEIT/zeile"
liste "$ARBEIT/zeile"
spiel_mit_box "128 euro signs"
pruefe_box "128 euro signs" "$BOX"
spiel_ende

# A list in UTF-16: its NUL bytes in the text, a box of more than one line (the part before
# the first NUL is no more than a quote).
spiel_mit_box "a list in UTF-16"
read -r _ _ b h < <(geometrie "$BOX")
((b > b1 && h > h1)) ||
    fehler "a list in UTF-16: a box of ${b}x${h}, no more than one of a single line (${b1}x${h1})"
pruefe_box "a list in UTF-16" "$BOX"
spiel_ende

# Straight from the box program: texts the game's own messages cannot hold.
for fall in "2,000 lines" "a word of 60,000 letters"; do
    case $fall in
        2*) text=$(seq -f 'Zeile %g' 2000) ;;
        *) text=$(printf 'x%.0s' $(seq 60000)) ;;
    esac
    "$D/mahjong-fehlerbox" $$ "$text" &
    programm=$!
    box=$(warte_auf_box "$fall")
    pruefe_box "$fall" "$box"
    status=0
    wait "$programm" || status=$?
    # The status that tells the game to write the whole text to stderr.
    erwarte_gleich "the box program's status for $fall, cut" 4 "$status"
done
echo "ok"
