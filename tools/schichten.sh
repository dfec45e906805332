#!/usr/bin/env bash
# Fails when an include points up the layers: each folder is one library and may include only
# itself and the folders below it; when a screen includes another screen or the application;
# and when a shared platform folder holds SDL or a conditional. Covers the game's folders, the
# browser's program (web/), the benchmarks and the fuzzers. Run by every build (target
# "schichten", which the game depends on) and by make check.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Folder -> the folders it may include, lowest layer first; an entry ending in .h allows that one
# header alone (the rectangle is header only, so the definitions and the generator link nothing).
# Shared platform folders first; a backend folder is seen only by the program that picks it.
P="platform/system platform/bild platform/oberflaeche"
declare -A ERLAUBT=(
  [platform/system]="platform/system"
  [platform/bild]="platform/bild platform/system"
  [platform/desktop]="platform/desktop platform/bild platform/system"
  [platform/oberflaeche]="platform/oberflaeche platform/bild platform/system"
  [platform/sdl]="platform/sdl $P"
  [platform/sdl/fehlerbox]="platform/sdl/fehlerbox platform/sdl/Fehlerbox.h"
  [platform/headless]="platform/headless $P"
  [platform/web]="platform/web $P"
  [assets]="assets platform/bild/Rechteck.h"
  [game]="game $P"
  [highscore]="highscore $P"
  [display]="display game $P assets"
  [screens]="screens display highscore game $P assets"
  [shell]="shell screens $P platform/sdl"
  [tools/kunst]="tools/kunst assets platform/bild/Rechteck.h"
  # The browser's program reaches the screens only through the application object; its
  # reference tool (Referenz.cpp) draws the desktop's frames headless.
  [web]="web platform/web platform/headless screens/Programm.h highscore display game $P assets"
  # Benchmarks and fuzzers sit on top of the game, beside the tests' shared helpers; the
  # benchmarks of the SDL backend's parts include it.
  [bench]="bench tests tests/game screens display highscore game $P platform/headless platform/sdl assets"
  [fuzz]="fuzz tests tests/game screens display highscore game $P platform/headless assets"
)

fehler=0
# One grep over every folder's files (a process per file made this the slowest step of a
# no-op build), then each include line against its folder's list.
dateien=()
for ordner in "${!ERLAUBT[@]}"; do
  for datei in "$ordner"/*.cpp "$ordner"/*.h; do
    [ -e "$datei" ] && dateien+=("$datei")
  done
done
while IFS= read -r zeile; do
  datei=${zeile%%:*}
  ordner=${datei%/*}
  ziel=${zeile#*\"}
  ziel=${ziel%%\"*}
  case "$ziel" in */*) ;; *) continue ;; esac
  zielordner=${ziel%/*}
  ok=0
  for e in ${ERLAUBT[$ordner]}; do
    [ "$zielordner" = "$e" ] || [ "$ziel" = "$e" ] && ok=1
  done
  if [ $ok -eq 0 ]; then
    echo "$datei: #include \"$ziel\" points up or sideways (allowed: ${ERLAUBT[$ordner]})" >&2
    fehler=1
  fi
done < <(grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${dateien[@]}" || true)

# Inside screens/, a screen knows the application only through Umgebung.h: a screen's header
# and Programm.h are included by the screen's own source and by Programm.cpp alone.
for datei in screens/*.cpp screens/*.h; do
  eigenes=${datei%.*}
  while IFS= read -r ziel; do
    [ "${ziel%.h}" = "$eigenes" ] || [ "$datei" = screens/Programm.cpp ] && continue
    echo "$datei: #include \"$ziel\": a screen reaches another only through screens/Umgebung.h" >&2
    fehler=1
  done < <(grep -oE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"screens/(\w+Form|Programm)\.h"' \
             "$datei" | grep -oE 'screens/\w+\.h' || true)
done

# The shared platform folders are the same code on the desktop and in the browser: what differs
# comes from the engine or backend folder a program links, never from SDL or a conditional here.
geteilt=()
for ordner in $P; do
  for d in "$ordner"/*.cpp "$ordner"/*.h; do
    [ -e "$d" ] && geteilt+=("$d")
  done
done
if zeilen=$(grep -HnE '^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif)\b|#[[:space:]]*include[[:space:]]*<SDL' "${geteilt[@]}"); then
  echo "SDL or a conditional in a shared platform folder (belongs in an engine folder):" >&2
  echo "$zeilen" >&2
  fehler=1
fi
exit $fehler
