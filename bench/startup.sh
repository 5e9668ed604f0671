#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the real program under Xvfb: from launch until its window is on screen, and its
# resident memory once the greeting has played. Usage: startup.sh STRIMBEL WM_CLOSE [RUNS]
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=unused
RUNS=${3:-5}
source "$(dirname "$0")/../tests/e2e/harness.sh"

start_display
capture_sound
for run in $(seq "$RUNS"); do
  start=$(date +%s.%N)
  XDG_RUNTIME_DIR="$E2E_DIR" "$STRIMBEL" >/dev/null 2>&1 &
  APP_PID=$!
  until WINDOW=$(xdotool search --onlyvisible --name '^Strimbel p' 2>/dev/null | head -n1) &&
    [ -n "$WINDOW" ]; do
    sleep 0.005
  done
  shown=$(date +%s.%N)
  sleep 3  # the greeting
  rss=$(awk '/VmRSS/ { print $2 }' "/proc/$APP_PID/status")
  printf 'run %d: window on screen after %.0f ms, resident memory %.1f MB\n' "$run" \
    "$(echo "($shown - $start) * 1000" | bc -l)" "$(echo "$rss / 1024" | bc -l)"
  close_instrument
done
