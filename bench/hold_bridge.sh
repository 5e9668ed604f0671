#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under Xvfb, ▶▶ held down for a few seconds: the processor time it takes,
# with the consonance curve's window closed and with it open (its budget: at most 1.5 times
# the time without it), in one program run. The bridge moves one unit every 10 ms meanwhile,
# and the curve's window follows it (painting at most every 25 ms, TForm::SetPaintInterval).
# After each hold the curve's line must stand where the bridge stopped.
# Usage: hold_bridge.sh STRIMBEL WM_CLOSE [SECONDS [ROUNDS]]
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=unused
SECONDS_HELD=${3:-3}
ROUNDS=${4:-2}
source "$(dirname "$0")/../tests/e2e/harness.sh"

# The program's processor time so far, in clock ticks (user and system).
ticks() {
  awk '{ print $14 + $15 }' "/proc/$APP_PID/stat"
}

# The middle column of the red pixels in one row of a screenshot.
red_middle() {
  convert "$1" -crop "x1+0+$2" +repage txt:- | awk -F'[,:]' '/#FF0000/ {
    if (first == "") first = $1; last = $1 } END { print (first + last) / 2 }'
}

# One hold from the full length: the processor time it took,
# in ms, into HELD_MS. With the curve's window open ($1 = open) it opens it first where it is
# closed (its X window into CURVE); with it closed, it closes it first where it is open.
held_ms() {
  local before after
  if [ "$1" = open ] && [ -z "$CURVE" ]; then
    # Its button, as a pupil opens it. (Ctrl+K sent by xdotool to the main window opens it
    # too, but the synthetic key is met again by the curve's window at the next click, where
    # Ctrl+K closes it: the window would be gone before the hold.)
    click_at 440 12
    CURVE=$(timeout 10 xdotool search --sync --onlyvisible --name 'konsonanskurve$' | head -n1) ||
      fail "the curve's window did not open"
    sleep 1
  elif [ "$1" = closed ] && [ -n "$CURVE" ]; then
    "$WM_CLOSE" "$CURVE"  # closing it only hides it
    local tries
    for tries in $(seq 50); do
      xwininfo -id "$CURVE" 2>/dev/null | grep -q 'IsViewable' || break
      sleep 0.1
    done
    ! xwininfo -id "$CURVE" 2>/dev/null | grep -q 'IsViewable' || fail "the curve's window did not close"
    CURVE=""
    sleep 0.5
  fi
  xdotool mousemove --window "$WINDOW" 411 424  # ▶▶
  before=$(ticks)
  xdotool mousedown 1
  sleep "$SECONDS_HELD"
  xdotool mouseup 1
  after=$(ticks)
  # The bridge block must have left the full length (its middle column at x 41).
  local shot
  shot=$(screenshot "held-$1")
  [ "$(pixel "$shot" 41 240)" != "255 0 0" ] || fail "▶▶ did not move the bridge"
  if [ -n "$CURVE" ]; then
    xwininfo -id "$CURVE" | grep -q 'IsViewable' ||
      fail "the curve's window was not open all through the hold"
    # Once the bridge rests the curve's window shows where it stopped: its red line (in the
    # frame, at y 70) has the same middle column as the bridge block (a window that paints
    # less often while the bridge moves must still paint its last place).
    sleep 0.3
    import -window "$CURVE" "$E2E_DIR/held-curve.png"
    [ "$(red_middle "$E2E_DIR/held-curve.png" 70)" = "$(red_middle "$shot" 240)" ] ||
      fail "the curve's line stands at x $(red_middle "$E2E_DIR/held-curve.png" 70), the bridge at $(red_middle "$shot" 240)"
  fi
  HELD_MS=$(( (after - before) * 1000 / $(getconf CLK_TCK) ))
  # ◀◀ held longer takes the bridge back to the full length, where it stops.
  xdotool mousemove --window "$WINDOW" 280 425 mousedown 1
  sleep "$(echo "2 * $SECONDS_HELD + 1" | bc -l)"
  xdotool mouseup 1
  sleep 0.3
  local back; back=$(screenshot back)
  [ "$(pixel "$back" 41 240)" = "255 0 0" ] || fail "◀◀ did not take the bridge back"
}

# One program run, the holds in the order closed, open, open, closed (ROUNDS times), after one
# hold not counted that warms the caches: two program runs, or the first hold of a run, differ
# by more than the window costs.
start_display 1366x1024x24
capture_sound
start_instrument
wait_for_greeting
click_at 312 484  # START: the bridge at the full length
sleep 0.3
CURVE=""
held_ms closed
ms_closed=0 ms_open=0
for curve in $(for round in $(seq "$ROUNDS"); do echo closed open open closed; done); do
  held_ms $curve
  echo "hold ▶▶ for ${SECONDS_HELD} s with the curve $curve: ${HELD_MS} ms of processor time"
  if [ "$curve" = open ]; then ms_open=$((ms_open + HELD_MS)); else ms_closed=$((ms_closed + HELD_MS)); fi
done
close_instrument
echo "ratio open / closed: $(echo "scale=2; $ms_open / ($ms_closed + 0.001)" | bc -l)"
