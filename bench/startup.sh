#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the real program under Xvfb: from launch until its window is on screen (mapped)
# and until its first frame (its first picture in that window), and its resident memory once
# the greeting has played; the same for a bare Qt Widgets window of the same size with one
# line of text, in runs interleaved with the program's, as the yardstick. The times come from
# the X server's own events (first_frame, built beside the bare window), which has no polling
# steps and whose connection keeps the server from resetting between runs, as a desktop's
# clients do. Beside them the processor time of each one's main thread until its first frame,
# which depends far less on what else the machine runs; each figure as the median of the
# runs, with its quartiles.
# Usage: startup.sh STRIMBEL WM_CLOSE BARE_WINDOW [RUNS]
STRIMBEL=$1 WM_CLOSE=$2 BARE_WINDOW=$3 TONE_SAMPLES=unused
RUNS=${4:-10}
FIRST_FRAME=$(dirname "$BARE_WINDOW")/first_frame
source "$(dirname "$0")/../tests/e2e/harness.sh"

# Starts PROGRAM, waits for its window whose name begins with TITLE and its first frame, and
# sets MAPPED_MS and FRAME_MS to the times they took and CPU_MS to the main thread's processor
# time until then, with APP_PID and WINDOW. A start the X server refused is tried again and
# not timed.
launch() {
  local tries=0
  while :; do
    # Without a session bus both start as the program does: no bus autolaunched.
    if "$FIRST_FRAME" "$2" env XDG_RUNTIME_DIR="$E2E_DIR" \
      DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}" "$1" \
      >"$E2E_DIR/frame" 2>"$E2E_DIR/launch.log"; then
      break
    fi
    tries=$((tries + 1))
    grep -q -E 'could not connect to display|cannot connect to the X display' "$E2E_DIR/launch.log" &&
      [ "$tries" -le 2 ] || fail "no window /$2/ with a frame: $(head -c 300 "$E2E_DIR/launch.log")"
  done
  read -r _ MAPPED_MS _ FRAME_MS _ WINDOW _ APP_PID _ CPU_MS <"$E2E_DIR/frame"
}

# Closes the window as its close button does and waits for the program to end (it is
# first_frame's child, not this shell's).
close_started() {
  "$WM_CLOSE" "$WINDOW"
  timeout 10 tail --pid="$APP_PID" -f /dev/null || fail "the program did not end after its close"
  APP_PID=""
}

resident_mb() {
  printf '%.1f' "$(echo "$(awk '/VmRSS/ { print $2 }' "/proc/$APP_PID/status") / 1024" | bc -l)"
}

# The median of the numbers on standard input, with its quartiles: "MEDIAN LOWER UPPER".
median() {
  sort -n | awk '
    function at(q,   i, f) { i = 1 + q * (NR - 1); f = int(i); return v[f] + (i - f) * (v[f + 1] - v[f]) }
    { v[NR] = $1 }
    END { v[NR + 1] = v[NR]; printf "%s %.1f %.1f\n", at(0.5), at(0.25), at(0.75) }'
}

start_display
capture_sound
program_mapped=() program_frames=() program_cpu=() bare_mapped=() bare_frames=() bare_cpu=()
for run in $(seq "$RUNS"); do
  launch "$STRIMBEL" 'Strimbel p'
  program_mapped+=("$MAPPED_MS") program_frames+=("$FRAME_MS") program_cpu+=("$CPU_MS")
  sleep 3  # the greeting
  printf 'run %d: program on screen after %s ms, first frame after %s ms (main thread %s ms on a processor), resident memory %s MB\n' \
    "$run" "$MAPPED_MS" "$FRAME_MS" "$CPU_MS" "$(resident_mb)"
  close_started

  launch "$BARE_WINDOW" 'Bare window'
  bare_mapped+=("$MAPPED_MS") bare_frames+=("$FRAME_MS") bare_cpu+=("$CPU_MS")
  sleep 0.5  # settled
  printf 'run %d: bare window on screen after %s ms, first frame after %s ms (main thread %s ms on a processor), resident memory %s MB\n' \
    "$run" "$MAPPED_MS" "$FRAME_MS" "$CPU_MS" "$(resident_mb)"
  close_started
done
ratio() {  # ratio WHAT "PROGRAM'S TIMES" "BARE WINDOW'S TIMES"
  local program program_low program_high bare bare_low bare_high
  read -r program program_low program_high < <(printf '%s\n' $2 | median)
  read -r bare bare_low bare_high < <(printf '%s\n' $3 | median)
  printf 'median over %d runs, %s: program %s ms (quartiles %s–%s), bare window %s ms (%s–%s), ratio %.2f\n' \
    "$RUNS" "$1" "$program" "$program_low" "$program_high" "$bare" "$bare_low" "$bare_high" \
    "$(echo "$program / $bare" | bc -l)"
}
ratio "on screen" "${program_mapped[*]}" "${bare_mapped[*]}"
ratio "first frame" "${program_frames[*]}" "${bare_frames[*]}"
ratio "main thread's processor time to the first frame" "${program_cpu[*]}" "${bare_cpu[*]}"
