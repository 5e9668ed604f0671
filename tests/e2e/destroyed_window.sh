#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window destroyed from outside, as a session tool may do it: the program ends as on
# a normal close instead of running on without a window.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_session
"$WM_CLOSE" --destroy "$WINDOW"
status=0
timeout 10 tail --pid="$APP_PID" -f /dev/null || fail "the instrument ran on after its window was destroyed"
wait "$APP_PID" || status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "the instrument ended with status $status"
echo "destroyed window: ok"
