#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The consonance curve in the real program: its button opens the window directly below the
# main window, a click near the pseudo-octave's dip moves the bridge to 476.2 and the two
# strings sound together at 220 and 462 Hz; the bridge block and the curve's red line stand
# at the same x; a screen reader, reading the tree over the AT-SPI bus, finds the curve as a
# chart that says where the bridge stands. The run ends with the main window while the curve
# window is still open.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_accessibility_bus

start_session

open_curve

# Directly below the main window, the left edges the same, wide: the beating pairs beside the
# readouts. (A window's X, Y, WIDTH, HEIGHT.)
geometry() {
  xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)='
}
eval "$(geometry "$WINDOW")"
main_x=$X main_bottom=$((Y + HEIGHT))
eval "$(geometry "$CURVE")"
[ "$X" = "$main_x" ] && [ "$Y" = "$main_bottom" ] && [ "$WIDTH" = 1054 ] ||
  fail "the curve window stands at ${X},${Y} (${WIDTH} wide), not at ${main_x},${main_bottom}"

import -window "$CURVE" "$E2E_DIR/curve-open.png"
expect_pixel "$E2E_DIR/curve-open.png" 41 70 "255 0 0"  # the bridge at the full length

xdotool mousemove --window "$CURVE" 333 60 click 1  # 2 pixels right of the dip at 331, on its bottom
wait_for_sound $((44100 + 66150)) 30
sleep 3.5  # the tone sounds for three seconds

expected_samples 2000 100 220 249 >"$E2E_DIR/expected.raw"
expected_samples 3000 100 220 462 >>"$E2E_DIR/expected.raw"
cmp <(captured_sound) "$E2E_DIR/expected.raw" || fail "the tones did not arrive byte for byte"

# The block's middle column (Left 327 + 4) in the main window, the red line in the curve's.
shot=$(screenshot moved)
expect_pixel "$shot" 331 240 "255 0 0"
expect_pixel "$shot" 325 240 "240 240 240"
import -window "$CURVE" "$E2E_DIR/curve-moved.png"
expect_pixel "$E2E_DIR/curve-moved.png" 331 70 "255 0 0"
[ "$(pixel "$E2E_DIR/curve-moved.png" 41 70)" != "255 0 0" ] || fail "the red line stayed at 1000"

/usr/bin/python3 "$(dirname "$0")/atspi_tree.py" strimbel >"$E2E_DIR/tree" ||
  fail "could not read the accessibility tree"
# With the dip chosen, the chart has it as its value, read as a spin box's text.
grep -q -P '^spin button\tKonsonanskurve\t476\.2\tKlodsen står ved længden 476\.2, hvor ruheden er 3 % af kurvens højeste punkt\. Nærmeste dal: forholdet 2\.10, 1284 cent \(pseudo-oktav, streng 2\x27s 1\. = streng 1\x27s 2\.\)' "$E2E_DIR/tree" ||
  fail "no chart that says where the bridge stands: $(grep -i konsonans "$E2E_DIR/tree")"

close_instrument
echo "consonance click: ok"
