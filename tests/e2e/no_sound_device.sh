#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# No sound device at all: the greeting cannot be played, so a notice titled "Strimbel" tells
# the pupil once, beside the warning on stderr, without taking the focus from the window (under
# a window manager, as on a desktop); the instrument stays in use under it.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_display
openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null || true; cleanup' EXIT
sleep 0.5
cat >"$E2E_DIR/asound.conf" <<CONF
pcm.!default { type hw card 31 }
CONF
export ALSA_CONFIG_PATH="$E2E_DIR/asound.conf"
start_instrument
NOTICE=$(timeout 60 xdotool search --sync --onlyvisible --name '^Strimbel$' | head -n1) ||
  fail "no notice titled 'Strimbel' appeared"
sleep 2.5  # the greeting's two seconds, in silence
# The notice leaves the keyboard with the instrument (START has the focus in the greeting).
[ "$(xdotool getactivewindow)" = "$WINDOW" ] ||
  fail "the notice took the focus: window $(xdotool getactivewindow) is active, not $WINDOW"

click_at 312 484  # START, with the notice open
sleep 0.5
shot=$(screenshot instrument)
import -window root "$E2E_DIR/screen.png"
expect_pixel "$shot" 100 484 "240 240 240"  # START has gone: the window answered
click_at 348 460  # a second silent tone: no second notice
sleep 3.5
[ "$(xdotool search --onlyvisible --name '^Strimbel$' | wc -l)" -eq 1 ] || fail "more than one notice"
[ "$(grep -c 'cannot open the sound device' "$E2E_DIR/app.log")" -eq 1 ] ||
  fail "expected one warning on stderr: $(cat "$E2E_DIR/app.log")"

"$WM_CLOSE" "$NOTICE"
sleep 0.3
close_instrument
echo "no sound device: ok"
