#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the real program under Xvfb: from launch until its window is on screen, and its
# resident memory once the greeting has played; the same for a bare Qt Widgets window of the
# same size with one line of text, in runs interleaved with the program's, as the yardstick.
# Usage: startup.sh STRIMBEL WM_CLOSE BARE_WINDOW [RUNS]
STRIMBEL=$1 WM_CLOSE=$2 BARE_WINDOW=$3 TONE_SAMPLES=unused
RUNS=${4:-10}
source "$(dirname "$0")/../tests/e2e/harness.sh"

# Starts PROGRAM, waits until a window titled as TITLE (a regular expression) is on screen and
# sets SHOWN_MS to the time that took (a start the X server refused is tried again and not
# timed: launch_window).
launch() {
  # Without a session bus both start as the program does: no bus autolaunched.
  launch_window "$E2E_DIR/launch.log" "$2" 0.005 env XDG_RUNTIME_DIR="$E2E_DIR" \
    DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}" "$1"
  local shown
  shown=$(date +%s.%N)
  SHOWN_MS=$(printf '%.0f' "$(echo "($shown - $LAUNCHED_AT) * 1000" | bc -l)")
}

resident_mb() {
  printf '%.1f' "$(echo "$(awk '/VmRSS/ { print $2 }' "/proc/$APP_PID/status") / 1024" | bc -l)"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

start_display
capture_sound
program_times=() bare_times=()
for run in $(seq "$RUNS"); do
  launch "$STRIMBEL" '^Strimbel p'
  program_times+=("$SHOWN_MS")
  sleep 3  # the greeting
  printf 'run %d: program on screen after %d ms, resident memory %s MB\n' "$run" "$SHOWN_MS" \
    "$(resident_mb)"
  close_instrument

  launch "$BARE_WINDOW" '^Bare window$'
  bare_times+=("$SHOWN_MS")
  sleep 0.5  # settled
  printf 'run %d: bare window on screen after %d ms, resident memory %s MB\n' "$run" "$SHOWN_MS" \
    "$(resident_mb)"
  close_instrument
done
program=$(printf '%s\n' "${program_times[@]}" | median)
bare=$(printf '%s\n' "${bare_times[@]}" | median)
printf 'median over %d runs: program %s ms, bare window %s ms, ratio %.2f\n' "$RUNS" "$program" \
  "$bare" "$(echo "$program / $bare" | bc -l)"
