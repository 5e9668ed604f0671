#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The sound of the real program as the device receives it: the greeting at start-up, then the
# together tone of the listen button, with the strings drawn vibrating while it sounds. The
# capture device takes the samples faster than real time; the player still holds the
# program for each tone's length.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_session

expected_samples 2000 100 220 249 >"$E2E_DIR/greeting.raw"
cmp <(captured_sound) "$E2E_DIR/greeting.raw" || fail "the greeting did not arrive byte for byte"

click_at 312 484  # START
sleep 0.3
click_at 348 460  # "Lyt til de to strenge slået an samtidig!"
wait_for_sound $((44100 + 66150)) 30  # the device takes the samples at once …
shot=$(screenshot sounding)           # … and the tone sounds for three seconds
sleep 3.5

expected_samples 3000 100 220 220 >>"$E2E_DIR/greeting.raw"
cmp <(captured_sound) "$E2E_DIR/greeting.raw" || fail "the listen tone did not arrive byte for byte"

# Grey vibration curves while it sounds: string 1's outermost curves at (315, 146) and (315,
# 170), string 2's at (314, 213) and (314, 238) with the block at the full length.
for point in "315 146" "315 170" "314 213" "314 238"; do
  expect_pixel "$shot" $point "128 128 128"
done
shot=$(screenshot after)
expect_pixel "$shot" 315 146 "240 240 240"  # at rest again
expect_pixel "$shot" 315 158 "0 0 0"

close_instrument
echo "greeting and listen: ok"
