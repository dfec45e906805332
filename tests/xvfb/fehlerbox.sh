#!/usr/bin/env bash
# Real window without a window manager: the error box is a program of its own beside the game.
# Killed with SIGKILL, the game takes its box along; a match animation goes on behind an open
# box; and where the box program cannot be started, the text goes to stderr and the game goes
# on.
source "$(dirname "$0")/lib.bash"

D="$ARBEIT/spiel"
leere_bestenliste

box_prozesse() {  # the processes of the box program started by the game $1
    pgrep -f "mahjong-fehlerbox $1 " || true
}

spielfenster() {  # the game's own window, before any box
    xdotool search --name '^Mahjong$' | head -n 1
}

# SIGKILL with the box open (the name entry's picture is missing; T on the title reports it):
# no box program and no window is left a second later.
mv "$D/hseingabe.bmp" "$ARBEIT/hseingabe.bmp"
starte_spiel
warte_auf_datei titel "$D/titelbild.bmp"
xdotool key "$TITEL_EINGABE_TASTE"
warte_auf_fehlerbox
spiel=$SPID
[ -n "$(box_prozesse $spiel)" ] || fehler "no box program runs while the box is up"
kill -KILL "$SPID"
wait "$SPID" 2>/dev/null || true
SPID=""
sleep 1
[ -z "$(box_prozesse $spiel)" ] ||
    fehler "the box program outlived the killed game: $(ps -o pid,ppid,args -p "$(box_prozesse $spiel | tr '\n' ',' | sed 's/,$//')")"
[ "$(fenster_namens_mahjong)" = 0 ] || fehler "a window named Mahjong outlived the killed game"

# Without the box program the text goes to stderr, and the game goes on.
mv "$D/mahjong-fehlerbox" "$ARBEIT/mahjong-fehlerbox"
(cd "$ARBEIT" && exec "$D/mahjong" --skalierung="$SKALIERUNG" 2>"$ARBEIT/fehler") &
SPID=$!
warte_auf_datei titel "$D/titelbild.bmp"
xdotool key "$TITEL_EINGABE_TASTE"
for _ in $(seq 50); do grep -q hseingabe.bmp "$ARBEIT/fehler" && break; sleep 0.1; done
grep -q "^Mahjong: .*hseingabe.bmp" "$ARBEIT/fehler" ||
    fehler "the text is not on stderr: $(cat "$ARBEIT/fehler")"
[ "$(fenster_namens_mahjong)" = 1 ] || fehler "a box appeared without the box program"
schritt auswahl titel $TITEL_START
kill -TERM "$SPID"
warte_ende
mv "$ARBEIT/mahjong-fehlerbox" "$D/mahjong-fehlerbox"
mv "$ARBEIT/hseingabe.bmp" "$D/hseingabe.bmp"

# Behind an open box the timers tick: a pair starts its animation, the strips go, and the next
# pair's failed load raises the box while the animation plays on (restarted at that pair's
# boxes). The box is moved aside, out of the board's way; the board goes on changing.
starte_spiel
warte_auf_datei titel "$D/titelbild.bmp"
schritt auswahl titel $TITEL_START
schritt brett auswahl $AUSWAHL_LEVEL1
for versuch in 1 2 3 4 5 6; do
    ZUEGE=$(bild brett "$ARBEIT/brett.ppm" $OX $OY "$D/steine1.bmp" "$D/level1.txt")
    grep -q '^zweites ' <<<"$ZUEGE" && break
    [ "$versuch" -lt 6 ] || fehler "no two matching pairs found in six deals: $ZUEGE"
    schritt titel_neu brett $SPIEL_ENDE
    schritt auswahl_neu titel_neu $TITEL_START
    schritt brett auswahl_neu $AUSWAHL_LEVEL1
done
read -r _ px1 py1 px2 py2 _ < <(grep '^paar ' <<<"$ZUEGE")
read -r _ qx1 qy1 qx2 qy2 _ < <(grep '^zweites ' <<<"$ZUEGE")
spiel=$(spielfenster)
schritt paar1 brett "$px1" "$py1"
druecke "$px2" "$py2"
mkdir "$ARBEIT/streifen"
mv "$D"/anim1.bmp "$D"/anim2.bmp "$D"/anim3.bmp "$ARBEIT/streifen/"
druecke "$qx1" "$qy1"
druecke "$qx2" "$qy2"
anfang=$(date +%s%N)
warte_auf_fehlerbox
box=$(fehlerbox_fenster "$spiel")
[ -n "$box" ] || fehler "the error box has no window of its own"
xdotool windowmove "$box" 1010 750
sleep 0.05  # the board repainted where the box stood
bereit=$((($(date +%s%N) - anfang) / 1000000))
# The restarted animation lasts 1.2 s from the press: shots until then, at least three.
n=0
while :; do
    n=$((n + 1))
    schnappe "hinten$n"
    [ "$n" -ge 3 ] && (($(date +%s%N) - anfang > 1000000000)) && break
    [ "$n" -ge 12 ] && break
    sleep 0.1
done
[ "$(fenster_namens_mahjong)" -ge 2 ] || fehler "the error box went by itself"
verschieden=$(for i in $(seq "$n"); do cksum <"$ARBEIT/hinten$i.ppm"; done | sort -u | wc -l)
echo "behind the box: $verschieden different screens in $n shots from $bereit ms after the press"
[ "$verschieden" -ge 2 ] ||
    fehler "the board stood still behind the error box ($n shots from $bereit ms after the press)"
kill -0 "$SPID" || fehler "the game ended with the box up"
kill -TERM "$SPID"
warte_ende
sleep 0.3
[ "$(fenster_namens_mahjong)" = 0 ] || fehler "a window named Mahjong outlived the game"
echo "ok"
