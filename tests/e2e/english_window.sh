#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program in English: its window by the English title, the instrument after START,
# and a refused length answered in English.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_display
capture_sound
launch_window "$E2E_DIR/app.log" '^Strimbel off kilter!' 0.05 \
  env XDG_RUNTIME_DIR="$E2E_DIR" QT_QPA_PLATFORM=xcb "$STRIMBEL" --language en
wait_for_greeting

name=$(xdotool getwindowname "$WINDOW")
expected="Strimbel off kilter!$(printf '%95s' '')A teaching instrument for physics and music"
[ "$name" = "$expected" ] || fail "the window's caption is '$name'"

click_at 312 484  # START
sleep 0.3
shot=$(screenshot instrument)
# The block at the far left of string 2 (Left 37), the board around it.
expect_pixel "$shot" 41 240 "255 0 0"
expect_pixel "$shot" 37 240 "0 0 0"
expect_pixel "$shot" 50 240 "240 240 240"

click_at 644 228  # the length box of string 2
sleep 0.3
xdotool type --delay 50 "5000"
click_at 528 340  # OK: out of range
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^Strimbel$' | head -n1) ||
  fail "no message box captioned 'Strimbel' appeared"
sleep 0.3
import -window "$box" "$E2E_DIR/refused.png"
# The box's line of text, as its dark pixels cover it: "Enter a number between 30 and 1000."
# is 163 pixels wide in the window's font and has no descenders ("Angiv et tal mellem 30 og
# 1000." is 134 wide, its g's reach below the line).
IFS='x+' read -r width height _ < <(convert "$E2E_DIR/refused.png" -crop x30+0+0 +repage \
  -fx 'r<0.6?0:1' -format '%@\n' info:)
[ "$width" -ge 160 ] && [ "$width" -le 166 ] && [ "$height" -le 9 ] ||
  fail "the message box's text is $width × $height pixels, not the English sentence"
xdotool mousemove --window "$box" 20 20 key Return  # its one button, OK, has the focus
sleep 0.3
xdotool search --onlyvisible --name '^Strimbel$' >/dev/null && fail "the message box stayed open"

close_instrument
echo "english window: ok"
