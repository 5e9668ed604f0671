#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The consonance curve on a school laptop's screen under a real window manager (openbox):
# 1366 × 768, and 1280 × 720 with a desktop's panel at the bottom or the top (a dock window
# that reserves its strip, as a task bar does). Where there is room right above or below the
# main window where it stands, the curve stands there (on the low screen lower and wider, its
# side column in three columns); else the main window moves up just enough and the curve
# stands below it. It covers no control of the main window (their places on the screen as a
# screen reader finds them), and when it closes the main window stands where it stood.
# The screen, the panel and the language come from CURVE_SCREEN (1366x768), CURVE_PANEL
# ("bottom 30", "top 48"; none unless given) and CURVE_LANGUAGE (da or en).
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3 DESKTOP_PANEL=$6 HELD_KEYS=$7
source "$(dirname "$0")/harness.sh"

screen=${CURVE_SCREEN:-1366x768}
screen_w=${screen%x*} screen_h=${screen#*x}
start_display "${screen}x24"
start_accessibility_bus
start_window_manager
panel_top=0 panel_bottom=0
if [ -n "${CURVE_PANEL:-}" ]; then
  read -r edge panel_height <<<"$CURVE_PANEL"
  "$DESKTOP_PANEL" "$edge" "$panel_height" &
  OTHER_PIDS+=($!)
  if [ "$edge" = top ]; then panel_top=$panel_height; else panel_bottom=$panel_height; fi
  # The window manager has taken the strip out of the work area once it says so (on a busy
  # machine that can take some seconds).
  work_area="0, $panel_top, $screen_w, $((screen_h - panel_height))"
  for _ in $(seq 400); do
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= $work_area" && break
    sleep 0.05
  done
  xprop -root _NET_WORKAREA | grep -q "= $work_area" ||
    fail "the window manager did not reserve the panel: $(xprop -root _NET_WORKAREA)"
fi
area_top=$panel_top area_bottom=$((screen_h - panel_bottom))
if [ "${CURVE_LANGUAGE:-da}" = en ]; then
  STRIMBEL_ARGS=(--language en) WINDOW_NAME='^Strimbel off kilter!' CURVE_NAME='consonance curve$'
else
  CURVE_NAME='konsonanskurve$'
fi
capture_sound
start_instrument
wait_for_greeting

# The rectangle of one of the main window's controls on the screen: its name and its place in
# the window's client area.
control() {
  local x y
  read -r x y <<<"$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ { x = $NF }
      /Absolute upper-left Y/ { y = $NF } END { print x, y }')"
  echo "$1" $((x + $2)) $((y + $3)) "$4" "$5"
}
read -r main_x main_y main_w main_h <<<"$(settled_frame "$WINDOW")"

click_at 312 484  # START
sleep 0.3
type_into "$WINDOW" ctrl+k
CURVE=$(timeout 60 xdotool search --sync --onlyvisible --name "$CURVE_NAME" | head -n1) ||
  fail "no curve window appeared"

read -r curve_x curve_y curve_w curve_h <<<"$(settled_frame "$CURVE")"
read -r moved_x moved_y _ moved_h <<<"$(settled_frame "$WINDOW")"
echo "main $main_x,$main_y ${main_w}x$main_h moved to $moved_x,$moved_y;" \
  "curve $curve_x,$curve_y ${curve_w}x$curve_h; work area $area_top..$area_bottom"
[ "$moved_x" = "$main_x" ] || fail "the main window moved sideways, from $main_x to $moved_x"
[ "$curve_x" = "$main_x" ] || fail "the curve stands at x $curve_x, the main window at $main_x"
[ "$curve_y" -ge "$area_top" ] && [ $((curve_y + curve_h)) -le "$area_bottom" ] ||
  fail "the curve reaches out of the work area"
[ $((curve_x + curve_w)) -le "$screen_w" ] || fail "the curve reaches past the screen's right edge"
if [ "$moved_y" = "$main_y" ]; then
  # Room enough above or below the main window where it stands: the curve right against it.
  [ "$curve_y" = $((main_y + main_h)) ] || [ $((curve_y + curve_h)) = "$main_y" ] ||
    fail "the curve (top $curve_y) stands neither right below nor right above the main window"
else
  # The main window moved up no more than the curve needed: the two together end at the
  # area's bottom, the curve right below the main window.
  [ "$moved_y" -lt "$main_y" ] || fail "the main window moved down, to $moved_y"
  [ "$moved_y" -ge "$area_top" ] || fail "the main window moved over the panel or off the screen"
  [ "$curve_y" = $((moved_y + moved_h)) ] ||
    fail "the curve (top $curve_y) is not right below the main window (bottom $((moved_y + moved_h)))"
  [ $((curve_y + curve_h)) = "$area_bottom" ] ||
    fail "the curve ends at $((curve_y + curve_h)), not at the work area's bottom $area_bottom"
fi
# Every control of the main window, where the screen reader finds it on the screen now, lies
# outside the curve; there must be controls to check. The tree is read again until the
# program has heard of its window's move from the X server and has told all its controls of
# it: the window's inside stands where X has it now, every one of its objects lies inside it,
# and two reads a moment apart give them the same places. At most 30 s; every read is kept
# (reads.log, and the trees as tree.N), so that a tree that did not settle can be looked at.
main_places() {
  awk -F'\t' -v curve="$CURVE_NAME" 'NF >= 8 && $8 !~ curve { print $1 "\t" $2 "\t" $7 }' "$1"
}
deadline=$((SECONDS + 30)) reads=0
: >"$E2E_DIR/places.before"
while :; do
  reads=$((reads + 1))
  /usr/bin/python3 "$(dirname "$0")/atspi_tree.py" strimbel >"$E2E_DIR/tree" ||
    fail "the accessibility tree could not be read"
  cp "$E2E_DIR/tree" "$E2E_DIR/tree.$reads"
  read -r inside_x inside_y inside_w inside_h <<<"$(xwininfo -id "$WINDOW" | awk '
      /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
      /Width/ { w = $NF } /Height/ { h = $NF } END { print x, y, w, h }')"
  main_places "$E2E_DIR/tree" >"$E2E_DIR/places"
  told=$(awk -F'\t' -v curve="$CURVE_NAME" '$1 == "filler" && $8 !~ curve {
      split($7, e, ","); print e[1] "," e[2]; exit }' "$E2E_DIR/tree")
  # The main window's objects with a place that reach out of its inside, as X has it now.
  outside=$(awk -F'\t' -v x="$inside_x" -v y="$inside_y" -v w="$inside_w" -v h="$inside_h" '
    split($3, e, ",") == 4 && e[3] > 0 && e[4] > 0 &&
      (e[1] < x || e[2] < y || e[1] + e[3] > x + w || e[2] + e[4] > y + h) {
      print $1 " \"" $2 "\" at " $3 }' "$E2E_DIR/places")
  echo "read $reads at $(date +%T.%N): X has the inside at $inside_x,$inside_y," \
    "the tree at $told; $(wc -l <"$E2E_DIR/places") objects, $(grep -c . <<<"$outside") outside" \
    >>"$E2E_DIR/reads.log"
  [ "$told" = "$inside_x,$inside_y" ] && [ -z "$outside" ] &&
    cmp -s "$E2E_DIR/places" "$E2E_DIR/places.before" && break
  [ $SECONDS -lt $deadline ] ||
    fail "the accessibility tree did not settle within 30 s ($reads reads): the main window's" \
      "inside at $told, X at $inside_x,$inside_y; outside it: $(head -n 4 <<<"$outside" | tr '\n' ';')" \
      "changed since the read before: $(diff "$E2E_DIR/places.before" "$E2E_DIR/places" | head -n 12 | tr '\n' ';')"
  cp "$E2E_DIR/places" "$E2E_DIR/places.before"
  sleep 0.25
done
covered=$(awk -F'\t' -v curve="$CURVE_NAME" -v x="$curve_x" -v y="$curve_y" -v w="$curve_w" \
  -v h="$curve_h" '
  # the main window'"'"'s objects with a place, but for its inside and the panels grouping controls
  NF >= 8 && $8 !~ curve && $1 != "filler" && split($7, e, ",") == 4 && e[3] > 0 && e[4] > 0 {
    checked++
    if (e[1] < x + w && e[1] + e[3] > x && e[2] < y + h && e[2] + e[4] > y) print $1 " \"" $2 "\""
  }
  END { print checked + 0 }' "$E2E_DIR/tree")
checked=$(tail -n1 <<<"$covered")
covered=$(head -n-1 <<<"$covered")
[ -z "$covered" ] || fail "the curve covers these of the main window: $covered"
[ "$checked" -ge 10 ] || fail "only $checked controls of the main window were found to check"
# Readable where it stands: a click on the pseudo-octave's dip (x 331 of the curve's client
# area, as of the main window's) plays it, and once the bridge rests the beating pairs' panel
# holds where the bridge stands, the meeting and three beating pairs, without a scroll bar.
if [ "${CURVE_LANGUAGE:-da}" = en ]; then
  why_name='Partials that beat' meeting='Dip: ' beat=' beats per second, '
else
  why_name='Partialtoner der slår' meeting='Dal: ' beat=' slag pr. sekund, '
fi
xdotool mousemove --window "$CURVE" 331 40 click 1
for _ in $(seq 40); do
  sleep 0.25
  /usr/bin/python3 "$(dirname "$0")/atspi_tree.py" strimbel >"$E2E_DIR/tree" ||
    fail "the accessibility tree could not be read"
  why=$(awk -F'\t' -v name="$why_name" '$1 == "text" && $2 == name { print $6 "\t" $7; exit }' \
    "$E2E_DIR/tree")
  [ "$(grep -o -F "$beat" <<<"$why" | wc -l)" -ge 3 ] && grep -q -F "$meeting" <<<"$why" && break
done
grep -q -F "$meeting" <<<"$why" || fail "the beating pairs' panel has no meeting at the dip: $why"
[ "$(grep -o -F "$beat" <<<"$why" | wc -l)" -ge 3 ] || fail "fewer than three beating pairs: $why"
read -r why_x why_y why_w why_h <<<"$(cut -f2 <<<"$why" | tr , ' ')"
scrolled=$(awk -F'\t' -v x="$why_x" -v y="$why_y" -v w="$why_w" -v h="$why_h" '
  $1 == "scroll bar" && split($7, e, ",") == 4 &&
    e[1] >= x && e[1] < x + w && e[2] >= y && e[2] < y + h { print }' "$E2E_DIR/tree")
[ -z "$scrolled" ] || fail "the beating pairs' panel scrolls: $scrolled"
# The curve's white frame, in a column of the screenshot left of every mark and of the
# unison's dot: at least 100 pixels tall on every screen, from its first white pixel to its
# last and the border line above and below them (on a low screen the unison's ratio stands in
# the band of labels inside the frame, across this column). The screenshot is taken again
# until the X server shows what the program has drawn (on a busy machine the windows' new
# places and pictures reach the screen late). At most 30 s.
shot="$E2E_DIR/curve_${screen}_${CURVE_PANEL:+${CURVE_PANEL// /_}_}${CURVE_LANGUAGE:-da}.png"
wait_for_curve_frame "$CURVE" "36" "100" "$shot"

# Escape closes the curve wherever the focus is in it; the main window goes back. The key
# reaches the window that has the focus (Qt gives a key to its focus window, whichever window
# X sent it to): the curve, once the window manager has given it the focus it asked for on
# opening (on a busy machine that comes late). Ctrl, pressed for Ctrl+K, is up (type_into
# checks it): Escape with Ctrl held is not Escape.
type_into "$CURVE" Escape
deadline=$((SECONDS + 30))
until [ -z "$(xdotool search --onlyvisible --name "$CURVE_NAME")" ]; do
  [ $SECONDS -lt $deadline ] || fail "Escape did not close the curve"
  sleep 0.1
done
read -r back_x back_y _ _ <<<"$(settled_frame "$WINDOW")"
[ "$back_x $back_y" = "$main_x $main_y" ] ||
  fail "the main window stands at $back_x,$back_y after the curve closed, not at $main_x,$main_y"

close_instrument
echo "curve placement on $screen${CURVE_PANEL:+ with a panel ($CURVE_PANEL)}: ok"
