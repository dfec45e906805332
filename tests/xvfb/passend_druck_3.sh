#!/usr/bin/env bash
# Real window, fitted to a 2000x1440 display: presses at the first and last screen pixels of hot
# spots and tiles land on them, the black border takes none (see pruefe_druecke).
BILDSCHIRM=2000x1440
SKALIERUNG=passend
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/passend.bash"

pruefe_druecke
echo "ok"
