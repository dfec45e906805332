#!/usr/bin/env bash
# Real window under openbox on a 1920x1080 display, fitted: a window remembered at 1280x960 opens
# so, the frame at factor 2; with a tile marked, the window is made 1000x800 (the frame fills the
# width, black above and below), then 1500x1000 (it fills the height), then maximized; each time
# the frame refits to the new client area, black around it, and still shows the mark on its
# tile; presses keep landing.
BILDSCHIRM=1920x1080
SKALIERUNG=passend
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/passend.bash"

FX=0 FY=0 FB=0 FH=0  # the window's client area on the display

im_fenster() {  # the client area from the server, the frame's place in it
    local info
    info=$(xwininfo -id "$fenster")
    FX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    FY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    FB=$(awk '/Width:/ {print $2}' <<<"$info")
    FH=$(awk '/Height:/ {print $2}' <<<"$info")
    setze_platz "$FB" "$FH"
    ZX=$((ZX + FX)) ZY=$((ZY + FY))
}

warte_auf_groesse() {  # warte_auf_groesse <BxH, or "voll" for the display's width>
    local _
    for _ in $(seq 100); do
        im_fenster
        case $1 in
            voll) [ "$FB" -eq 1920 ] && return 0 ;;
            *) [ "${FB}x$FH" = "$1" ] && return 0 ;;
        esac
        sleep 0.1
    done
    fehler "the window did not become $1 (it is ${FB}x$FH)"
}

warte_auf_rahmen() {  # warte_auf_rahmen <name>: polls until the window shows the frame at its
    # new place (its middle and its corners drawn, the pixels beside its corners black where
    # there is a margin) and holds still
    local _ punkte soll
    for _ in $(seq 100); do
        schnappe "$1"
        punkte=$(bild punkte "$ARBEIT/$1.ppm" $((ZX + ZB / 2)) $((ZY + ZH / 2)) $ZX $ZY \
            $((ZX + ZB - 1)) $((ZY + ZH - 1)) $((ZX - 1)) $((ZY + ZH - 1)) \
            $((ZX + ZB - 1)) $((ZY - 1)) | tr '\n' ' ')
        read -r -a punkte <<<"$punkte"
        soll=$([ "$ZX" -gt "$FX" ] && echo 0,0,0 || echo "${punkte[3]}")
        soll+=" $([ "$ZY" -gt "$FY" ] && echo 0,0,0 || echo "${punkte[4]}")"
        if [[ " ${punkte[*]:0:3} " != *" 0,0,0 "* ]] && [ "${punkte[*]:3:2}" = "$soll" ]; then
            sleep 0.2
            schnappe "$1.ruhe"
            cmp -s "$ARBEIT/$1.ppm" "$ARBEIT/$1.ruhe.ppm" && return 0
        fi
        sleep 0.1
    done
    fehler "the window ${FB}x$FH did not show the frame at $ZX,$ZY ${ZB}x$ZH"
}

leere_bestenliste
starte_fenstermanager
mkdir -p "${EINSTELLUNG%/*}"
printf 'modus=fenster\nfenster=320,60,1280,960\n' >"$EINSTELLUNG"
starte_spiel
fenster=$(xdotool search --name '^Mahjong$' | head -n 1)
warte_auf_groesse 1280x960
erwarte_gleich "the frame in the new window" "$FX $FY 1280 960" "$ZX $ZY $ZB $ZH"
warte_still titel
ist_titel titel

D="$ARBEIT/spiel"
schritt_an auswahl titel "$(mitte_x ${TITEL_START% *})" "$(mitte_y ${TITEL_START#* })"
schritt_an brett auswahl "$(mitte_x ${AUSWAHL_LEVEL9% *})" "$(mitte_y ${AUSWAHL_LEVEL9#* })"
read -r _ fx fy < <(bild oberster "$D/level9.txt" 7 0)
read -r _ gx gy < <(bild oberster "$D/level9.txt" 7 5)  # held by both neighbours
stein() { echo "$(mitte_x $((fx + ZELLEN_BREITE / 2))) $(mitte_y $((fy + ZELLEN_HOEHE / 2)))"; }
gesperrt() { echo "$(mitte_x $((gx + ZELLEN_BREITE / 2))) $(mitte_y $((gy + ZELLEN_HOEHE / 2)))"; }
schritt_an markiert brett $(stein)
pruefe_mark brett markiert "$fx" "$fy"  # at factor 2: markiert.bild.ppm is the marked frame

for groesse in 1000x800 1500x1000 voll; do
    if [ "$groesse" = voll ]; then
        wmctrl -i -r "$fenster" -b add,maximized_vert,maximized_horz
    else
        wmctrl -i -r "$fenster" -e "0,100,40,${groesse%x*},${groesse#*x}"
    fi
    warte_auf_groesse "$groesse"
    n=fenster_$groesse
    warte_auf_rahmen "$n"
    rand_schwarz "$n" "$FX" "$FY" "$FB" "$FH"
    erwarte_gleich "the frame in ${FB}x$FH" "$(bild platz "$FB" "$FH")" \
        "$((ZX - FX)) $((ZY - FY)) $ZB $ZH"
    if ganz_lesbar; then
        # Every frame pixel has output pixels of its own: the frame read back is the marked one.
        zurueck "$n"
        bild rahmen "$ARBEIT/brett.bild.ppm" "$ARBEIT/$n.bild.ppm" 0 0 "$fx" "$fy"
        bild gleich "$ARBEIT/$n.bild.ppm" 0 0 "$ARBEIT/markiert.bild.ppm" 0 0 0 0 640 480 \
            >/dev/null || fehler "the frame in the ${FB}x$FH window is not the marked board"
    else
        # Below factor 2 every output pixel mixes frame pixels: the mark is read against the
        # same board unmarked at this size, and marking it again brings the same picture back.
        schritt_an "$n.ohne" "$n" $(gesperrt)
        bild umrahmt "$ARBEIT/$n.ohne.ppm" "$ARBEIT/$n.ppm" $ZX $ZY $ZB $ZH "$fx" "$fy" \
            >/dev/null ||
            fehler "the ${FB}x$FH window does not show the mark on its tile"
        schritt_an "$n.wieder" "$n.ohne" $(stein)
        gleiches_bild "$n.wieder" "$n" "marked again in the ${FB}x$FH window, the picture differs"
    fi
done

schritt_an titel2 "$n" "$(mitte_x ${SPIEL_ENDE% *})" "$(mitte_y ${SPIEL_ENDE#* })"
ist_titel titel2
tippe_an "$(mitte_x ${TITEL_ENDE% *})" "$(mitte_y ${TITEL_ENDE#* })"
warte_ende
echo "ok"
