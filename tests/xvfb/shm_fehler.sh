#!/usr/bin/env bash
# X errors on the shared-memory path: once the title stands, another client takes every
# segment the game has attached from the server (any client may), so the game's next put
# fails with BadShmSeg. The game must go on through the window's surface: every picture and
# press of pruefe_druecke as on a sound server, the title after the game byte for byte the one
# shown before the error.
BILDSCHIRM=1024x768
SKALIERUNG=passend
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/passend.bash"

haenge_ab() {
    local fenster
    fenster=$(xdotool search --name Mahjong | head -n 1)
    [ -n "$fenster" ] || fehler "no game window"
    /usr/bin/python3 "$(dirname "$BILDPY")/abhaengen.py" "$fenster" >/dev/null
}

NACH_TITEL=haenge_ab
pruefe_druecke
echo "ok"
