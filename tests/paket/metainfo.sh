#!/usr/bin/env bash
# appstreamcli validate on the AppStream metainfo, offline: fails on an error; warnings and
# hints are printed (the README explains the one warning that remains).
# Usage: metainfo.sh <file.metainfo.xml>
set -euo pipefail
ausgabe=$(appstreamcli validate --no-net --pedantic "${1:?usage: $0 <metainfo file>}" 2>&1) || true
echo "$ausgabe"
grep -q 'Validation' <<<"$ausgabe" || { echo "FEHLER: appstreamcli did not validate" >&2; exit 1; }
if grep -q '^E: ' <<<"$ausgabe"; then
    echo "FEHLER: the metainfo has errors" >&2
    exit 1
fi
