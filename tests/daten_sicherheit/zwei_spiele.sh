#!/usr/bin/env bash
# Two games at once on one directory, as two processes: each ends a game with points or only
# starts and quits, in every order; the list must hold every entry at the end.
# Usage: zwei_spiele.sh <build/bin> <testspieler>
source "$(dirname "$0")/lib.bash"

LEER=$(for _ in 1 2 3 4 5 6 7 8 9; do printf -- '---\r\n0\r\n00.00.00\r\n'; done)
# a, b: game A or B ends with points; A, B: it quits. A missing letter: started and quit.
for folge in abAB abBA aAbB baAB baBA bBaA aBA BaA aAB; do
    d="$ARBEIT/$folge"
    daten "$folge"
    printf 'ALT\r\n700\r\n01.01.01\r\n%s' "$LEER" >"$d/HISCORE.LST"
    starte A "$d"
    ohne_fehler A
    starte B "$d"
    ohne_fehler B
    soll="700"
    for ((i = 0; i < ${#folge}; i++)); do
        case "${folge:i:1}" in
            a) spiele A 500; soll="$soll 500" ;;
            b) spiele B 900; soll="900 $soll" ;;
            A) beende A ;;
            B) beende B ;;
        esac
    done
    ist=$(punkte "$d/HISCORE.LST" | grep -v '^0$' | tr '\n' ' ' | sed 's/ $//')
    [ "$ist" = "$soll" ] || scheitere "order $folge: scores '$ist', expected '$soll'"
    echo "order $folge: $ist"
done
echo "OK"
