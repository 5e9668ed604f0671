#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Typing a length in the real window, hearing it, and the explanation table over the window.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_session

click_at 312 484  # START
sleep 0.3
click_at 644 228  # the length box of string 2
sleep 0.3
xdotool type --delay 50 "5000"
click_at 528 340  # LUK: out of range
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^Strimbel$' | head -n1) ||
  fail "no message box captioned 'Strimbel' appeared"
sleep 0.3
xdotool mousemove --window "$box" 20 20 key Return  # its one button, OK, has the focus
sleep 0.3
xdotool search --onlyvisible --name '^Strimbel$' >/dev/null && fail "the message box stayed open"
# The field shows the length before the entry again, selected: typing replaces it.
xdotool mousemove --window "$WINDOW" 644 228
xdotool type --delay 50 "500"
click_at 528 340  # LUK
sleep 0.3
shot=$(screenshot typed)
expect_pixel "$shot" 318 240 "255 0 0"  # the block at Left 314
expect_pixel "$shot" 314 240 "0 0 0"
expect_pixel "$shot" 313 240 "240 240 240"

click_at 348 460  # listen
wait_for_sound $((44100 + 66150)) 30
sleep 3.5
expected_samples 2000 100 220 249 >"$E2E_DIR/expected.raw"
expected_samples 3000 100 220 440 >>"$E2E_DIR/expected.raw"
cmp <(captured_sound) "$E2E_DIR/expected.raw" || fail "the tone of 220 and 440 Hz did not arrive"

click_at 664 336  # "Hvor kommer frekvenserne fra?"
sleep 0.3
shot=$(screenshot explanation)
# The table's beige ground fills the window but for the margins; "Luk" lies on its left edge.
for point in "40 40" "400 35" "700 500" "100 300"; do
  expect_pixel "$shot" $point "243 235 211"
done
expect_pixel "$shot" 3 300 "240 240 240"  # the margin at the left
# Only the panel's rim around the picture and the margins keep the button-face grey.
grey=$(convert "$shot" -fx 'abs(r-240/255)<0.01&&abs(g-240/255)<0.01&&abs(b-240/255)<0.01' \
  -format '%[fx:mean]' info:)
[ "$(echo "$grey < 0.2" | bc -l)" = 1 ] || fail "the table leaves $grey of the window uncovered"

click_at 51 92  # "Luk"
sleep 0.3
shot=$(screenshot closed)
expect_pixel "$shot" 318 240 "255 0 0"

close_instrument
echo "typed length and explanation: ok"
