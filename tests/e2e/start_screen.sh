#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The start screen of the real program: its window, what it shows, and a clean end.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_session

# The caption as the desktop shows it: the title, 95 blanks, the credit line, nothing more.
name=$(xdotool getwindowname "$WINDOW")
expected="Strimbel på fnasko!$(printf '%95s' '')Et undervisningsinstrument til fysik og musik"
[ "$name" = "$expected" ] || fail "the window's caption is '$name'"

geometry=$(xdotool getwindowgeometry "$WINDOW")
echo "$geometry" | grep -q "Geometry: 754x512" || fail "client area is not 754 × 512: $geometry"

shot=$(screenshot start)
# The red bridge block at Left 101, Top 225 (9 × 33) with its black outline.
expect_pixel "$shot" 105 240 "255 0 0"
expect_pixel "$shot" 101 240 "0 0 0"
expect_pixel "$shot" 100 240 "240 240 240"
expect_pixel "$shot" 110 240 "240 240 240"
# A peg's white middle, the strings drawn at rest after the greeting, the window's
# button-face colour between them.
expect_pixel "$shot" 41 162 "255 255 255"
expect_pixel "$shot" 315 158 "0 0 0"
expect_pixel "$shot" 315 146 "240 240 240"
expect_pixel "$shot" 300 110 "240 240 240"
# START's red caption somewhere on its button.
red=$(convert "$shot" -crop 497x25+64+472 -fx 'r>0.8&&g<0.3&&b<0.3' -format '%[fx:int(mean*w*h+.5)]' info:)
[ "$red" -gt 40 ] || fail "START's caption is not red ($red red pixels)"

close_instrument
echo "start screen: ok"
