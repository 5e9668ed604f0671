#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The held tone on a device that fails and comes back, as a USB headset unplugged and plugged in
# again does (the preloaded device fails while a control file exists): the tone comes back with
# the device while "Hold tonen" stays on and the curve stays the sounding tone's; a second
# failure after it came back is warned of and told again; a device that stays away is given up
# after the retries, "Hold tonen" goes off and a notice says so. The window answers throughout.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3 FAILING_PCM=$4
source "$(dirname "$0")/harness.sh"

control="$E2E_DIR/device-down"
start_display
capture_sound
FAILING_PCM_CONTROL=$control E2E_PRELOAD=$FAILING_PCM start_instrument
wait_for_greeting
open_curve

# The toggle and the caption under it, as the pupil sees them.
toggle() {
  import -window "$CURVE" -crop 170x40+596+106 "$E2E_DIR/$1.png"
  echo "$E2E_DIR/$1.png"
}
same() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}
notices_are() {
  [ "$(xdotool search --onlyvisible --name '^Strimbel$' 2>/dev/null | wc -l)" -eq "$1" ]
}
wait_for() {
  local what=$1 deadline=$((SECONDS + $2))
  shift 2
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "$what: $(cat "$E2E_DIR/app.log")"
    sleep 0.1
  done
}
grows() {
  local before
  before=$(captured_bytes)
  sleep 0.3
  [ "$(captured_bytes)" -gt $((before + 20000)) ]
}
stops() {
  local before
  before=$(captured_bytes)
  sleep 0.5
  [ "$(captured_bytes)" -eq "$before" ]
}
logged() {
  [ "$(grep -c -F "$1" "$E2E_DIR/app.log")" -eq "$2" ]
}

off=$(toggle off)
xdotool mousemove --window "$CURVE" 612 116 click 1  # "Hold tonen"
wait_for "the held tone did not sound" 10 grows
held=$(toggle held)
same "$off" "$held" && fail "ticking \"Hold tonen\" changed nothing on screen"

# Unplugged: the tone stops, the pupil is told once.
echo EIO >"$control"
wait_for "no warning of the failed device" 10 logged 'the sound device failed (Input/output error)' 1
wait_for "the tone did not stop" 10 stops
wait_for "no notice" 10 notices_are 1
same "$held" "$(toggle failed)" || fail "\"Hold tonen\" or its caption changed while the device was away"

# Plugged in again: the tone comes back without a click on anything.
rm "$control"
wait_for "the tone did not come back with the device" 10 grows
same "$held" "$(toggle back)" || fail "\"Hold tonen\" or its caption changed when the device came back"
sleep 0.5  # past the time after which the device counts as back

# Unplugged again, gone altogether this time (it cannot even be opened): news again, on stderr
# and in a second notice; then it stays away and is given up: "Hold tonen" off, the caption the
# listen tones', a third notice.
echo VANISHED >"$control"
wait_for "no warning of the second failure" 10 logged 'the sound device failed (No such device)' 1
wait_for "no warning that it cannot be opened" 10 logged 'cannot open the sound device "default" (No such device)' 1
wait_for "no second notice" 10 notices_are 2
wait_for "the tone was not given up" 30 logged 'the sound device did not come back; the held tone is turned off' 1
wait_for "no notice that the tone is off" 10 notices_are 3
wait_for "\"Hold tonen\" stayed on" 10 same "$off" "$(toggle given-up)"
[ "$(grep -c strimbel: "$E2E_DIR/app.log")" -eq 4 ] || fail "more warnings than four: $(cat "$E2E_DIR/app.log")"

close_instrument
echo "live tone on a device that comes back: ok"
