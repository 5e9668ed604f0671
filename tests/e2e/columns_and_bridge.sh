#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The spectrum view and the held bridge buttons in the real window. Prints the measured step
# rates of the two double arrows (nominally 100 and 50 steps a second).
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

# The Left of the red bridge block in a screenshot: its outline's x on the row y = 240.
block_left() {
  convert "$1" -crop 600x1+0+240 -depth 8 txt:- |
    awk -F'[ ,:]+' '/#FF0000/ && !found { print $1 - 1; found = 1 }'
}

# Holds a button down for a while; prints the seconds it was held.
hold() {
  xdotool mousemove --window "$WINDOW" "$1" "$2"
  local start end
  start=$(date +%s.%N)
  xdotool mousedown 1
  sleep "$3"
  xdotool mouseup 1
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

start_session

click_at 312 484  # START
sleep 0.3
click_at 650 296  # "Vis frekvenser"
sleep 0.3
shot=$(screenshot spectrum)
# Columns of string 1 and string 2: white with black outlines at Lefts 96, 208, 323, 441, 567.
for left in 96 208 323 441 567; do
  expect_pixel "$shot" $((left + 4)) 140 "255 255 255"
  expect_pixel "$shot" "$left" 140 "0 0 0"
  expect_pixel "$shot" $((left + 4)) 233 "255 255 255"
  expect_pixel "$shot" $((left + 8)) 233 "0 0 0"
done
expect_pixel "$shot" 687 140 "240 240 240"  # partial 6 lies beyond the axis: hidden
expect_pixel "$shot" 592 147 "0 0 0"        # the tip of string 1's arrowhead
[ -z "$(block_left "$shot")" ] || fail "the bridge block is still shown in the spectrum view"

click_at 650 280  # "Vis streng"
sleep 0.3
shot=$(screenshot strings)
[ "$(block_left "$shot")" = 37 ] || fail "the block is not back at Left 37"

held=$(hold 412 425 1.0)  # the double right arrow
sleep 0.6
shot=$(screenshot held-right)
left=$(block_left "$shot")
[ -n "$left" ] && [ "$left" -gt 37 ] || fail "the block did not move right (Left '$left')"
sleep 0.5
[ "$(block_left "$(screenshot released)")" = "$left" ] || fail "the block moved after the release"
steps_right=$(echo "(($left - 37) / 0.554) / $held" | bc -l)

held=$(hold 280 425 1.0)  # the double left arrow
sleep 0.6
back=$(block_left "$(screenshot held-left)")
[ "$back" -lt "$left" ] || fail "the block did not move left"
steps_left=$(echo "(($left - $back) / 0.554) / $held" | bc -l)

printf 'held double right arrow: %.0f steps/s (nominal 100)\n' "$steps_right"
printf 'held double left arrow: %.0f steps/s (nominal 50)\n' "$steps_left"

close_instrument
echo "columns and bridge: ok"
