#!/usr/bin/env bash
# The list as real players meet it, each player an unprivileged user with a group of their
# own: a list shared by a group, a list writable in a directory that is not, a list kept
# elsewhere through a symbolic link. Needs root to become those users; skips otherwise.
# Usage: nutzer.sh <build/bin> <testspieler>
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: needs root to run the players as other users"
    exit 77
fi
source "$(dirname "$0")/lib.bash"

# Numeric ids need no entry in /etc/passwd; each player's primary group is their own.
GRUPPE=$(getent group users | cut -d: -f3)
GRUPPE=${GRUPPE:-100}
ERSTER=(setpriv --reuid 61001 --regid 61001 --groups "$GRUPPE")
ZWEITER=(setpriv --reuid 61002 --regid 61002 --groups "$GRUPPE")
LEER=$(for _ in 1 2 3 4 5 6 7 8 9 10; do printf -- '---\r\n0\r\n00.00.00\r\n'; done)

kennung() {
    stat -c '%u:%g %a %F' "$1"
}


# --- A list shared by the group: directory 775 and list 664, both root:users.
daten geteilt
d="$ARBEIT/geteilt"
printf '%s' "$LEER" >"$d/HISCORE.LST"
chown root:"$GRUPPE" "$d" "$d/HISCORE.LST"
chmod 775 "$d"
chmod 664 "$d/HISCORE.LST"
vorher=$(kennung "$d/HISCORE.LST")
starte eins "$d" "${ERSTER[@]}" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ohne_fehler eins
spiele eins 500
beende eins
starte zwei "$d" "${ZWEITER[@]}" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ohne_fehler zwei
spiele zwei 300
beende zwei
[ "$(punkte "$d/HISCORE.LST" | head -n 2 | tr '\n' ' ')" = "500 300 " ] ||
    scheitere "shared list: $(punkte "$d/HISCORE.LST" | tr '\n' ' ')"
[ "$(kennung "$d/HISCORE.LST")" = "$vorher" ] ||
    scheitere "shared list was $vorher, is $(kennung "$d/HISCORE.LST")"
echo "shared list: both entries, still $vorher"

# --- The directory is not the player's to write, the list is (666).
daten festes
d="$ARBEIT/festes"
printf '%s' "$LEER" >"$d/HISCORE.LST"
chmod 755 "$d"
chmod 666 "$d/HISCORE.LST"
vorher=$(kennung "$d/HISCORE.LST")
starte eins "$d" "${ERSTER[@]}" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
spiele eins 400
beende eins
[ "$(punkte "$d/HISCORE.LST" | head -n 1)" = "400" ] || scheitere "fixed directory: no entry"
[ "$(kennung "$d/HISCORE.LST")" = "$vorher" ] || scheitere "fixed directory: $(kennung "$d/HISCORE.LST")"
[ "$(ls -A "$d" | grep -c '^\.')" -eq 0 ] || scheitere "fixed directory: $(ls -A "$d")"
echo "directory not writable: saved in place, still $vorher"

# --- The list is a symbolic link to the player's own file elsewhere.
daten verwiesen
d="$ARBEIT/verwiesen"
mkdir "$ARBEIT/zuhause"
printf '%s' "$LEER" >"$ARBEIT/zuhause/meine.lst"
chown -R 61001:61001 "$d" "$ARBEIT/zuhause"
chmod 600 "$ARBEIT/zuhause/meine.lst"
ln -s ../zuhause/meine.lst "$d/HISCORE.LST"
chown -h 61001:61001 "$d/HISCORE.LST"
starte eins "$d" "${ERSTER[@]}" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
spiele eins 800
beende eins
[ -L "$d/HISCORE.LST" ] || scheitere "the link became $(stat -c %F "$d/HISCORE.LST")"
[ "$(punkte "$ARBEIT/zuhause/meine.lst" | head -n 1)" = "800" ] || scheitere "the target lacks the entry"
[ "$(kennung "$ARBEIT/zuhause/meine.lst")" = "61001:61001 600 regular file" ] ||
    scheitere "target is $(kennung "$ARBEIT/zuhause/meine.lst")"
echo "linked list: the target has the entry, the link is a link"

# --- Where the file itself may not be written, the save is still refused.
daten gesperrt
d="$ARBEIT/gesperrt"
printf '%s' "$LEER" >"$d/HISCORE.LST"
chmod 777 "$d"
chmod 644 "$d/HISCORE.LST"
starte eins "$d" "${ERSTER[@]}" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
sende eins "spiel 1"
sende eins "punkte 100"
sende eins "ende"
sende eins "ok"
case "$ANTWORT" in *"fehler Zugriff verweigert"*) ;; *) scheitere "read-only list: $ANTWORT" ;; esac
[ "$(cat "$d/HISCORE.LST")" = "$LEER" ] || scheitere "read-only list changed"
kill -9 "${PID[eins]}"
wait "${PID[eins]}" 2>/dev/null || true
unset "PID[eins]"
echo "read-only list: refused"
echo "OK"
