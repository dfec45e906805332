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

# A list with one entry above nine empty places.
mit_eintrag() {
    printf '%s\r\n%s\r\n%s\r\n' "$1" "$2" "$3"
    for _ in 1 2 3 4 5 6 7 8 9; do printf -- '---\r\n0\r\n00.00.00\r\n'; done
}

# A data directory for the player's own lists: theirs alone, as their home would be.
eigenes() {
    mkdir -p "$ARBEIT/$1"
    chown "$2:$2" "$ARBEIT/$1"
    chmod 700 "$ARBEIT/$1"
}

# --- The directory is writable (1777), the list in it is the other player's (644): the entry
# goes to the player's own list, which takes in the shared one's entries; the shared list stays
# as it was, and quitting works.
daten gesperrt
d="$ARBEIT/gesperrt"
mit_eintrag ANDERER 700 01.02.26 >"$d/HISCORE.LST"
chown 61002:61002 "$d/HISCORE.LST"
chmod 1777 "$d"
chmod 644 "$d/HISCORE.LST"
vorher=$(sha256sum <"$d/HISCORE.LST")
eigenes xdg1 61001
starte eins "$d" "${ERSTER[@]}" env XDG_DATA_HOME="$ARBEIT/xdg1" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ohne_fehler eins
sende eins "spiel 1"
sende eins "punkte 300"
sende eins "ende"
sende eins "ok"
case "$ANTWORT" in
    *"fehler Die gemeinsame Bestenliste $d/HISCORE.LST darf nicht geschrieben werden. Ihr Eintrag steht in $ARBEIT/xdg1/mahjong/HISCORE.LST"*) ;;
    *) scheitere "unwritable list: $ANTWORT" ;;
esac
sende eins "schliesse"
sende eins "spiel 1"
sende eins "punkte 200"
sende eins "ende"
sende eins "ok"
ohne_fehler eins
sende eins "schliesse"
beende eins
[ "$(punkte "$ARBEIT/xdg1/mahjong/HISCORE.LST" | head -n 3 | tr '\n' ' ')" = "700 300 200 " ] ||
    scheitere "own list: $(punkte "$ARBEIT/xdg1/mahjong/HISCORE.LST" | tr '\n' ' ')"
[ "$(sha256sum <"$d/HISCORE.LST")" = "$vorher" ] || scheitere "the shared list changed"
echo "list file not writable: the entry in the player's own list, the shared list untouched"

# --- The same where no own list can be made either: every save is refused, and "Beenden"
# still ends the game.
starte eins "$d" "${ERSTER[@]}" env XDG_DATA_HOME=/proc/keines HOME=/proc/keines SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
sende eins "spiel 1"
sende eins "punkte 100"
sende eins "ende"
sende eins "ok"
case "$ANTWORT" in *"fehler Zugriff verweigert"*) ;; *) scheitere "read-only list: $ANTWORT" ;; esac
sende eins "schliesse"
sende eins "beenden"
case "$ANTWORT" in *"fehler Zugriff verweigert"*beendet*) ;; *) scheitere "no quit: $ANTWORT" ;; esac
warte eins
[ "$(sha256sum <"$d/HISCORE.LST")" = "$vorher" ] || scheitere "read-only list changed"
echo "no list writable at all: refused, and Beenden quits"

# --- A link in a shared directory, aimed at a file of the player's: followed only where the
# player or the directory's owner made it. Made by the other player: refused, the file
# untouched.
mkdir -p "$ARBEIT/heim1"
printf 'Liebes Tagebuch,\nheute nichts.\n' >"$ARBEIT/heim1/tagebuch.txt"
mit_eintrag EIGENER 900 03.04.26 >"$ARBEIT/heim1/meine.lst"
chown -R 61001:61001 "$ARBEIT/heim1"
chmod 600 "$ARBEIT/heim1/tagebuch.txt" "$ARBEIT/heim1/meine.lst"
for fall in "2775 61002 tagebuch.txt verweigert" "1777 61002 tagebuch.txt verweigert" \
    "2775 61001 meine.lst gefolgt"; do
    read -r modus pflanzer ziel erwartet <<<"$fall"
    daten "verweis$modus$pflanzer"
    d="$ARBEIT/verweis$modus$pflanzer"
    chown root:"$GRUPPE" "$d"
    chmod "$modus" "$d"
    setpriv --reuid "$pflanzer" --regid "$pflanzer" --groups "$GRUPPE" \
        ln -s "$ARBEIT/heim1/$ziel" "$d/HISCORE.LST"
    vorher=$(sha256sum <"$ARBEIT/heim1/$ziel")
    eigenes "xdg$modus$pflanzer" 61001
    starte eins "$d" "${ERSTER[@]}" env XDG_DATA_HOME="$ARBEIT/xdg$modus$pflanzer" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    if [ "$erwartet" = verweigert ]; then
        case "$ANTWORT" in *"fehler Zugriff verweigert"*) ;; *) scheitere "$fall: read $ANTWORT" ;; esac
        sende eins "spiel 1"
        sende eins "punkte 100"
        sende eins "ende"
        sende eins "ok"
        case "$ANTWORT" in *"fehler Zugriff verweigert"*) ;; *) scheitere "$fall: $ANTWORT" ;; esac
        sende eins "schliesse"
        sende eins "beenden"
        case "$ANTWORT" in *beendet*) ;; *) scheitere "$fall: no quit: $ANTWORT" ;; esac
        warte eins
        [ "$(sha256sum <"$ARBEIT/heim1/$ziel")" = "$vorher" ] || scheitere "$fall: the file changed"
    else
        ohne_fehler eins
        spiele eins 500
        beende eins
        [ "$(punkte "$ARBEIT/heim1/$ziel" | head -n 2 | tr '\n' ' ')" = "900 500 " ] ||
            scheitere "$fall: $(punkte "$ARBEIT/heim1/$ziel" | tr '\n' ' ')"
    fi
    [ -L "$d/HISCORE.LST" ] || scheitere "$fall: the link is gone"
    echo "link in a $modus directory made by $pflanzer: $erwartet"
done
echo "OK"
