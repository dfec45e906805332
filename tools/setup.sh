#!/usr/bin/env bash
# Installs the Debian packages the game needs; does nothing when all are present. Called by the
# Makefile before every build: `setup.sh` for building and playing (make run, make install),
# `setup.sh check` adds what the unit and headless tests need (make check), `setup.sh paket`
# what the Debian package's build needs (make deb), `setup.sh web` what the browser build needs
# (make web), `setup.sh format` the formatter and node (make format-check), `setup.sh test` all
# of those and everything the other tests, benchmarks and fuzzers use.
set -euo pipefail
# Building and playing: compiler, libraries (libxcb-shm0-dev: the declarations of the X11
# presenter's memory passed by descriptor), the fonts the art generator draws with
# (packaging/copyright names which pictures carry which font's glyphs).
PAKETE=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libcairo2-dev libxcb-shm0-dev
  fonts-liberation2 fonts-dancingscript fonts-aoyagi-kouzan-t fonts-wqy-microhei
)
# The Debian package: dpkg-shlibdeps computes its dependencies.
PAKETPAKETE=(dpkg-dev)
# The browser build and its tests: Emscripten (its JavaScript tools need node-acorn), the
# font rasterizer, the recoders of the page's data (lossless WebP, FLAC, the fonts cut down by
# fontTools), Chromium driven by playwright-core through this nodejs's npm.
WEBPAKETE=(emscripten node-acorn libstb-dev webp flac python3-fonttools nodejs chromium python3)
# The unit and headless tests: GoogleTest and GoogleMock, and the locales of the date tests.
CHECKPAKETE=(libgtest-dev libgmock-dev locales-all)
# The rest of testing: benchmarks, real windows under Xvfb, the fuzzers' clang, and the Debian
# package's build and checks (python3-debian reads its copyright file as the machine-readable
# format).
TESTPAKETE=(
  libbenchmark-dev
  xvfb xdotool x11-utils imagemagick
  weston openbox wmctrl x11-xkb-utils
  clang-14 libclang-rt-14-dev
  clang-format
  fakeroot lintian appstream desktop-file-utils python3-debian
)
case "${1:-}" in
  "") ;;
  check) PAKETE+=("${CHECKPAKETE[@]}") ;;
  paket) PAKETE+=("${PAKETPAKETE[@]}") ;;
  web) PAKETE+=("${WEBPAKETE[@]}") ;;
  # The format check: the formatter, and node to parse the browser's JavaScript.
  format) PAKETE+=(clang-format nodejs) ;;
  test) PAKETE+=("${CHECKPAKETE[@]}" "${PAKETPAKETE[@]}" "${TESTPAKETE[@]}" "${WEBPAKETE[@]}") ;;
  *) echo "usage: $0 [check|paket|web|format|test]" >&2; exit 2 ;;
esac
# One query for all of them: it runs before every build, make check's included.
declare -A da=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && da[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PAKETE[@]}" 2>/dev/null || true)
fehlend=()
for p in "${PAKETE[@]}"; do
  [ -n "${da[$p]:-}" ] || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0
echo "Installing: ${fehlend[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
