#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves the list, 200 times (copies of
# a running game, forked, and a few whole games): the list is always one complete list, old or
# new, and no temporary file outlives the next save.
# Usage: abbruch.sh <build/bin> <testspieler>
source "$(dirname "$0")/lib.bash"

daten spiel
d="$ARBEIT/spiel"
REST=""
for _ in 1 2 3 4 5 6 7 8 9; do REST+=$'---\r\n0\r\n00.00.00\r\n'; done
NEU=$'NEU\r\n900\r\n01.01.01\r\n'"$REST"
ALT=$'ALT\r\n900\r\n01.01.01\r\n'"$REST"
printf '%s' "$NEU" >"$d/HISCORE.LST"
shopt -s nullglob dotglob

liegen=0
# Builtins only: 200 rounds of forks would cost more than the kills.
pruefe() {  # round
    local inhalt="" reste
    IFS= read -r -d '' inhalt <"$d/HISCORE.LST" || true
    [ "$inhalt" = "$NEU" ] || [ "$inhalt" = "$ALT" ] || scheitere "round $1: a torn list"
    reste=("$d"/.HISCORE.LST.??????)
    # The next save removes what a killed one left: never more than the last kill's file.
    [ "${#reste[@]}" -le 1 ] || scheitere "round $1: ${#reste[@]} temporary files"
    liegen=$((liegen + ${#reste[@]}))
}

# Whole games, killed 0 to 15 ms into their saves; starting one costs more than the kill.
for ((runde = 1; runde <= 5; runde++)); do
    starte S "$d"
    printf 'speichern 100000000\n' >&"${EIN[S]}"
    sleep "0.0$(printf '%02d' $((RANDOM % 16)))"
    kill -9 "${PID[S]}"
    wait "${PID[S]}" 2>/dev/null || true
    exec {EIN[S]}>&- {AUS[S]}<&-
    unset "PID[S]"
    pruefe "$runde"
done
# Copies of one running game, each killed the same way.
starte S "$d"
for ((runde = 6; runde <= 200; runde++)); do
    sende S abbruch
    pruefe "$runde"
done
echo "kills that left a temporary file until the next save: $liegen of 200"

beende S
reste=("$d"/.HISCORE.LST.*)
[ "${#reste[@]}" -eq 0 ] || scheitere "files left after the last save: ${reste[*]}"
echo "OK"
