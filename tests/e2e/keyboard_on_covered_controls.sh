#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Keys on the real window: Tab reaches only what the pupil can see. On the start screen the
# introduction covers the bridge and listen buttons, and an open entry panel covers them later:
# Tab and Space there never play a tone.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

keys() {
  xdotool key --window "$WINDOW" --delay 80 "$@"
  sleep 0.5
}

start_session
# From START: the explanation button, START, the explanation button again; Space opens it,
# and Space on its close button closes it.
keys Tab Tab Tab space
keys space
[ "$(captured_bytes)" -eq 44100 ] || fail "keys on the start screen played a tone"

click_at 312 484  # START
sleep 0.3
click_at 644 228  # the length box: the entry panel covers the bridge and listen buttons
sleep 0.3
keys Tab Tab Tab Tab Tab Tab Tab space
[ "$(captured_bytes)" -eq 44100 ] || fail "keys under the open entry panel played a tone"

close_instrument
echo "keyboard on covered controls: ok"
