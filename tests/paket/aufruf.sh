#!/usr/bin/env bash
# The command line as a shell sees it: --help and --version print German text on stdout and
# exit 0, an unknown option prints a German message on stderr and exits 2; none opens a window.
# Usage: aufruf.sh <program>
set -uo pipefail
programm=${1:?usage: $0 <program>}
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

fehler() {
    echo "FEHLER: $*" >&2
    exit 1
}

# pruefe <args> <expected status> <expected stdout part or ""> <expected stderr part or "">
pruefe() {
    local args=$1 status=$2 aus=$3 err=$4 rc
    # shellcheck disable=SC2086
    timeout 10 "$programm" $args >"$arbeit/aus" 2>"$arbeit/err"
    rc=$?
    [ "$rc" = "$status" ] || fehler "mahjong $args: status $rc, expected $status"
    if [ -n "$aus" ]; then
        grep -qF -- "$aus" "$arbeit/aus" || fehler "mahjong $args: stdout lacks \"$aus\": $(cat "$arbeit/aus")"
    else
        [ ! -s "$arbeit/aus" ] || fehler "mahjong $args: unexpected stdout: $(cat "$arbeit/aus")"
    fi
    if [ -n "$err" ]; then
        grep -qF -- "$err" "$arbeit/err" || fehler "mahjong $args: stderr lacks \"$err\": $(cat "$arbeit/err")"
    else
        [ ! -s "$arbeit/err" ] || fehler "mahjong $args: unexpected stderr: $(cat "$arbeit/err")"
    fi
}

version=$(sed -n 's/^project(mahjong VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
pruefe --help 0 "Aufruf: mahjong [OPTION]..." ""
pruefe -h 0 "--version" ""
pruefe --version 0 "mahjong $version" ""
pruefe -V 0 "mahjong $version" ""
pruefe --farbe 2 "" 'Unbekannte Option "--farbe"'
pruefe "--skalierung=0" 2 "" "Vergrößerungsfaktor"
echo "ok"
