#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program under wine without a sound device, started as the desktop starts it
# (without a console):
#   no_sound.sh STRIMBEL.EXE
# the notice titled "Strimbel" tells the pupil once, the instrument stays in use under it, and
# the warning goes once into strimbel.log beside the user's settings.
STRIMBEL_EXE=$1
source "$(dirname "$0")/../e2e/harness.sh"
source "$(dirname "$0")/wine.sh"

export WINEPREFIX=$E2E_DIR/prefix WINEDEBUG=-all
wine_private_prefix "$WINEPREFIX"
trap 'wine_end "$WINEPREFIX"; cleanup' EXIT

start_display
start_window_manager
echo 'pcm.!default { type hw card 31 }' >"$E2E_DIR/asound.conf"
export ALSA_CONFIG_PATH=$E2E_DIR/asound.conf

# `start` gives the program no console; /wait keeps wine's process for as long as it runs.
wine cmd /c start /wait "" "$(winepath -w "$STRIMBEL_EXE")" >"$E2E_DIR/app.log" 2>&1 &
APP_PID=$!
WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --name '^Strimbel på fnasko!' | head -n1) ||
  fail "no window within 60 s: $(head -c 300 "$E2E_DIR/app.log")"
NOTICE=$(timeout 30 xdotool search --sync --onlyvisible --name '^Strimbel$' | head -n1) ||
  fail "no notice titled 'Strimbel' appeared"
sleep 2.5  # the greeting's two seconds, in silence
click_at 312 484  # START, with the notice open
sleep 0.5
shot=$(screenshot instrument)
expect_pixel "$shot" 100 484 "240 240 240"  # START has gone: the window answered
click_at 348 460                             # a second silent tone: no second notice
sleep 3.5
[ "$(xdotool search --onlyvisible --name '^Strimbel$' | wc -l)" -eq 1 ] || fail "more than one notice"
log=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Roaming/strimbel/strimbel.log
[ "$(grep -c '^strimbel: cannot open the sound device' "$log" 2>/dev/null)" = 1 ] ||
  fail "expected one warning in the log: $(cat "$log" 2>/dev/null)"
xdotool windowactivate --sync "$WINDOW" key alt+F4
timeout 30 tail --pid="$APP_PID" -f /dev/null || fail "the program did not end after its window closed"
APP_PID=""
echo "the Windows program without a sound device: ok"
