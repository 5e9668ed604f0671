#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The consonance curve on the common school laptop's screen, 1366 × 768, under a real window
# manager (openbox): there is no room for the curve below the main window at its start place,
# so the main window moves up just enough and the curve stands below it, a little shorter,
# covering none of it; when the curve closes, the main window goes back where it stood.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_display 1366x768x24
openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null || true; cleanup' EXIT
sleep 0.5
capture_sound
start_instrument
wait_for_greeting

# A window's frame as the window manager draws it: left, top, width and height.
frame() {
  xwininfo -frame -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                   /Width/ { w = $NF } /Height/ { h = $NF } END { print x, y, w, h }'
}
read -r main_x main_y main_w main_h <<<"$(frame "$WINDOW")"

click_at 312 484  # START
sleep 0.3
xdotool key --window "$WINDOW" ctrl+k
CURVE=$(timeout 10 xdotool search --sync --onlyvisible --name 'konsonanskurve$' | head -n1) ||
  fail "no window named 'Strimbel – konsonanskurve' appeared"
sleep 1

read -r moved_x moved_y _ moved_h <<<"$(frame "$WINDOW")"
read -r curve_x curve_y curve_w curve_h <<<"$(frame "$CURVE")"
[ "$moved_x" = "$main_x" ] || fail "the main window moved sideways, from $main_x to $moved_x"
[ "$moved_y" -lt "$main_y" ] || fail "the main window did not move up (it stands at $moved_y)"
[ "$moved_y" -ge 0 ] || fail "the main window moved off the screen, to $moved_y"
[ "$curve_y" -ge $((moved_y + moved_h)) ] ||
  fail "the curve (top $curve_y) covers the main window (bottom $((moved_y + moved_h)))"
[ $((curve_y + curve_h)) -le 768 ] || fail "the curve reaches below the screen, to $((curve_y + curve_h))"
[ "$curve_x" = "$main_x" ] || fail "the curve stands at x $curve_x, the main window at $main_x"


# Escape closes the curve wherever the focus is in it; the main window goes back.
xdotool key --window "$CURVE" Escape
sleep 1
read -r back_x back_y _ _ <<<"$(frame "$WINDOW")"
[ "$back_x $back_y" = "$main_x $main_y" ] ||
  fail "the main window stands at $back_x,$back_y after the curve closed, not at $main_x,$main_y"

close_instrument
echo "curve placement: ok"
