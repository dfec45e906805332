#!/usr/bin/env bash
# A 1366x768 laptop screen with a panel: the window opens inside the work area with its frame and
# nearly fills its height (see arbeitsflaeche.bash).
BILDSCHIRM=1366x768
SKALIERUNG=passend
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/arbeitsflaeche.bash"
echo "ok"
