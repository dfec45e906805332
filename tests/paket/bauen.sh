#!/usr/bin/env bash
# Builds the Debian package of a configured, built tree into a directory of its own, as
# `make deb` does; the package tests that follow read it from there.
# Usage: bauen.sh <build dir> <target dir>
set -euo pipefail
build=${1:?usage: $0 <build dir> <target dir>}
ziel=${2:?usage: $0 <build dir> <target dir>}
rm -rf "$ziel"
mkdir -p "$ziel"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$ziel" >"$ziel/cpack.log" 2>&1 ||
    { cat "$ziel/cpack.log" >&2; exit 1; }
ls "$ziel"/*.deb
