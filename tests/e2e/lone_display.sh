#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as the first and only client of its X server (a bare Xvfb or Xorg with no window
# manager, as in a kiosk or a test): the connection it looks for the display with is not let go
# before the application has connected, for an X server that loses its last client resets
# itself, and a connection made meanwhile waits for the reset or is refused. Here the server
# is told to end at its first reset (-terminate): a start that let the server go, even for a
# moment, ends without a window. Then the window's icon, which the program sets only once its
# first frame is on screen, has to arrive.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

# Whether the program holds a connection to the X server: a socket of the program's whose
# peer is one of the server's (ss: the local socket's inode in column 6, its peer's in 8).
holds_the_server() {
  ss -xpn | awk -v app="pid=$APP_PID," -v server="pid=$XVFB_PID," '
    index($0, app) { peers[$8] = 1 }
    index($0, server) { ours[$6] = 1 }
    END { for (inode in peers) if (inode in ours) found = 1; exit !found }'
}

capture_sound
for run in 1 2 3; do
  exec 3>"$E2E_DIR/display"
  Xvfb -displayfd 3 -terminate -screen 0 1280x1024x24 -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec 3>&-
  # The display's number is written once the server takes connections; nothing else may
  # connect before the program does.
  until [ -s "$E2E_DIR/display" ]; do
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$E2E_DIR/xvfb.log")"
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$E2E_DIR/display")"
  XDG_RUNTIME_DIR="$E2E_DIR" QT_QPA_PLATFORM=xcb "$STRIMBEL" >"$E2E_DIR/app.log" 2>&1 &
  APP_PID=$!
  # The window is looked for only once the program holds a connection to the server, so that
  # the search's own connection ends no session.
  until holds_the_server; do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.01
  done
  until WINDOW=$(xdotool search --onlyvisible --name '^Strimbel p' 2>/dev/null | head -n1) &&
    [ -n "$WINDOW" ]; do
    kill -0 "$APP_PID" 2>/dev/null ||
      fail "run $run: the program ended before its window (the X server $(kill -0 "$XVFB_PID" \
        2>/dev/null && echo lives || echo ended)): $(head -c 300 "$E2E_DIR/app.log")"
    sleep 0.05
  done
  # The program's icon reaches the window manager after the first frame, drawn at four sizes.
  sizes=""
  for _ in $(seq 200); do
    sizes=$(xprop -id "$WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    [ -n "$sizes" ] && break
    sleep 0.05
  done
  [ "$sizes" = "Icon (16 x 16) Icon (32 x 32) Icon (64 x 64) Icon (128 x 128) " ] ||
    fail "run $run: the window's icon is '${sizes:-none}', not the program's at 16, 32, 64 and 128"
  close_instrument
  # The program was the server's last client: the server ends with it.
  timeout 10 tail --pid="$XVFB_PID" -f /dev/null || fail "the X server outlived its last client"
  XVFB_PID=""
  rm -f "$E2E_DIR/display"
done
echo "lone display: ok"
