#!/usr/bin/env bash
# Fails when an include points up the layers: each folder is one library and may include only
# itself and the folders below it. Run by every build (target "schichten") and by make check.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Folder -> the folders it may include, lowest layer first.
declare -A ERLAUBT=(
  [platform]="platform"
  [assets]="assets"
  [game]="game platform"
  [highscore]="highscore platform"
  [display]="display game platform assets"
  [screens]="screens display highscore game platform assets"
  [shell]="shell screens platform"
  [tools/kunst]="tools/kunst assets"
)

fehler=0
for ordner in "${!ERLAUBT[@]}"; do
  for datei in "$ordner"/*.cpp "$ordner"/*.h; do
    [ -e "$datei" ] || continue
    while IFS= read -r zeile; do
      ziel=${zeile#*\"}
      ziel=${ziel%%\"*}
      case "$ziel" in */*) ;; *) continue ;; esac
      zielordner=${ziel%/*}
      ok=0
      for e in ${ERLAUBT[$ordner]}; do
        [ "$zielordner" = "$e" ] && ok=1
      done
      if [ $ok -eq 0 ]; then
        echo "$datei: #include \"$ziel\" points up or sideways (allowed: ${ERLAUBT[$ordner]})" >&2
        fehler=1
      fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$datei" || true)
  done
done
exit $fehler
