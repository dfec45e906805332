#!/usr/bin/env bash
# Without any display (no X server, no Wayland compositor, no SDL_VIDEODRIVER) the game says so
# in German on stderr and ends with status 1 within a second, rather than running invisibly.
set -euo pipefail
BIN=${1:?usage: $0 <build/bin>}
ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
mkdir -m 700 "$ARBEIT/laufzeit"

rc=0
anfang=$(date +%s%N)
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$ARBEIT/laufzeit" \
    SDL_AUDIODRIVER=dummy timeout 5 "$BIN/mahjong" 2>"$ARBEIT/fehler" >/dev/null || rc=$?
dauer=$((($(date +%s%N) - anfang) / 1000000))
[ "$rc" = 1 ] || { echo "FEHLER: exit status $rc, expected 1" >&2; exit 1; }
grep -q "Keine Anzeige erreichbar" "$ARBEIT/fehler" ||
    { echo "FEHLER: no message on stderr: $(cat "$ARBEIT/fehler")" >&2; exit 1; }
((dauer < 1000)) || { echo "FEHLER: took $dauer ms" >&2; exit 1; }
echo "ok ($dauer ms)"
