#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The start on an X server that the program has to itself. An X server resets when its last
# client leaves and refuses the connections that come meanwhile; the program looks at the
# display before Qt connects to it, and that look must not be the last client to leave (Qt
# then met the reset, printed "could not connect to display" and aborted). Here the server
# ends at its reset (-terminate): the program still shows its window. And where Qt cannot
# connect after the look could (a server with room for one client more), the program says so
# in one line and ends with status 1, without an abort.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

# No xdotool may talk to this server before the program holds a connection to it: its end
# would end the server. The program's first socket is its look at the display.
XVFB_ARGS=(-terminate)
start_display
capture_sound
env QT_QPA_PLATFORM=xcb "$STRIMBEL" >"$E2E_DIR/app.log" 2>&1 &
APP_PID=$!
deadline=$((SECONDS + 60))
until find "/proc/$APP_PID/fd" -lname 'socket:*' 2>/dev/null | grep -q .; do
  kill -0 "$APP_PID" 2>/dev/null || break
  [ $SECONDS -lt $deadline ] || fail "the program opened no connection within 60 s"
  sleep 0.01
done
until WINDOW=$(command xdotool search --onlyvisible --name '^Strimbel p' 2>/dev/null | head -n1) &&
  [ -n "$WINDOW" ]; do
  if ! kill -0 "$APP_PID" 2>/dev/null; then
    status=0
    wait "$APP_PID" || status=$?
    fail "the program ended with status $status before its window: $(head -c 300 "$E2E_DIR/app.log")"
  fi
  kill -0 "$XVFB_PID" 2>/dev/null || fail "the X server ended at a reset before the window came"
  [ $SECONDS -lt $deadline ] || fail "no window within 60 s"
  sleep 0.05
done
wait_for_greeting
close_instrument
! grep -q 'qt.qpa' "$E2E_DIR/app.log" || fail "Qt complained: $(cat "$E2E_DIR/app.log")"
kill "$XVFB_PID" 2>/dev/null || true
wait "$XVFB_PID" 2>/dev/null || true

# A server with room for exactly one client more: the program's look at the display takes it,
# and Qt's own connection is refused.
XVFB_ARGS=(-noreset -maxclients 64)
start_display
coproc FILL { exec "$(dirname "$0")/fill_display.py"; }
OTHER_PIDS+=("$FILL_PID")
read -r -t 60 held <&"${FILL[0]}" || fail "fill_display.py did not fill the server"
status=0
timeout 60 env QT_QPA_PLATFORM=xcb "$STRIMBEL" >"$E2E_DIR/full.log" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "on a full server ($held clients) the program ended with status $status," \
  "not 1: $(head -c 600 "$E2E_DIR/full.log")"
# Xlib writes the server's reason for the refusal itself; besides it, the program's one line.
lines=$(grep -v -x 'Maximum number of clients reached' "$E2E_DIR/full.log" || true)
expected="strimbel: no display to open the window on (cannot connect to the X display \"$DISPLAY\"); start it from a desktop session"
[ "$lines" = "$expected" ] || fail "on a full server the program said: $lines"
echo "display start: ok"
