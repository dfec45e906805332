#!/usr/bin/env bash
# No font at all (an empty fontconfig configuration): one error box naming the font at
# start-up, then the title screen, the high-score list with an entry, a game and its help
# screen work without text, and the program quits.
# Usage: schrift.sh <build/bin> <testspieler>
source "$(dirname "$0")/lib.bash"

daten spiel
d="$ARBEIT/spiel"
printf 'ANNA\r\n900\r\n01.01.01\r\n' >"$d/HISCORE.LST"
cat >"$ARBEIT/leer.conf" <<'XML'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig></fontconfig>
XML
export FONTCONFIG_FILE="$ARBEIT/leer.conf"

starte S "$d"
[ "$ANTWORT" = $'fehler Schriftart Arial nicht gefunden\nfertig TitelForm\n' ] ||
    scheitere "start-up: $ANTWORT"
sende S liste
# The table is text: its drawing stops at the first name with the same error box.
[ "$ANTWORT" = $'fehler Schriftart Arial nicht gefunden\nfertig HSForm\n' ] ||
    scheitere "high-score screen: $ANTWORT"
sende S schliesse
sende S "spiel 1"
ohne_fehler S
sende S hilfe
ohne_fehler S
[ "$ANTWORT" = $'fertig HilfeForm\n' ] || scheitere "help: $ANTWORT"
sende S hilfeok
sende S ende
[ "$ANTWORT" = $'fertig TitelForm\n' ] || scheitere "end of game: $ANTWORT"
beende S
echo "OK"
