#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The live tone on a sound device that refuses every write after the greeting's first: "Hold
# tonen" and a drag on the curve give up on the device with the one warning and the one notice
# the listen tones give (none more), the program idles instead of retrying, and the window
# answers throughout.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3 FAILING_PCM=$4
source "$(dirname "$0")/harness.sh"

start_display
capture_sound
E2E_PRELOAD=$FAILING_PCM start_instrument
sleep 3  # the greeting, in silence after its first 1000 samples
warning='strimbel: the sound device keeps failing (Broken pipe); the rest of the tone is silent'

open_curve

xdotool mousemove --window "$CURVE" 612 116 click 1  # "Hold tonen"
sleep 1
xdotool mousemove --window "$CURVE" 300 60 mousedown 1  # and a drag: a new start
for x in $(seq 305 5 360); do
  xdotool mousemove --window "$CURVE" "$x" 60
  sleep 0.05
done
xdotool mouseup 1
sleep 1

[ "$(grep -c -F "$warning" "$E2E_DIR/app.log")" -eq 1 ] ||
  fail "expected the one warning of the run, the log says: $(cat "$E2E_DIR/app.log")"
[ "$(grep -c strimbel: "$E2E_DIR/app.log")" -eq 1 ] ||
  fail "the live tone added warnings: $(cat "$E2E_DIR/app.log")"
[ "$(captured_bytes)" -eq 1000 ] || fail "the device received $(captured_bytes) bytes, expected 1000"

# The pupil was told once, in the notice (a window of its own, "Strimbel"), and the window
# answered: the bridge followed the drag, the curve's red line with it.
[ "$(xdotool search --onlyvisible --name '^Strimbel$' | wc -l)" -eq 1 ] ||
  fail "expected the one notice that there is no sound"
import -window "$CURVE" "$E2E_DIR/curve-dragged.png"
expect_pixel "$E2E_DIR/curve-dragged.png" 360 70 "255 0 0"

read -r -a stat <"/proc/$APP_PID/stat"
cpu_seconds=$(echo "(${stat[13]} + ${stat[14]}) / $(getconf CLK_TCK)" | bc -l)
[ "$(echo "$cpu_seconds < 2" | bc)" = 1 ] || fail "the program used $cpu_seconds s of CPU"

close_instrument
echo "live tone on a failing sound device: ok"
