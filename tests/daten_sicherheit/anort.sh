#!/usr/bin/env bash
# Saves into the list file itself, where the player may write the list but not replace it: a
# 664 root:group list in a 2775 directory, and a 666 list in a directory only root writes.
# 1. SIGKILL at random moments during saves of large lists (900 and 450 KB in turn, written
#    by the file writer itself; the game's own lists are far smaller), 150 times: what the game reads is always one whole list, never a torn one; the count says how
#    many kills left a copy standing in for the list.
# 2. A full disk (a tmpfs of a few pages, filled) during a save that needs a page more: the
#    game says "Festplatte voll", the list stays byte for byte, and once there is room again
#    the next save goes through.
# Needs root to become the player and to mount the tmpfs; skips otherwise.
# Usage: anort.sh <build/bin> <testspieler>
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: needs root to run the player as another user and to mount a tmpfs"
    exit 77
fi
source "$(dirname "$0")/lib.bash"

GRUPPE=$(getent group users | cut -d: -f3)
GRUPPE=${GRUPPE:-100}
SPIELER1=(setpriv --reuid 61001 --regid 61001 --groups "$GRUPPE")

# --- 1. Kills during large saves in place.
daten gruppe
d="$ARBEIT/gruppe"
# The first of the two lists the player's saves write in turn (spieler.cpp, GrosseListe).
{
    printf '%s\r\n900\r\n01.01.01\r\n' "$(head -c 900000 /dev/zero | tr '\0' A)"
    for r in 2 3 4 5 6 7 8 9 10; do printf 'A%d\r\n%d\r\n02.02.02\r\n' "$r" $((1000 - r)); done
} >"$d/HISCORE.LST"
chown root:"$GRUPPE" "$d" "$d/HISCORE.LST"
chmod 2775 "$d"
chmod 664 "$d/HISCORE.LST"
starte S "$d" "${SPIELER1[@]}" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ohne_fehler S
sende S inhalt
case "$ANTWORT" in "inhalt A roh"*) ;; *) scheitere "the first list: $ANTWORT" ;; esac
kopien=0
for ((runde = 1; runde <= 150; runde++)); do
    # A save of these lists takes tens of milliseconds with its flushes: kills within 300 ms
    # fall into every step of it.
    sende S "gross 300"
    sende S inhalt
    case "$ANTWORT" in
        "inhalt A roh"* | "inhalt B roh"*) ;;
        "inhalt A kopie"* | "inhalt B kopie"*) kopien=$((kopien + 1)) ;;
        *) scheitere "round $runde: ${ANTWORT%%$'\n'*}" ;;
    esac
done
[ "$(stat -c '%U:%g %a' "$d/HISCORE.LST")" = "root:$GRUPPE 664" ] ||
    scheitere "the list became $(stat -c '%U:%g %a' "$d/HISCORE.LST")"
echo "kills during saves in place: 0 torn lists of 150, $kopien read from the save's copy"
beende S

# --- 2. A full disk: the game's data on a tmpfs of its own, filled to the last page.
d="$ARBEIT/platte"
mkdir "$d"
mount -t tmpfs -o size=16m,mode=755 tmpfs "$d" || {
    echo "SKIP: no tmpfs can be mounted here"
    exit 77
}
trap 'umount "$d" 2>/dev/null || true; aufraeumen' EXIT
find "$BIN" -maxdepth 1 -type f ! -name mahjong ! -name HISCORE.LST -exec cp {} "$d/" \;
chmod -R a+rX "$d"
# Nine entries of long names and dates (222 bytes each, the first name 228, all within the 255
# the game keeps) and a tenth without name or date, 4090 bytes in all: the player's entry in the
# tenth's place makes the list 13 bytes longer, past the one page of 4096 bytes it fills.
lang() { head -c "$1" /dev/zero | tr '\0' "$2"; }
{
    for r in 1 2 3 4 5 6 7 8 9; do
        printf '%s\r\n%d\r\n%s\r\n' "$(lang $((r == 1 ? 228 : 222)) "$r")" $((1000 - r)) "$(lang 222 D)"
    done
    printf '\r\n0\r\n\r\n'
} >"$d/HISCORE.LST"
chmod 666 "$d/HISCORE.LST"
[ "$(stat -c %s "$d/HISCORE.LST")" -eq 4090 ] || scheitere "the list is $(stat -c %s "$d/HISCORE.LST") bytes"
vorher=$(sha256sum <"$d/HISCORE.LST")
dd if=/dev/zero of="$d/voll" bs=4096 2>/dev/null || true
starte eins "$d" "${SPIELER1[@]}" env LC_ALL=C SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ohne_fehler eins
sende eins "spiel 1"
sende eins "punkte 500"
sende eins "ende"
sende eins "name ICH"
sende eins "ok"
case "$ANTWORT" in *"fehler Festplatte voll"*) ;; *) scheitere "full disk: $ANTWORT" ;; esac
[ "$(sha256sum <"$d/HISCORE.LST")" = "$vorher" ] || scheitere "the list changed on the full disk"
sende eins "schliesse"
# Room again: the entry kept in memory is saved at Beenden.
rm -f "$d/voll"
beende eins
[ "$(sed -n 28p "$d/HISCORE.LST" | tr -d '\r')" = "ICH" ] ||
    scheitere "after the room came back: $(punkte "$d/HISCORE.LST" | tr '\n' ' ')"
[ "$(stat -c %s "$d/HISCORE.LST")" -eq 4103 ] || scheitere "the list is $(stat -c %s "$d/HISCORE.LST") bytes"
echo "full disk: Festplatte voll and the list untouched; with room again the entry saved at Beenden"
echo "OK"
