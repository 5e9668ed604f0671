#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A screen too small for the window's fixed start position: the window moves just enough to
# fit it, and to the top-left corner of a screen smaller than itself.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

geometry() {
  xdotool getwindowgeometry "$WINDOW" | awk '/Position/ { sub(/ .*/, "", $2); p = $2 }
                                             /Geometry/ { g = $2 } END { print p, g }'
}

for screen in "800x600x24 30,49 754x512" "640x480x24 0,0 754x512"; do
  read -r size position client <<<"$screen"
  start_display "$size"
  capture_sound
  start_instrument
  got=$(geometry)
  [ "$got" = "$position $client" ] || fail "on a $size screen the window is at '$got', expected '$position $client'"
  close_instrument
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
done
echo "small screen: ok"
