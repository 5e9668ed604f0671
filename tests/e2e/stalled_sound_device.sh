#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A sound device that takes part of the greeting and then stalls, as a hung sound server does:
# the window answers a click within a second of the tone's end, a window closed during a tone
# ends the run when that tone's time is over, and the pupil is told once (one warning on
# stderr, one notice).
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3 FAILING_PCM=$4
source "$(dirname "$0")/harness.sh"

start_display
capture_sound
FAILING_PCM_ERROR=STALL E2E_PRELOAD=$FAILING_PCM start_instrument
wait_for_sound 1000 30  # the greeting has begun: it ends two seconds later
sleep 2

click_at 312 484  # START, at the greeting's end
answered=0
for _ in $(seq 10); do
  sleep 0.1
  shot=$(screenshot started)
  if [ "$(pixel "$shot" 100 484)" = "240 240 240" ]; then answered=1; break; fi
done
[ "$answered" = 1 ] || fail "START was not answered within a second of the greeting's end"

click_at 348 460  # "Lyt til de to strenge slået an samtidig!": three seconds on a stalled device
sleep 3.6
[ "$(xdotool search --onlyvisible --name '^Strimbel$' | wc -l)" -eq 1 ] || fail "not one notice"
click_at 348 460  # once more, and the window closed while it sounds
sleep 0.5
"$WM_CLOSE" "$WINDOW"
closed_at=$SECONDS
timeout 5 tail --pid="$APP_PID" -f /dev/null || fail "the instrument did not end after its window closed"
[ $((SECONDS - closed_at)) -le 4 ] || fail "the instrument took $((SECONDS - closed_at)) s to end"
status=0
wait "$APP_PID" || status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "the instrument ended with status $status"

warning='strimbel: the sound device stalls; the rest of the tone is silent'
[ "$(grep -c -F "$warning" "$E2E_DIR/app.log")" -eq 1 ] ||
  fail "expected one warning, the log says: $(cat "$E2E_DIR/app.log")"
[ "$(grep -c . "$E2E_DIR/app.log")" -eq 1 ] || fail "more on stderr than the warning: $(cat "$E2E_DIR/app.log")"
echo "stalled sound device: ok"
