# Shared by the data-file probes: a temporary copy of the data directory that other users may
# enter, and headless players (tests/daten_sicherheit/spieler.cpp) driven through pipes, one
# command at a time. Sourced, not run.
set -euo pipefail

BIN=${1:?usage: $0 <build/bin> <testspieler>}
SPIELER_QUELLE=${2:?usage: $0 <build/bin> <testspieler>}
ARBEIT=$(mktemp -d)
declare -A PID EIN AUS
aufraeumen() {
    local n
    for n in "${!PID[@]}"; do kill -9 "${PID[$n]}" 2>/dev/null || true; done
    rm -rf "$ARBEIT"
}
trap aufraeumen EXIT
# Other users must reach the player and the data below the temporary directory.
chmod 755 "$ARBEIT"
SPIELER="$ARBEIT/testspieler"
cp "$SPIELER_QUELLE" "$SPIELER"
chmod 755 "$SPIELER"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

scheitere() {
    echo "FEHLER: $*" >&2
    exit 1
}

# A fresh copy of the data beside the program in $ARBEIT/$1, without its list.
daten() {
    local ziel="$ARBEIT/$1"
    mkdir -p "$ziel"
    find "$BIN" -maxdepth 1 -type f ! -name mahjong -exec cp {} "$ziel/" \;
    rm -f "$ziel/HISCORE.LST"
    chmod -R a+rX "$ziel"
}

# starte NAME DIR [command prefix...]: a player on DIR, e.g. starte a "$D" setpriv --reuid ...
# The first answer (start-up) goes to the variable ANTWORT.
starte() {
    local name=$1 dir=$2
    shift 2
    rm -f "$ARBEIT/$name.ein" "$ARBEIT/$name.aus"
    mkfifo "$ARBEIT/$name.ein" "$ARBEIT/$name.aus"
    chmod 666 "$ARBEIT/$name.ein" "$ARBEIT/$name.aus"
    "$@" "$SPIELER" "$dir/" <"$ARBEIT/$name.ein" >"$ARBEIT/$name.aus" 2>"$ARBEIT/$name.err" &
    PID[$name]=$!
    local e a
    exec {e}>"$ARBEIT/$name.ein"
    exec {a}<"$ARBEIT/$name.aus"
    EIN[$name]=$e
    AUS[$name]=$a
    lies "$name"
}

# Reads one answer of player NAME into ANTWORT: its lines up to "fertig ..." or "beendet".
lies() {
    local zeile
    ANTWORT=""
    while IFS= read -r -t 20 -u "${AUS[$1]}" zeile; do
        ANTWORT+="$zeile"$'\n'
        case "$zeile" in fertig* | beendet) return 0 ;; esac
    done
    scheitere "player $1 gave no answer (so far: $ANTWORT; stderr: $(cat "$ARBEIT/$1.err"))"
}

# sende NAME COMMAND: one command, its answer in ANTWORT.
sende() {
    printf '%s\n' "$2" >&"${EIN[$1]}"
    lies "$1"
}

# ohne_fehler NAME: the last answer held no error box.
ohne_fehler() {
    case "$ANTWORT" in *fehler*) scheitere "player $1: $ANTWORT" ;; esac
}

# warte NAME: the player's exit status; it must have quit.
warte() {
    local status=0
    exec {EIN[$1]}>&- {AUS[$1]}<&-
    wait "${PID[$1]}" || status=$?
    unset "PID[$1]"
    [ "$status" -eq 0 ] || scheitere "player $1 ended with status $status"
}

# spiele NAME POINTS: a game of layout 1 ended with POINTS and a name entered.
spiele() {
    sende "$1" "spiel 1"
    ohne_fehler "$1"
    sende "$1" "punkte $2"
    sende "$1" "ende"
    ohne_fehler "$1"
    sende "$1" "ok"
    ohne_fehler "$1"
    sende "$1" "schliesse"
}

beende() {
    sende "$1" "beenden"
    ohne_fehler "$1"
    case "$ANTWORT" in *beendet*) ;; *) scheitere "player $1 did not quit: $ANTWORT" ;; esac
    warte "$1"
}

# The scores in the list, one a line, in file order.
punkte() {
    awk 'NR % 3 == 2' "$1" | tr -d '\r'
}
