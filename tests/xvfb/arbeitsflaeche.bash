# Shared by arbeitsflaeche_*.sh: under openbox with a 30-pixel panel along the display's bottom,
# --fenster opens inside the work area with its frame, centred, and at least 85 % of the work
# area's height; Ctrl+Q ends it. Sourced after lib.bash, not run.

im_arbeitsbereich() {  # the window with its frame lies inside the work area and stands still
    local vorher=$lage
    lage=$(fensterlage "$fenster")
    read -r x y b h <<<"$lage"
    read -r l r o u <<<"$(rahmen "$fenster")"
    [ -n "$u" ] && [ "$lage" = "$vorher" ] && [ $((x - l)) -ge "$ax" ] && [ $((y - o)) -ge "$ay" ] &&
        [ $((x + b + r)) -le $((ax + ab)) ] && [ $((y + h + u)) -le $((ay + ah)) ]
}

starte_fenstermanager
starte_leiste 30
read -r ax ay ab ah < <(arbeitsflaeche)
starte_spiel --fenster
fenster=$(spielfenster)
lage=""
warte_bis "the window with its frame does not lie still inside the work area ${ab}x$ah+$ax+$ay" \
    im_arbeitsbereich
echo "window ${b}x$h at $x,$y, frame $l $r $o $u, work area ${ab}x$ah"
[ $((h * 100)) -ge $((ah * 85)) ] || fehler "the window is ${h} high, below 85 % of $ah"
links=$((x - l - ax)) rechts=$((ax + ab - x - b - r))
[ $((links - rechts)) -le 1 ] && [ $((rechts - links)) -le 1 ] ||
    fehler "the window is not centred: $links left of it, $rechts right"
read -r _ _ _ zh < <(bild platz "$b" "$h")
[ $((zh * 100)) -ge $((ah * 85)) ] || fehler "the picture in the window is only $zh high"

xdotool key ctrl+q
rc=0
for _ in $(seq 20); do kill -0 "$SPID" 2>/dev/null || break; sleep 0.05; done
kill -0 "$SPID" 2>/dev/null && fehler "Ctrl+Q did not end the game within a second"
wait "$SPID" || rc=$?
SPID=""
erwarte_gleich "exit status after Ctrl+Q" 0 "$rc"
