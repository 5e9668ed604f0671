#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window as a screen reader reads it over the AT-SPI bus: every control that shows
# has a name, the painted numbers are readable, and a slider's value follows a key press.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_accessibility_bus

tree() {
  /usr/bin/python3 "$(dirname "$0")/atspi_tree.py" strimbel >"$E2E_DIR/$1.tree" ||
    fail "could not read the accessibility tree"
  echo "$E2E_DIR/$1.tree"
}
expect_line() {
  grep -q -P "$2" "$1" || fail "no '$2' in the accessibility tree: $(cat "$1")"
}

start_session
click_at 312 484  # START
sleep 0.5
t=$(tree instrument)
# Every button, radio button, slider and text field that shows is named.
unnamed=$(awk -F'\t' '$1 ~ /^(push button|radio button|slider|text|entry|label)$/ && $2 == ""' "$t")
[ -z "$unnamed" ] || fail "controls without a name: $unnamed"
expect_line "$t" '^push button\tLyt til de to strenge slået an samtidig!\t'
expect_line "$t" '^push button\tFlyt klodsen en plads til højre!\t'
expect_line "$t" '^push button\tLængde, Streng 2: 1000\t'
expect_line "$t" '^push button\tFrekvens, Streng 2: 220Hz\t'
expect_line "$t" '^slider\tGrundfrekvens\t220(\.0)?\t'
expect_line "$t" '^label\tLængde\t'

# START hands the focus on to the first control (the keyboard help's "?"); Tab, Tab lead to
# the base-frequency slider, one step right: 220.1 Hz.
xdotool key --window "$WINDOW" --delay 100 Tab Tab Right
sleep 0.5
t=$(tree after_key)
expect_line "$t" '^slider\tGrundfrekvens\t220\.1\t'
expect_line "$t" '^label\tFrekvens, Streng 1: 220\.1Hz\t|^push button\tFrekvens, Streng 1: 220\.1Hz\t'

close_instrument
echo "screen reader: ok"
