#!/usr/bin/env bash
# Real window under openbox: a close request from the window manager (wmctrl -c), Ctrl+Q (within
# a second) or SIGTERM ends the game at once with status 0 and writes nothing, on the title
# screen, during a game, on the name entry screen after a game with points, and while an error
# box is open (the box goes with the game).
source "$(dirname "$0")/lib.bash"

D="$ARBEIT/spiel"
starte_fenstermanager
leere_bestenliste
cp "$D/HISCORE.LST" "$ARBEIT/liste.vorher"

schliesse() {  # schliesse <wm|strg|term> <where>: the close request; the game must end at once
    local fenster anfang rc=0 frist=50 _
    fenster=$(spielfenster)
    # Ctrl+Q goes to the game's window, where the error box has taken the focus too.
    [ "$1" = strg ] && xdotool windowactivate --sync "$fenster" 2>/dev/null
    anfang=$(date +%s%N)
    case $1 in
        wm) wmctrl -i -c "$fenster" ;;
        strg) xdotool key ctrl+q; frist=20 ;;
        term) kill -TERM "$SPID" ;;
    esac
    for _ in $(seq $frist); do kill -0 "$SPID" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$SPID" 2>/dev/null && fehler "$1 on $2: the game did not end within $((frist * 50)) ms"
    wait "$SPID" || rc=$?
    SPID=""
    erwarte_gleich "$1 on $2: exit status" 0 "$rc"
    echo "$1 on $2: ended after $((($(date +%s%N) - anfang) / 1000000)) ms"
    cmp -s "$D/HISCORE.LST" "$ARBEIT/liste.vorher" || fehler "$1 on $2: HISCORE.LST changed"
    sleep 0.3
    [ "$(xwininfo -root -tree | grep -c '"Mahjong"' || true)" = 0 ] ||
        fehler "$1 on $2: a window named Mahjong is left"
}

zum_brett() {  # title, chooser, layout 1
    warte_auf_datei titel "$D/titelbild.bmp"
    schritt auswahl titel $TITEL_START
    schritt brett auswahl $AUSWAHL_LEVEL1
}

zur_eingabe() {  # a matched pair gives points; the end hot spot then opens the name entry
    zum_brett
    lies_brett_mit_paar
    nimm_paar
    sleep 1.8
    schnappe paar2
    schritt eingabe paar2 $SPIEL_ENDE
    bild gleich "$ARBEIT/eingabe.ppm" $OX $OY "$D/hseingabe.bmp" 0 0 0 0 640 100 >/dev/null ||
        fehler "the name entry screen does not show hseingabe.bmp"
    schritt name eingabe $TASTE_UE  # a letter typed: there is a name to write
}

for weg in wm strg term; do
    starte_spiel
    warte_auf_datei titel "$D/titelbild.bmp"
    schliesse $weg "the title"

    starte_spiel
    zum_brett
    schritt markiert brett 112 112
    schliesse $weg "a game"

    starte_spiel
    zur_eingabe
    schliesse $weg "the name entry"
done

# An error box: the name entry's picture is missing, T on the title reports it.
mv "$D/hseingabe.bmp" "$ARBEIT/hseingabe.bmp"
for weg in wm strg term; do
    starte_spiel
    warte_auf_datei titel "$D/titelbild.bmp"
    xdotool key "$TITEL_EINGABE_TASTE"
    warte_auf_fehlerbox
    schliesse $weg "the error box"
done

# Dismissed, the box goes quietly and the game carries on.
(cd "$ARBEIT" && exec "$D/mahjong" --skalierung="$SKALIERUNG" 2>"$ARBEIT/fehler") &
SPID=$!
warte_auf_datei titel "$D/titelbild.bmp"
spiel=$(spielfenster)
xdotool key "$TITEL_EINGABE_TASTE"
warte_auf_fehlerbox
box=$(fehlerbox_fenster "$spiel")
[ -n "$box" ] || fehler "the error box has no window of its own"
xdotool windowactivate --sync "$box" key Return  # its one button, OK
sleep 0.8
[ "$(xwininfo -root -tree | grep -c '"Mahjong"' || true)" = 1 ] || fehler "the error box did not go"
[ ! -s "$ARBEIT/fehler" ] || fehler "messages after the box: $(cat "$ARBEIT/fehler")"
kill -0 "$SPID" || fehler "the game ended with the box"
kill -TERM "$SPID"
warte_ende
echo "ok"
