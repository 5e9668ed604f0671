#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under Xvfb, ▶▶ held down for a few seconds: the processor time it takes,
# with the consonance curve's window closed and with it open (its budget: at most 1.5 times
# the time without it). The bridge moves one tenth every 10 ms meanwhile, and the curve's
# window repaints the bridge's stripe each time.
# Usage: hold_bridge.sh STRIMBEL WM_CLOSE [SECONDS]
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=unused
SECONDS_HELD=${3:-3}
source "$(dirname "$0")/../tests/e2e/harness.sh"

# The program's processor time so far, in clock ticks (user and system).
ticks() {
  awk '{ print $14 + $15 }' "/proc/$APP_PID/stat"
}

held_ms() {
  local before after
  click_at 312 484  # START: the bridge at the full length
  sleep 0.3
  local curve=""
  if [ "$1" = open ]; then
    # Its button, as a pupil opens it. (Ctrl+K sent by xdotool to the main window opens it
    # too, but the synthetic key is met again by the curve's window at the next click, where
    # Ctrl+K closes it: the window would be gone before the hold.)
    click_at 440 12
    curve=$(timeout 10 xdotool search --sync --onlyvisible --name 'konsonanskurve$' | head -n1) ||
      fail "the curve's window did not open"
    sleep 1
  fi
  xdotool mousemove --window "$WINDOW" 411 424  # ▶▶
  before=$(ticks)
  xdotool mousedown 1
  sleep "$SECONDS_HELD"
  xdotool mouseup 1
  after=$(ticks)
  # The bridge block must have left the full length (its middle column at x 41).
  [ "$(pixel "$(screenshot "held-$1")" 41 240)" != "255 0 0" ] || fail "▶▶ did not move the bridge"
  [ -z "$curve" ] || xwininfo -id "$curve" | grep -q 'IsViewable' ||
    fail "the curve's window was not open all through the hold"
  echo $(( (after - before) * 1000 / $(getconf CLK_TCK) ))
}

start_display 1366x1024x24
for curve in closed open; do
  capture_sound
  start_instrument
  wait_for_greeting
  ms=$(held_ms $curve)
  echo "hold ▶▶ for ${SECONDS_HELD} s with the curve $curve: ${ms} ms of processor time"
  eval "ms_$curve=$ms"
  close_instrument
done
echo "ratio open / closed: $(echo "scale=2; $ms_open / ($ms_closed + 0.001)" | bc -l)"
