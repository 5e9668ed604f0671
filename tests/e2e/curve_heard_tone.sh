#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The consonance curve describes the tone that is heard. At base 440 Hz (the slider set from
# the keyboard) a click on the curve at ratio 8,18 (length 122,2) moves the bridge and plays
# the two strings; string 2's upper partials lie above 11025 Hz there and fold back into the
# 22050 Hz tone. The tone the sound device received is taken apart independently
# (heard_tone.py): each of its components is a partial, folded where it lies above, at the
# timbre's amplitude; every pair the curve's why panel names sounds in it, and the roughness
# the window reads is the plain sum over the folded partials.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_accessibility_bus
start_session

# Tab, Tab lead from START to the base-frequency slider; End takes it to its top, 440 Hz.
open_curve Tab Tab End

# The axis runs from length 1000 at x 41 to length 30 at x 578 (the bridge block's middle).
axis_x() { echo "$1" | awk '{ printf "%d", 41 + (1000 - $1) * 537 / 970 + 0.5 }'; }
x=$(axis_x 122.2)
import -window "$CURVE" "$E2E_DIR/curve-440.png"
expect_pixel "$E2E_DIR/curve-440.png" 41 70 "255 0 0"  # the bridge at the full length

xdotool mousemove --window "$CURVE" "$x" 60
sleep 0.3
xdotool click 1
wait_for_sound $((44100 + 66150)) 30
sleep 3.5  # the tone sounds for three seconds
[ "$(captured_bytes)" -eq $((44100 + 66150)) ] || fail "the device received $(captured_bytes) bytes"
captured_sound | tail -c 66150 >"$E2E_DIR/tone.raw"

# The pointer leaves the curve: its why panel tells of the bridge's place again once the
# program has the tone behind it.
xdotool mousemove --window "$WINDOW" 300 30
deadline=$((SECONDS + 30))
while :; do
  sleep 0.25
  /usr/bin/python3 "$(dirname "$0")/atspi_tree.py" strimbel >"$E2E_DIR/tree" ||
    fail "could not read the accessibility tree"
  grep -q -P '^text\tPartialtoner der slår\t.*\tVed klodsen:' "$E2E_DIR/tree" && break
  [ $SECONDS -lt $deadline ] || break
done
grep -q -P '^spin button\tGrundfrekvens\t440(\.0)?\t' "$E2E_DIR/tree" || fail "the base frequency is not 440 Hz"
# The length the click took: the one under the pointer, or a dip's within its narrow reach.
length=$(grep -oP '^push button\tLængde, Streng 2: \K[0-9.]+' "$E2E_DIR/tree")
grep -q -P "^label\tKlodsen: længde ${length//./\\.}\t" "$E2E_DIR/tree" ||
  fail "the curve window does not read the bridge's length $length"
at=$(axis_x "$length")
[ $((at - x)) -le 3 ] && [ $((x - at)) -le 3 ] ||
  fail "the click at x $x took length $length, at x $at"
import -window "$CURVE" "$E2E_DIR/curve-clicked.png"
expect_pixel "$E2E_DIR/curve-clicked.png" "$at" 70 "255 0 0"

/usr/bin/python3 "$(dirname "$0")/heard_tone.py" "$E2E_DIR/tone.raw" 440 "$length" "$E2E_DIR/tree" ||
  fail "the curve window does not describe the tone that was heard"

close_instrument
echo "curve heard tone: ok"
