#!/usr/bin/env bash
# Real window under Xvfb: the whole road of a game, from the title screen through the layout
# chooser, marks, refused picks, a matched pair with its animation, the help screen, the end
# with points and a name typed on the on-screen keyboard, to the high-score list on disk and
# on the screen of a second run.
source "$(dirname "$0")/lib.bash"

D="$ARBEIT/spiel"
leere_bestenliste
starte_spiel
pruefe_fehlerfenster

# Title screen: the picture unscaled in the middle, black all around.
warte_auf_datei titel "$D/titelbild.bmp"
bild schwarz "$ARBEIT/titel.ppm" 0 0 1024 $OY
bild schwarz "$ARBEIT/titel.ppm" 0 $((OY + 480)) 1024 $OY
bild schwarz "$ARBEIT/titel.ppm" 0 $OY $OX 480
bild schwarz "$ARBEIT/titel.ppm" $((OX + 640)) $OY $OX 480

# Layout chooser, then layout 1.
schritt auswahl titel $TITEL_START
bild schwarz "$ARBEIT/auswahl.ppm" $OX $OY 640 8
schritt brett auswahl $AUSWAHL_LEVEL1
bild gleich "$ARBEIT/brett.ppm" $OX $OY "$D/hg1.bmp" 0 0 0 470 12 10 >/dev/null ||
    fehler "the board background is not hg1.bmp"

lies_brett_mit_paar
zuege=$ZUEGE
read -r _ px1 py1 px2 py2 z1 s1 z2 s2 < <(grep '^paar ' <<<"$zuege") || fehler "no matching pair found: $zuege"
read -r _ ux1 uy1 ux2 uy2 < <(grep '^unpassend ' <<<"$zuege") || fehler "no pair of different tiles found"
read -r _ bx by < <(grep '^blockiert ' <<<"$zuege") || fehler "no blocked tile found"

# A blocked tile is refused: nothing changes.
bleibt blockiert brett "$bx" "$by"
# Mark A: its red frame; a second tile B that does not match: nothing changes; B again is
# refused and the mark goes.
schritt marke brett "$ux1" "$uy1"
bild rahmen "$ARBEIT/brett.ppm" "$ARBEIT/marke.ppm" $OX $OY $((ux1 - 20)) $((uy1 - 25))
bleibt zweiter marke "$ux2" "$uy2"
schritt ohne zweiter "$ux2" "$uy2"
cmp -s "$ARBEIT/ohne.ppm" "$ARBEIT/brett.ppm" || fehler "the mark did not go after the refused third pick"

# A matched pair: the two animation boxes outlined red and blue while it plays, gone after.
schritt paar1 ohne "$px1" "$py1"
druecke "$px2" "$py2"
anfang=$(date +%s%N)
ax1=$((ANIM_RASTER_X + s1 * ZELLEN_BREITE)) ay1=$((ANIM_RASTER_Y + z1 * ZELLEN_HOEHE))
ax2=$((ANIM_RASTER_X + s2 * ZELLEN_BREITE)) ay2=$((ANIM_RASTER_Y + z2 * ZELLEN_HOEHE))
gesehen=""
for i in $(seq 10); do
    schnappe "anim$i"
    if bild kaesten "$ARBEIT/anim$i.ppm" $OX $OY $ax1 $ay1 $ax2 $ay2 2>/dev/null; then
        gesehen=$i
        break
    fi
    (($(date +%s%N) - anfang < 1100000000)) || break
done
[ -n "$gesehen" ] || bild kaesten "$ARBEIT/anim$i.ppm" $OX $OY $ax1 $ay1 $ax2 $ay2 ||
    fehler "no animation boxes seen"
# The animation lasts 1.26 s; a loaded machine may show its end later, so look again until
# 6 s have passed rather than once at a fixed moment (its timing is measured in bench/).
warte=$((1600 - ($(date +%s%N) - anfang) / 1000000))
((warte <= 0)) || sleep "$(printf '%d.%03d' $((warte / 1000)) $((warte % 1000)))"
schnappe nachher
until bild kaesten "$ARBEIT/nachher.ppm" $OX $OY $ax1 $ay1 $ax2 $ay2 weg 2>/dev/null; do
    (($(date +%s%N) - anfang < 6000000000)) ||
        bild kaesten "$ARBEIT/nachher.ppm" $OX $OY $ax1 $ay1 $ax2 $ay2 weg
    sleep 0.2
    schnappe nachher
done
pruefe_fehlerfenster

# Help and back: the board as it was.
schritt hilfe nachher $SPIEL_HILFE
bild gleich "$ARBEIT/hilfe.ppm" $OX $OY "$D/sand.bmp" 0 0 0 470 12 10 >/dev/null ||
    fehler "the help screen does not show sand.bmp"
schritt zurueck hilfe $HILFE_OK
cmp -s "$ARBEIT/zurueck.ppm" "$ARBEIT/nachher.ppm" || fehler "the board changed behind the help screen"

# End with points: the name entry; T, E, S, T, Ü on the keyboard (keys 45x55), OK.
schritt eingabe zurueck $SPIEL_ENDE
bild gleich "$ARBEIT/eingabe.ppm" $OX $OY "$D/hseingabe.bmp" 0 0 0 0 640 100 >/dev/null ||
    fehler "the name entry screen does not show hseingabe.bmp"
for taste in "$TASTE_T" "$TASTE_E" "$TASTE_S" "$TASTE_T"; do
    set -- $taste
    druecke "$1" "$2"
    sleep 0.1
done
schritt name eingabe $TASTE_UE
# The typed name shows in red in the label.
rot=$(bild farbe "$ARBEIT/name.ppm" $OX $OY 255,0,0 $HSEINGABE_NAME_RECHTECK)
((rot > 30)) || fehler "no red name in the label ($rot pixels)"
schritt liste name $HSEINGABE_OK
# Row 1's name: from the name column to 5 pixels before the scores.
weiss=$(bild weiss "$ARBEIT/liste.ppm" $OX $OY "$D/hs.bmp" $HS_SPALTE_NAME $HS_ZEILEN_OBEN \
    $((HS_SPALTE_PUNKTE - 5 - HS_SPALTE_NAME)) 25)
((weiss > 20)) || fehler "no white name text in row 1 of the high-score screen ($weiss pixels)"

# Close, quit; the file holds the entry.
schritt titel2 liste $HS_SCHLIESSEN
cmp -s "$ARBEIT/titel2.ppm" "$ARBEIT/titel.ppm" || fehler "the title screen looks different after the game"
druecke $TITEL_ENDE
warte_ende
erwarte_gleich "name on rank 1" "TEST$(printf '\xdc')" "$(sed -n 1p "$D/HISCORE.LST" | tr -d '\r')"
punkte=$(sed -n 2p "$D/HISCORE.LST" | tr -d '\r')
((punkte >= 100)) || fehler "score on rank 1: $punkte"
erwarte_gleich "lines in HISCORE.LST" 30 "$(wc -l <"$D/HISCORE.LST")"

# A second run shows the entry on its high-score screen.
starte_spiel
warte_auf_datei titel3 "$D/titelbild.bmp"
schritt liste2 titel3 $TITEL_BESTENLISTE
bild gleich "$ARBEIT/liste.ppm" $OX $OY "$ARBEIT/liste2.ppm" $OX $OY 0 0 640 480 >/dev/null ||
    fehler "the second run's high-score screen differs"
schritt titel4 liste2 $HS_SCHLIESSEN
druecke $TITEL_ENDE
warte_ende
echo "ok"
