#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The stretch of the partial series in the real program under openbox: the bridge typed to the
# pseudo-octave, the curve open, "Strækning" reached with Tab on the scale's page (Ctrl+D) and
# moved with the keys. At 2,10 the listen tone reaches the sound device byte for byte as the
# synthesis's fixed table makes it; Home takes the stretch to 2,00 and the tone to that
# series' (a tone of other bytes), and the curve is drawn anew; ten steps right bring back
# 2,10, its tone byte for byte and the curve pixel for pixel. A screen reader reads the stretch
# over the AT-SPI bus as a spin box with its name and its value's words.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_accessibility_bus
start_display
start_window_manager
capture_sound
start_instrument
wait_for_greeting

# Waits (at most 20 s) until two screenshots of window W, taken until they agree, agree with
# the picture REFERENCE too; or, with "differs", until they differ from it.
settled_shot() {
  local window=$1 name=$2 previous="" shot
  for _ in $(seq 40); do
    shot="$E2E_DIR/$name.png"
    import -window "$window" "$shot" 2>/dev/null || { sleep 0.25; continue; }
    if [ -n "$previous" ] && [ "$(compare -metric AE "$previous" "$shot" null: 2>&1)" = "0" ]; then
      echo "$shot"
      return
    fi
    cp "$shot" "$E2E_DIR/$name.previous.png"
    previous="$E2E_DIR/$name.previous.png"
    sleep 0.25
  done
  fail "window $window did not settle for the picture $name"
}
same_pictures() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]
}
# The listen button's tone (3000 ms of string 1 at 220 Hz and string 2 at 462 Hz) is the next
# 66150 bytes the device receives; it is compared with the samples of the stretch given (none:
# the fixed table).
listen_and_compare() {
  local before expected="$E2E_DIR/expected-$1.raw"
  expected_samples 3000 100 220 462 ${2:+"$2"} >"$expected"
  before=$(captured_bytes)
  click_at 348 460  # "Lyt til de to strenge slået an samtidig!"
  wait_for_sound $((before + 66150)) 60
  captured_sound | tail -c +$((before + 1)) | head -c 66150 >"$E2E_DIR/heard-$1.raw"
  cmp "$E2E_DIR/heard-$1.raw" "$expected" || fail "the listen tone at $1 did not arrive byte for byte"
  sleep 3.5  # the tone holds the window for its three seconds
  # The scale's page in front again, its focus on the stretch, for the keys and the pictures.
  xdotool windowactivate --sync "$TEACH"
}

click_at 312 484  # START
sleep 0.3
xdotool key --window "$WINDOW" ctrl+l
sleep 0.3
xdotool type --window "$WINDOW" --delay 50 "476.2"
click_at 528 340  # LUK
click_at 440 12   # "Konsonanskurve"
CURVE=$(timeout 60 xdotool search --sync --onlyvisible --name 'konsonanskurve$' | head -n1) ||
  fail "the curve did not open"
xdotool key --window "$WINDOW" ctrl+d
TEACH=$(timeout 10 xdotool search --sync --onlyvisible --name 'lyt og lær$' | head -n1) ||
  fail "Ctrl+D did not open the scale's page"
xdotool windowactivate --sync "$TEACH"
sleep 0.5
xdotool key --delay 100 Tab Tab Tab  # from "Spil skalaen" past the buttons that save the scale

listen_and_compare 2.10
curve210=$(settled_shot "$CURVE" curve-2.10)
teach210=$(settled_shot "$TEACH" teach-2.10)

xdotool key Home  # the ordinary octave
listen_and_compare 2.00 2.00
cmp -s "$E2E_DIR/heard-2.00.raw" "$E2E_DIR/heard-2.10.raw" && fail "the tone did not change at 2,00"
curve200=$(settled_shot "$CURVE" curve-2.00)
settled_shot "$TEACH" teach-2.00 >/dev/null
same_pictures "$curve200" "$curve210" && fail "the curve was not drawn anew at 2,00"
/usr/bin/python3 "$(dirname "$0")/atspi_tree.py" strimbel >"$E2E_DIR/tree" ||
  fail "could not read the accessibility tree"
grep -P '^spin button\tStrækning\t2\.0\t.*\tfocused\t2\.00\t' "$E2E_DIR/tree" >/dev/null ||
  fail "the stretch is not read as 'Strækning, 2.00': $(grep -i 'strækning' "$E2E_DIR/tree")"

xdotool key --delay 50 Right Right Right Right Right Right Right Right Right Right
listen_and_compare back-to-2.10
cmp "$E2E_DIR/heard-back-to-2.10.raw" "$E2E_DIR/heard-2.10.raw" || fail "the tone did not come back"
back=$(settled_shot "$CURVE" curve-back-to-2.10)
same_pictures "$back" "$curve210" ||
  fail "the curve at 2,10 again differs from the first in $(compare -metric AE "$back" "$curve210" null: 2>&1) pixels"
same_pictures "$(settled_shot "$TEACH" teach-back-to-2.10)" "$teach210" ||
  fail "the scale's page at 2,10 again differs from the first"

close_instrument
echo "stretch: ok"
