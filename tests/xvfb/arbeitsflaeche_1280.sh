#!/usr/bin/env bash
# A 1280x1024 screen with a panel: the window, limited by the width there, still opens inside
# the work area with its frame and nearly fills its height (see arbeitsflaeche.bash).
BILDSCHIRM=1280x1024
SKALIERUNG=passend
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/arbeitsflaeche.bash"
echo "ok"
