#!/usr/bin/env bash
# lintian on the built package: fails on an error or a warning; the infos that remain are
# printed and explained in the README.
# Usage: lintian.sh <dir with the .deb>
set -euo pipefail
deb=$(ls "${1:?usage: $0 <dir with the .deb>}"/*.deb)
lintian --fail-on error,warning --info --display-info --display-level ">=pedantic" "$deb"
