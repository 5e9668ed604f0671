#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window as a screen reader reads it over the AT-SPI bus: every control that shows
# has a name, the painted numbers are readable, a slider's value follows a key press, a held
# ▶▶ tells of its changes a few times, not at every step, what a panel covers is not shown and
# takes no action, and at 2× every place it is told is where the control is drawn.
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

# The middle of the control with this role and name in a tree, in the window's pixels.
center_of() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$WINDOW" | grep -E '^[XY]=')"
  awk -F'\t' -v role="$1" -v name="$2" -v X="$X" -v Y="$Y" \
    '$1 == role && $2 == name { split($7, e, ","); print e[1] - X + int(e[3] / 2), e[2] - Y + int(e[4] / 2); exit }' "$3"
}

start_session
# The introduction covers the instruction memo: a screen reader is not shown it.
t=$(tree start)
expect_line "$t" '^text\tIntroduktion\t'
! grep -q -P '^text\tVejledning\t' "$t" || fail "the covered instruction memo is showing: $(cat "$t")"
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
expect_line "$t" '^spin button\tGrundfrekvens\t220(\.0)?\t[^\t]*\t[^\t]*\t220 Hz\t'
expect_line "$t" '^label\tLængde\t'

# START hands the focus on to the first control (the keyboard help's "?"); Tab, Tab lead to
# the base-frequency slider, one step right: 220.1 Hz.
xdotool key --window "$WINDOW" --delay 100 Tab Tab Right
sleep 0.5
t=$(tree after_key)
expect_line "$t" '^spin button\tGrundfrekvens\t220\.1\t[^\t]*\tfocused\t220\.1 Hz\t'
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


# The explanation covers the base frequency's field, the instruction memo and the radio
# buttons: none is showing, and a toggle asked of the covered "Vis frekvenser" does nothing.
click_at $(center_of "push button" "Hvor kommer frekvenserne fra?" "$t")
sleep 0.5
t=$(tree explanation)
expect_line "$t" '^push button\tLuk\t'
covered=$(grep -P '^(text\t(Grundfrekvens|Vejledning)|radio button)\t' "$t" || true)
[ -z "$covered" ] || fail "covered controls are showing: $covered"
states=$(/usr/bin/python3 "$(dirname "$0")/atspi_do.py" "radio button" "Vis frekvenser" Toggle) ||
  fail "could not ask for the radio button's toggle"
[[ " $states " != *" checked "* ]] || fail "the covered radio button took a toggle: $states"
close_instrument

# At 2×, as on a projector or a fine screen: a magnifier that follows the focus is told where
# each control is in the screen's own pixels. For every control Tab reaches (buttons, the
# slider, the radio button, the memo, the block), for the entry field and in the curve window
# (its check boxes and texts), the focused object's place lies inside the focus ring drawn
# around it, its top-left corner within the ring's gap and pen (3 + 1 pixels, twice that at 2×),
# and a mouse review at the middle of that place finds it.
kill "$XVFB_PID" && XVFB_PID=""
rm -f "$CAPTURE"*
export QT_SCALE_FACTOR=2
start_display 1600x1100x24
start_instrument
wait_for_greeting
click_at 624 968  # START
sleep 0.5
magnified() {
  local shot line what extents ring ex ey ew eh rw rh rx ry
  t=$(tree "magnified_$1")
  shot="$E2E_DIR/magnified_$1.png"
  import -window root "$shot"
  line=$(awk -F'\t' '$5 == "focused" { print $1 ": " $2 "\t" $7; exit }' "$t")
  [ -n "$line" ] || fail "no object has the focus: $(cat "$t")"
  extents=${line##*$'\t'}
  ring=$(convert "$shot" -fill black +opaque 'rgb(0,64,192)' -format '%@' info:)
  IFS=, read -r ex ey ew eh <<<"$extents"
  IFS='x+' read -r rw rh rx ry <<<"$ring"
  echo "${line%%$'\t'*} at $extents, ring $ring" >>"$E2E_DIR/magnified"
  ((ex >= rx && ey >= ry && ex + ew <= rx + rw && ey + eh <= ry + rh && ex - rx <= 8 && ey - ry <= 8)) ||
    fail "${line%%$'\t'*} is told at $extents, its focus ring is drawn at $ring"
  # A mouse review at the middle of that place finds the object (or a part of it).
  /usr/bin/python3 "$(dirname "$0")/atspi_at.py" $((ex + ew / 2)) $((ey + eh / 2)) >"$E2E_DIR/at_$1" ||
    fail "could not ask what is at the middle of ${line%%$'\t'*}"
  what=${line%%$'\t'*}
  grep -q -F -x "${what%%: *}"$'\t'"${what#*: }" "$E2E_DIR/at_$1" ||
    fail "at the middle of ${line%%$'\t'*} a screen reader finds: $(tr '\n' '|' <"$E2E_DIR/at_$1")"
}
for step in $(seq 15); do
  xdotool key --window "$WINDOW" Tab
  sleep 0.3
  magnified "$step"
done
for kind in "radio button: Vis streng" "text: Vejledning" "spin button: Klods, Streng 2"; do
  grep -q "^$kind at" "$E2E_DIR/magnified" || fail "Tab did not reach $kind: $(cat "$E2E_DIR/magnified")"
done
xdotool key --window "$WINDOW" ctrl+l
sleep 0.5
magnified entry
grep -q "^text: Ny længde" "$E2E_DIR/magnified" || fail "Ctrl+L did not focus the entry field"
# The curve window's check boxes, texts and chart as well.
click_at 880 24  # "Konsonanskurve"
CURVE=$(timeout 60 xdotool search --sync --onlyvisible --name 'konsonanskurve$' | head -n1) ||
  fail "no window named 'Strimbel – konsonanskurve' appeared"
sleep 0.5
# Each Tab once the curve's window has the focus (on a busy machine the window manager gives
# it late; a Tab before that moved the focus in the main window).
for step in 1 2 3 4; do
  type_into "$CURVE" Tab
  sleep 0.3
  magnified "curve_$step"
done
grep -q "^check box: Hold tonen at" "$E2E_DIR/magnified" ||
  fail "Tab did not reach the check box 'Hold tonen': $(cat "$E2E_DIR/magnified")"
close_instrument
echo "screen reader: ok"
