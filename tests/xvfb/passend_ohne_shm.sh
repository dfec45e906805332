#!/usr/bin/env bash
# The fitted frame where the server shares no memory with the game (as over the network): the
# game then draws into the window's surface instead of shared strips, and the pictures are the
# same as passend.sh checks.
export XVFB_ZUSATZ="-extension MIT-SHM"
source "$(dirname "$0")/passend.sh"
