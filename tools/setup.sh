#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
# Called by the Makefile before every build; does nothing when all are present.
set -euo pipefail
PAKETE=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libcairo2-dev
  fonts-liberation2 fonts-dancingscript fonts-urw-base35 fonts-aoyagi-kouzan-t fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick
  weston openbox wmctrl x11-xkb-utils
  clang-14 libclang-rt-14-dev
  locales-all
)
fehlend=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0
echo "Installing: ${fehlend[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
