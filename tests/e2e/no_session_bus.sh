#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A login without a session bus (a kiosk, a network home, a read-only HOME): the program starts
# without autolaunching a bus, so it leaves no bus daemon behind and writes nothing to HOME. A
# scale factor the window cannot be shown at is named once and dropped: the window is at scale 1.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_display
capture_sound
home="$E2E_DIR/home"
mkdir "$home"
chmod 555 "$home"
# Caches go where the harness's XDG_CACHE_HOME says, outside this HOME: Fontconfig, finding
# the system's font cache out of date (as on a freshly installed machine), writes one of its
# own, and with nowhere to write says so on stderr.
launch_window "$E2E_DIR/app.log" '^Strimbel p' 0.05 \
  env -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
  XDG_RUNTIME_DIR="$E2E_DIR" HOME="$home" QT_SCALE_FACTOR=0 "$STRIMBEL"

eval "$(xdotool getwindowgeometry --shell "$WINDOW" | grep -E '^(WIDTH|HEIGHT)=')"
[ "$WIDTH x $HEIGHT" = "754 x 512" ] || fail "the window is $WIDTH x $HEIGHT, not 754 x 512"
sleep 2.5  # the greeting
close_instrument

for pid in $(pgrep -x dbus-daemon); do
  if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -q -x -F "HOME=$home"; then
    kill "$pid"
    fail "a bus daemon was autolaunched and outlived the program"
  fi
done
[ -z "$(ls -A "$home")" ] || fail "the program wrote to HOME: $(ls -A "$home")"
warning='strimbel: QT_SCALE_FACTOR=0 is not a scale factor (a number above 0); the window starts at scale 1'
[ "$(cat "$E2E_DIR/app.log")" = "$warning" ] || fail "expected the scale factor's warning alone: $(cat "$E2E_DIR/app.log")"
echo "no session bus: ok"
