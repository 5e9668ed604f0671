#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A sound device that takes part of the greeting and then refuses every write: the program
# gives up on each such tone, names the trouble once a run, keeps the lesson's rhythm in silence, stays
# idle meanwhile and closes when asked.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3 FAILING_PCM=$4
source "$(dirname "$0")/harness.sh"

start_display
capture_sound
E2E_PRELOAD=$FAILING_PCM start_instrument
sleep 3  # the greeting's two seconds, in silence after its first 1000 samples

[ "$(captured_bytes)" -eq 1000 ] || fail "the device received $(captured_bytes) bytes, expected 1000"
warning='strimbel: the sound device keeps failing (Broken pipe); the rest of the tone is silent'
[ "$(grep -c -F "$warning" "$E2E_DIR/app.log")" -eq 1 ] ||
  fail "expected one warning for the greeting, the log says: $(cat "$E2E_DIR/app.log")"

click_at 312 484  # START: the window answers
sleep 0.3
click_at 348 460  # "Lyt til de to strenge slået an samtidig!": refused from its first write
sleep 3.5
[ "$(grep -c -F "$warning" "$E2E_DIR/app.log")" -eq 1 ] ||
  fail "the listen tone repeated the warning, the log says: $(cat "$E2E_DIR/app.log")"

# A device that is retried without end keeps a core busy: the program must have idled.
read -r -a stat <"/proc/$APP_PID/stat"
cpu_seconds=$(echo "(${stat[13]} + ${stat[14]}) / $(getconf CLK_TCK)" | bc -l)
[ "$(echo "$cpu_seconds < 2" | bc)" = 1 ] || fail "the program used $cpu_seconds s of CPU in 7 s"

close_instrument
echo "failing sound device: ok"
