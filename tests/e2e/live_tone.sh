#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The live tone in the real program, its sound captured from ALSA's "default" device: a drag
# across the curve from the pseudo-octave's left side to its right sounds both strings, string
# 2 rising through 462 Hz with no click and no gap, and fades out at the release; "Hold tonen"
# with a held ▶▶ is heard walking up; a listen click while it sounds fades the live tone out and
# then plays the listen tone byte for byte, after which the held tone sounds again; the window
# closes at once while it sounds.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3 LIVE_SAMPLES=$5
source "$(dirname "$0")/harness.sh"

start_session

open_curve

# The capture files in the order the device was opened: the greeting's first.
capture_files() {
  find "$E2E_DIR" -maxdepth 1 -name "$(basename "$CAPTURE")*" | sort
}
wait_for_files() {
  local deadline=$((SECONDS + 10))
  while [ "$(capture_files | wc -l)" -lt "$1" ]; do
    [ $SECONDS -lt $deadline ] || fail "the device was opened $(capture_files | wc -l) times, expected $1"
    sleep 0.05
  done
}

# The drag: pressed at x 300 (length 532, string 2 at 413 Hz), moved in steps of 2 pixels to
# x 362 (length 421, 522 Hz) in about 1.5 s, released there.
xdotool mousemove --window "$CURVE" 300 60 mousedown 1
for x in $(seq 302 2 362); do
  xdotool mousemove --window "$CURVE" "$x" 60
  sleep 0.05
done
shot_while=$(screenshot dragging)
xdotool mouseup 1
sleep 2  # the fade, then the device is let go
wait_for_files 2
drag=$(capture_files | sed -n 2p)
"$LIVE_SAMPLES" glide "$drag" 380 560 462 | tee "$E2E_DIR/drag.txt" ||
  fail "the drag did not glide through 462 Hz cleanly"
# The strings were drawn vibrating while it sounded (string 1's outermost gray curve above its
# rest line), and at rest once it had stopped.
expect_pixel "$shot_while" 315 146 "128 128 128"
expect_pixel "$(screenshot released)" 315 146 "240 240 240"

# "Hold tonen", then the double right arrow held for a second: string 2 walks up from 522 Hz.
xdotool mousemove --window "$CURVE" 612 116 click 1
sleep 0.3
xdotool mousemove --window "$WINDOW" 412 425 mousedown 1
sleep 1
xdotool mouseup 1
sleep 0.3

# A listen click while it sounds: the live tone fades out, then the listen tone, whole.
click_at 348 460
wait_for_files 4
sleep 3.5
hold=$(capture_files | sed -n 3p)
listen=$(capture_files | sed -n 4p)
"$LIVE_SAMPLES" glide "$hold" 480 700 560 | tee "$E2E_DIR/hold.txt" ||
  fail "the held tone did not walk up cleanly"
f2=$("$LIVE_SAMPLES" listen "$listen" 220 500 800) || fail "the listen tone was not byte for byte"
echo "the listen tone: 220 and $f2 Hz, byte for byte"

# After the listen the held tone sounds again; the window closes at once while it sounds.
wait_for_files 5
sleep 1
again=$(capture_files | sed -n 5p)
[ "$(stat -c %s "$again")" -gt 48000 ] || fail "the held tone did not sound again after the listen"
started=$(date +%s%N)
close_instrument
took=$((($(date +%s%N) - started) / 1000000))
[ "$took" -lt 2000 ] || fail "closing while the tone sounded took $took ms"
echo "closed in $took ms while the tone sounded"
echo "live tone: ok"
