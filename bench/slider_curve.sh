#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under Xvfb (the xcb platform, as a pupil runs it) with the partials editor
# and the consonance curve's window open at 220 Hz: a key press on partial 3's slider, and the
# time until the new curve is on the X server's screen (its budget: 8 ms). key_to_screen
# presses the key through XTEST, as a keyboard does, and stops the clock when the X server
# reports (DAMAGE) new pixels of the plot in the curve's window: the slider's handler, the
# column update, the curve's recomputation, its painting and the flush to the X server, all
# of what stands between the pupil's key and the picture. The keys alternate ↑ and ↓, so
# the timbre stays within one step of the default (the click that gives the slider the focus
# moves it by one step; the first ↑ takes it back).
# Usage: slider_curve.sh STRIMBEL WM_CLOSE KEY_TO_SCREEN [PRESSES]
STRIMBEL=$1 WM_CLOSE=$2 KEY_TO_SCREEN=$3 TONE_SAMPLES=unused
PRESSES=${4:-40}
source "$(dirname "$0")/../tests/e2e/harness.sh"

start_display 1366x1024x24
capture_sound
start_instrument
wait_for_greeting
click_at 312 484  # START
sleep 0.3
click_at 588 24  # "Se/rediger partialtoner": the editor
sleep 0.3
click_at 440 12  # "Konsonanskurve" (see hold_bridge.sh for why not Ctrl+K)
CURVE=$(timeout 10 xdotool search --sync --onlyvisible --name 'konsonanskurve$' | head -n1) ||
  fail "the curve's window did not open"
sleep 0.5
click_at 259 324  # partial 3's slider, which takes the focus
sleep 0.3
"$KEY_TO_SCREEN" "$WINDOW" "$CURVE" Up Down "$PRESSES" | tail -n 1 ||
  fail "key_to_screen did not see the new curve"
close_instrument
