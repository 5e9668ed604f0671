#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window as a screen reader reads it over the AT-SPI bus: every control that shows
# has a name, the painted numbers are readable, a slider's value follows a key press, and a held
# ▶▶ tells of its changes a few times, not at every step.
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
unnamed=$(awk -F'\t' '$1 ~ /^(push button|radio button|slider|spin button|text|entry|label)$/ && $2 == ""' "$t")
[ -z "$unnamed" ] || fail "controls without a name: $unnamed"
expect_line "$t" '^push button\tLyt til de to strenge slået an samtidig!\t'
expect_line "$t" '^push button\tFlyt klodsen en plads til højre!\t'
expect_line "$t" '^push button\tLængde, Streng 2: 1000\t'
expect_line "$t" '^push button\tFrekvens, Streng 2: 220Hz\t'
# The base frequency is a spin box whose text is its value with the unit, which Orca speaks.
expect_line "$t" '^spin button\tGrundfrekvens\t220(\.0)?\t.*\t220 Hz$'
expect_line "$t" '^label\tLængde\t'

# START hands the focus on to the first control (the keyboard help's "?"); Tab, Tab lead to
# the base-frequency slider, one step right: 220.1 Hz.
xdotool key --window "$WINDOW" --delay 100 Tab Tab Right
sleep 0.5
t=$(tree after_key)
expect_line "$t" '^spin button\tGrundfrekvens\t220\.1\t[^\t]*\tfocused\t220\.1 Hz$'
expect_line "$t" '^label\tFrekvens, Streng 1: 220\.1Hz\t|^push button\tFrekvens, Streng 1: 220\.1Hz\t'

# Holding ▶▶ for 1.5 s: a step every 10 ms, each changing string 2's length, frequency and
# partial labels and the block's value. A screen reader hears of these changes once the burst
# is over (and twice a second while it goes on), with the last state, not of every step.
/usr/bin/python3 "$(dirname "$0")/atspi_events.py" 4 >"$E2E_DIR/events" &
listener=$!
for _ in $(seq 100); do
  grep -q '^listening' "$E2E_DIR/events" && break
  sleep 0.05
done
xdotool mousemove --window "$WINDOW" 412 424 mousedown 1  # ▶▶
sleep 1.5
xdotool mouseup 1
wait "$listener" || fail "could not listen to the accessibility bus"
t=$(tree after_hold)
length=$(grep -oP '^push button\tLængde, Streng 2: \K[0-9]+' "$t")
[ "$length" -le 950 ] || fail "holding ▶▶ left string 2 at length $length"
# Each object tells of its changes a few times, not once a step; the length box's last name
# is the length it shows.
flood=$(awk -F'\t' 'NF == 4 && ($1 > 8 || $2 > 8 || $3 > 8)' "$E2E_DIR/events")
[ -z "$flood" ] || fail "objects that told of every step: $flood"
grep -q -P "^[1-8]\t0\t0\tLængde, Streng 2: $length\$" "$E2E_DIR/events" ||
  fail "the length box's name changes did not end with $length: $(cat "$E2E_DIR/events")"
grep -q -P '^0\t[1-8]\t0\tKlods, Streng 2$' "$E2E_DIR/events" ||
  fail "the block did not tell of its new value: $(cat "$E2E_DIR/events")"

close_instrument
echo "screen reader: ok"
