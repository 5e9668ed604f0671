#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The instrument on a desktop's sound server, as a school's Debian plays it: a headless PipeWire
# reached through ALSA's "default" device on the path SOUND_PATH names (`pipewire`:
# pipewire-alsa; `pulse`: ALSA's pulse plugin, served by pipewire-pulse), its null sink's
# monitor recorded. Three starts: each greeting heard whole (2000 ms), and no notice and no
# line on stderr. Then a listen tone heard whole (3000 ms) with the window answering at its
# end; then "Hold tonen" with a drag along the curve, string 2 gliding up through 462 Hz with no
# gap and no click, faded in and out, rendered at real-time priority where the system allows
# it. Nowhere in the recording a gap or a run of DC (a starved unsigned 8-bit stream's filler).
# With SLOW_START set, the program is held up for that many milliseconds after each opening
# of the device, before its first write (the server's stream has begun by then).
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3 FAILING_PCM=$4 LIVE_SAMPLES=$5
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/pipewire.sh"

path=${SOUND_PATH:?SOUND_PATH names the sound path: pipewire or pulse}
start_display
start_sound_server "$path"

stretches() {
  "$LIVE_SAMPLES" stretches "$MONITOR" || fail "the recording is not clean"
}
# The length of the Nth stretch (1 = the first) lies within 10 ms of $2.
expect_stretch() {
  local length
  length=$(stretches | sed -n "$1p" | awk '{print $2}')
  [ -n "$length" ] && [ $((length - $2)) -le 10 ] && [ $(($2 - length)) -le 10 ] ||
    fail "stretch $1 lasts ${length:-nothing} ms, expected $2 ms: $(stretches | tr '\n' '|')"
}
no_notice() {
  [ "$(xdotool search --onlyvisible --name '^Strimbel$' 2>/dev/null | wc -l)" -eq 0 ] ||
    fail "a notice opened ($1): $(cat "$E2E_DIR/app.log")"
  [ ! -s "$E2E_DIR/app.log" ] || fail "the program wrote on stderr ($1): $(cat "$E2E_DIR/app.log")"
}
at_rest() {
  [ "$(pixel "$(screenshot rest)" 315 146)" = "240 240 240" ]
}

if [ -n "${SLOW_START:-}" ]; then
  export FAILING_PCM_SLOW_START=$SLOW_START E2E_PRELOAD=$FAILING_PCM
fi
for run in 1 2 3; do
  start_instrument
  wait_for_stretches "$run" 15
  expect_stretch "$run" 2000
  wait_until at_rest  # the greeting's hold is over
  sleep 0.5           # a notice would be on screen by now
  no_notice "start $run"
  [ $run = 3 ] || close_instrument
done
echo "three starts on $path: greetings whole, no notice"

click_at 312 484  # START
sleep 0.3
click_at 348 460  # "Lyt til de to strenge slået an samtidig!"
clicked=$(date +%s%N)
wait_until sh -c "[ \$('$LIVE_SAMPLES' stretches '$MONITOR' | grep -c .) -ge 4 ]"
until at_rest; do
  [ $((($(date +%s%N) - clicked) / 1000000)) -lt 5000 ] || fail "the window did not answer after the tone"
done
answered=$((($(date +%s%N) - clicked) / 1000000))
echo "listen click -> the window at rest: $answered ms (the tone lasts 3000 ms)"
[ "$answered" -lt 4000 ] || fail "the window answered $((answered - 3000)) ms after the tone's end"
wait_for_stretches 4 10
expect_stretch 4 3000
no_notice "the listen tone"

click_at 440 12  # "Konsonanskurve" (START was pressed before the listen tone)
CURVE=$(timeout 10 xdotool search --sync --onlyvisible --name 'konsonanskurve$' | head -n1) ||
  fail "no window named 'Strimbel – konsonanskurve' appeared"
sleep 0.5
# A short drag takes the bridge back to x 300 (length 532, string 2 at 413 Hz); then "Hold tonen",
# and a drag while it sounds up to x 362 (length 421, 522 Hz); then the tone is let go.
xdotool mousemove --window "$CURVE" 320 60 mousedown 1
for x in $(seq 318 -2 300); do
  xdotool mousemove --window "$CURVE" "$x" 60
  sleep 0.05
done
xdotool mouseup 1
wait_for_stretches 5 10
xdotool mousemove --window "$CURVE" 612 116 click 1  # "Hold tonen"
sleep 0.5
if chrt -f 1 true 2>/dev/null; then
  # Allowed here: the thread that renders the tone runs at a real-time policy (FIFO 1, RR 2).
  policy=$(for task in /proc/"$APP_PID"/task/*; do
    [ "$(cat "$task/comm")" != strimbel-tone ] || sed 's/^.*) //' "$task/stat" | awk '{print $39}'
  done)
  echo "$policy" | grep -q -x -E '1|2' ||
    fail "the tone's thread runs at policy '${policy:-none}', not at real-time priority"
fi
xdotool mousemove --window "$CURVE" 300 60 mousedown 1
for x in $(seq 302 2 362); do
  xdotool mousemove --window "$CURVE" "$x" 60
  sleep 0.05
done
xdotool mouseup 1
sleep 0.5
xdotool mousemove --window "$CURVE" 612 116 click 1  # "Hold tonen" off
wait_for_stretches 6 10
read -r from length _ <<<"$(stretches | sed -n 6p)"
"$LIVE_SAMPLES" cut "$MONITOR" $((from - 50)) $((length + 100)) "$E2E_DIR/held.raw"
"$LIVE_SAMPLES" glide "$E2E_DIR/held.raw" 380 560 462 || fail "the held tone did not glide cleanly"
no_notice "the live tone"

close_instrument
stretches
echo "desktop sound through $path: ok"
