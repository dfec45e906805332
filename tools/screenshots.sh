#!/usr/bin/env bash
# Pictures of the game's screens for the README: runs the built game under Xvfb, plays a short
# road with xdotool and writes each screen as a 640x480 PNG into docs/screenshots/.
# Usage: tools/screenshots.sh [build/bin]   (make screenshots builds first)
WURZEL="$(cd "$(dirname "$0")/.." && pwd)"
source "$WURZEL/tests/xvfb/lib.bash" "$(cd "${1:-$WURZEL/build/bin}" && pwd)"

ZIEL="$WURZEL/docs/screenshots"
mkdir -p "$ZIEL"
D="$ARBEIT/spiel"

sichere() {  # sichere <shot> <picture name>: the screen area of a shot as a PNG
    convert "$ARBEIT/$1.ppm" -crop "640x480+$OX+$OY" +repage -strip "$ZIEL/$2.png"
    echo "$ZIEL/$2.png"
}

# A list of a few entries, so that the high-score screen has something to show.
{
    printf 'ANNA\r\n5400\r\n02.03.24\r\nBERND\r\n3200\r\n17.05.24\r\n\xc4NNE\r\n1500\r\n09.11.24\r\n'
    for _ in $(seq 7); do printf -- '---\r\n0\r\n00.00.00\r\n'; done
} >"$D/HISCORE.LST"

export LC_ALL=C # the entry's date as day.month.year
starte_spiel
warte_auf_datei titel "$D/titelbild.bmp"
sichere titel titel
schritt auswahl titel $TITEL_START
sichere auswahl auswahl
schritt spiel auswahl $AUSWAHL_LEVEL1
sichere spiel spiel

# A pair, then at once a third tile: its mark over the running match animation.
zuege=$(bild brett "$ARBEIT/spiel.ppm" $OX $OY "$D/steine1.bmp" "$D/level1.txt")
read -r _ px1 py1 px2 py2 z1 s1 z2 s2 < <(grep '^paar ' <<<"$zuege") || fehler "no pair found"
# The free tile farthest from both, so that the boxes do not hide its frame.
read -r mx my < <(grep '^frei ' <<<"$zuege" | awk -v a="$px1" -v b="$py1" -v c="$px2" -v d="$py2" '
    { d1 = ($2 - a) ^ 2 + ($3 - b) ^ 2; d2 = ($2 - c) ^ 2 + ($3 - d) ^ 2; m = d1 < d2 ? d1 : d2
      if (m > best) { best = m; x = $2; y = $3 } }
    END { print x, y }')
schritt marke spiel "$px1" "$py1"
druecke "$px2" "$py2"
sleep 0.2
druecke "$mx" "$my"
anfang=$(date +%s%N)
for i in $(seq 8); do
    schnappe "anim$i"
    bild kaesten "$ARBEIT/anim$i.ppm" $OX $OY \
        $((ANIM_RASTER_X + s1 * ZELLEN_BREITE)) $((ANIM_RASTER_Y + z1 * ZELLEN_HOEHE)) \
        $((ANIM_RASTER_X + s2 * ZELLEN_BREITE)) $((ANIM_RASTER_Y + z2 * ZELLEN_HOEHE)) \
        2>/dev/null && break
    (($(date +%s%N) - anfang < 900000000)) || fehler "the animation was over before a picture"
done
sichere "anim$i" markierung
sleep 1.5

schnappe brett
schritt hilfe brett $SPIEL_HILFE
sichere hilfe hilfe
schritt zurueck hilfe $HILFE_OK

schritt eingabe zurueck $SPIEL_ENDE # end with 100 points: the name entry
for taste in "$TASTE_J" "$TASTE_OE" "$TASTE_R"; do
    set -- $taste
    druecke "$1" "$2"
    sleep 0.1
done
schritt name eingabe $TASTE_G
sichere name eingabe
schritt liste name $HSEINGABE_OK
sichere liste bestenliste
schritt titel2 liste $HS_SCHLIESSEN
druecke $TITEL_ENDE
warte_ende
