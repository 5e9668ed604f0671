#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Exercise 1 answers back, in the real program under openbox: after the exercise the pupil
# marks the unison and the pseudo-octave with M, the curve staying closed; "Vis svar" opens
# the curve with both marks above it and the answer, which a screen reader reads over the
# AT-SPI bus. Then the scale of the dips is saved through the save dialog as a Scala file and
# played: the first half, up and down on the instrument's own timbre, reaches the sound device
# byte for byte as the listen tones of its frequencies.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_accessibility_bus
start_display
start_window_manager
capture_sound
STRIMBEL_ARGS=(--seed 7)
start_instrument
wait_for_greeting

# Waits (at most 10 s) until pixel X Y of a fresh screenshot of window W is "r g b".
wait_for_pixel() {
  local window=$1 x=$2 y=$3 colour=$4 deadline=$((SECONDS + 10))
  until import -window "$window" "$E2E_DIR/wait.png" 2>/dev/null &&
    [ "$(pixel "$E2E_DIR/wait.png" "$x" "$y")" = "$colour" ]; do
    [ $SECONDS -lt $deadline ] || fail "pixel ($x, $y) did not become '$colour'"
    sleep 0.1
  done
}
# And until it is anything but "r g b".
wait_for_change() {
  local window=$1 x=$2 y=$3 colour=$4 deadline=$((SECONDS + 10))
  until import -window "$window" "$E2E_DIR/wait.png" 2>/dev/null &&
    [ "$(pixel "$E2E_DIR/wait.png" "$x" "$y")" != "$colour" ]; do
    [ $SECONDS -lt $deadline ] || fail "pixel ($x, $y) stayed '$colour'"
    sleep 0.1
  done
}
purple="128 0 128" face="240 240 240"

click_at 312 484                            # START
wait_for_pixel "$WINDOW" 100 300 "$face"     # the introduction gone
click_at 588 24                             # the partials editor, and back: the exercises come
click_at 568 346
click_at 60 428                             # "Opgave 1"
click_at 537 412                            # its "Tilbage": the hunt begins
wait_for_change "$WINDOW" 531 451 "$face"    # "Marker her" in the free corner
[ "$(xdotool search --onlyvisible --name 'konsonanskurve$' | head -n1)" = "" ] ||
  fail "the curve is open during the hunt"

xdotool key --window "$WINDOW" m             # the unison, at the full length
wait_for_pixel "$WINDOW" 41 264 "$purple"
xdotool key --window "$WINDOW" ctrl+l
sleep 0.3
xdotool type --window "$WINDOW" --delay 50 "476.2"
click_at 528 340                            # LUK
wait_for_pixel "$WINDOW" 331 240 "255 0 0"   # the block at the pseudo-octave
xdotool key --window "$WINDOW" m
wait_for_pixel "$WINDOW" 331 264 "$purple"
shot=$(screenshot marks)
expect_pixel "$shot" 200 264 "$face"        # no tick between the marks

click_at 576 492                            # "Vis svar"
CURVE=$(timeout 10 xdotool search --sync --onlyvisible --name 'konsonanskurve$' | head -n1) ||
  fail "Vis svar did not open the curve"
TEACH=$(timeout 10 xdotool search --sync --onlyvisible --name 'lyt og lær$' | head -n1) ||
  fail "Vis svar did not open the answer"
wait_for_pixel "$CURVE" 41 12 "$purple"     # the marks above the curve
wait_for_pixel "$CURVE" 331 12 "$purple"
import -window "$TEACH" "$E2E_DIR/answer.png"

/usr/bin/python3 "$(dirname "$0")/atspi_tree.py" strimbel >"$E2E_DIR/tree" ||
  fail "could not read the accessibility tree"
grep -P '\tSvar på dine mærker\t' "$E2E_DIR/tree" | grep -q 'Mærke 1 ved længde 1000: fundet!' ||
  fail "the answer is not read: $(grep -i 'mærke' "$E2E_DIR/tree" | head -c 600)"
grep -P '\tSvar på dine mærker\t' "$E2E_DIR/tree" |
  grep -q "Mærke 2 ved længde 476.2: fundet! 0 cent over dalen ved 2.10 (pseudo-oktav), hvor streng 2's 1. = streng 1's 2." ||
  fail "the pseudo-octave's line is not read"

# The scale: its page, saved as a Scala file through the dialog.
xdotool mousemove --window "$TEACH" 330 14 click 1
sleep 0.3
xdotool mousemove --window "$TEACH" 200 46 click 1  # "Gem som Scala (.scl)"
timeout 10 xdotool search --sync --onlyvisible --name 'lyt og lær$' >/dev/null
for _ in $(seq 100); do
  [ "$(xdotool search --onlyvisible --name 'lyt og lær$' | wc -l)" -ge 2 ] && break
  sleep 0.1
done
xdotool type --delay 20 "$E2E_DIR/strimbel.scl"
xdotool key Return
for _ in $(seq 100); do [ -s "$E2E_DIR/strimbel.scl" ] && break; sleep 0.1; done
[ -s "$E2E_DIR/strimbel.scl" ] || fail "the Scala file was not saved"
printf '! Strimbel: the dips of the consonance curve\r\n!\r\nStrimbel: dalene i konsonanskurven, grundtone 220 Hz\r\n 9\r\n!\r\n 535.195\r\n 749.273\r\n 963.350\r\n 1284.467\r\n 1605.584\r\n 1712.623\r\n 2033.740\r\n 2354.857\r\n 2568.934\r\n' |
  cmp - "$E2E_DIR/strimbel.scl" || fail "the Scala file differs: $(cat "$E2E_DIR/strimbel.scl")"

# "Spil skalaen": up and down on the own timbre, each note the listen tone of its frequency.
before=$(captured_bytes)
xdotool mousemove --window "$TEACH" 60 46 click 1
for f in 220 300 339 384 462 556 592 712 857 970 857 712 592 556 462 384 339 300 220; do
  expected_samples 700 100 220 "$f" >>"$E2E_DIR/scale.raw"
done
size=$(stat -c %s "$E2E_DIR/scale.raw")
wait_for_sound $((before + size)) 60
captured_sound | tail -c +$((before + 1)) | head -c "$size" | cmp - "$E2E_DIR/scale.raw" ||
  fail "the scale did not arrive byte for byte as the listen tones"
xdotool mousemove --window "$TEACH" 60 46 click 1  # "Stop"

close_instrument
echo "teach hunt and scale: ok"
