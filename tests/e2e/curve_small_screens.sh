#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The consonance curve where the wide window does not fit, under a real window manager
# (openbox): a low screen (1280 × 720 with a 48-pixel panel), screens narrower than it
# (1024 × 768, a netbook's 1024 × 600, 800 × 600), and a projector's scale (QT_SCALE_FACTOR=1.6
# on 1920 × 1080, a screen of 1200 × 675 to the program).
# On a click on the pseudo-octave's dip the window shows its plot with a frame at least 100
# pixels tall (at the scale), and the beating pairs' panel the meeting and three beating pairs
# without a scroll bar, or, where the screen is too low for them, says that they scroll; where
# the curve must lie over the main window, its help says so first. Its help shows, or, where
# there is no room for it, the window points to F1, which shows it whole.
# The screen, the scale, the panel and the language come from CURVE_SCREEN (1024x768),
# CURVE_SCALE (1), CURVE_PANEL ("bottom 30"; none unless given) and CURVE_LANGUAGE (da or en);
# CURVE_PAIRS says what the pairs' panel holds there: "whole" (the default) or "scrolls".
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3 DESKTOP_PANEL=$6 HELD_KEYS=$7
source "$(dirname "$0")/harness.sh"

screen=${CURVE_SCREEN:-1024x768} scale=${CURVE_SCALE:-1}
screen_w=${screen%x*} screen_h=${screen#*x}
start_display "${screen}x24"
start_accessibility_bus
start_window_manager
if [ -n "${CURVE_PANEL:-}" ]; then
  read -r edge panel_height <<<"$CURVE_PANEL"
  "$DESKTOP_PANEL" "$edge" "$panel_height" &
  OTHER_PIDS+=($!)
  panel_top=0
  [ "$edge" = top ] && panel_top=$panel_height
  work_area="0, $panel_top, $screen_w, $((screen_h - panel_height))"
  for _ in $(seq 400); do
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= $work_area" && break
    sleep 0.05
  done
  xprop -root _NET_WORKAREA | grep -q "= $work_area" ||
    fail "the window manager did not reserve the panel: $(xprop -root _NET_WORKAREA)"
fi
if [ "${CURVE_LANGUAGE:-da}" = en ]; then
  STRIMBEL_ARGS=(--language en) WINDOW_NAME='^Strimbel off kilter!' CURVE_NAME='consonance curve$'
  why_name='Partials that beat' meeting='Dip: ' beat=' beats per second, ' scrolls='scroll):'
  help_name='What the curve shows' pointer='F1: what the curve shows'
  help_start='The curve shows the sound' over='The screen is too small for the curve'
  keys_name='Strimbel – keys'
else
  CURVE_NAME='konsonanskurve$'
  why_name='Partialtoner der slår' meeting='Dal: ' beat=' slag pr. sekund, ' scrolls='rul):'
  help_name='Hvad kurven viser' pointer='F1: hvad kurven viser'
  help_start='Kurven viser lydens ruhed' over='Skærmen er for lille til kurven'
  keys_name='Strimbel – tastatur'
fi
export QT_SCALE_FACTOR=$scale
capture_sound
start_instrument
wait_for_greeting

# A length of the program's own pixels in the screen's.
px() { awk -v s="$scale" -v v="$1" 'BEGIN { print int(v * s + 0.5) }'; }
# The accessibility tree's rows of the curve's window, read afresh.
curve_tree() {
  /usr/bin/python3 "$(dirname "$0")/atspi_tree.py" strimbel >"$E2E_DIR/tree" ||
    fail "the accessibility tree could not be read"
}
# The text and the place of the curve window's text box of that name.
text_named() {
  awk -F'\t' -v name="$1" -v curve="$CURVE_NAME" \
    '$1 == "text" && $2 == name && $8 ~ curve { print $6 "\t" $7; exit }' "$E2E_DIR/tree"
}

click_at "$(px 312)" "$(px 484)" # START
sleep 0.3
type_into "$WINDOW" ctrl+k
CURVE=$(timeout 60 xdotool search --sync --onlyvisible --name "$CURVE_NAME" | head -n1) ||
  fail "no curve window appeared"
read -r curve_x curve_y curve_w curve_h <<<"$(settled_frame "$CURVE")"
read -r main_x main_y main_w main_h <<<"$(settled_frame "$WINDOW")"
echo "main $main_x,$main_y ${main_w}x$main_h; curve $curve_x,$curve_y ${curve_w}x$curve_h"
[ "$curve_x" -ge 0 ] && [ "$curve_y" -ge 0 ] && [ $((curve_x + curve_w)) -le "$screen_w" ] &&
  [ $((curve_y + curve_h)) -le "$screen_h" ] || fail "the curve reaches off the screen"
# Whether the curve lies over the main window (more than the pixel that a scale's rounding of
# the two windows' places may make them share).
covers=$([ "$curve_x" -lt $((main_x + main_w - 1)) ] && [ $((curve_x + curve_w)) -gt $((main_x + 1)) ] &&
  [ "$curve_y" -lt $((main_y + main_h - 1)) ] && [ $((curve_y + curve_h)) -gt $((main_y + 1)) ] &&
  echo 1 || echo 0)

# The pseudo-octave's dip (x 331 of the curve's client area): once the bridge rests there, the
# pairs' panel holds the meeting and the pairs.
xdotool mousemove --window "$CURVE" "$(px 331)" "$(px 40)" click 1
deadline=$((SECONDS + 30))
while :; do
  curve_tree
  why=$(text_named "$why_name")
  if grep -q -F "$meeting" <<<"$why"; then
    [ "${CURVE_PAIRS:-whole}" = scrolls ] && grep -q -F "$scrolls" <<<"$why" && break
    [ "$(grep -o -F "$beat" <<<"$why" | wc -l)" -ge 3 ] && break
  fi
  [ $SECONDS -lt $deadline ] || fail "the beating pairs' panel holds no meeting and three pairs: $why"
  sleep 0.25
done
read -r why_x why_y why_w why_h <<<"$(cut -f2 <<<"$why" | tr , ' ')"
scrolled=$(awk -F'\t' -v x="$why_x" -v y="$why_y" -v w="$why_w" -v h="$why_h" '
  $1 == "scroll bar" && split($7, e, ",") == 4 &&
    e[1] >= x && e[1] < x + w && e[2] >= y && e[2] < y + h { print }' "$E2E_DIR/tree")
if [ "${CURVE_PAIRS:-whole}" = whole ]; then
  [ -z "$scrolled" ] || fail "the beating pairs' panel scrolls: $scrolled"
else
  [ -n "$scrolled" ] || fail "the pairs' panel says it scrolls, and has no scroll bar: $why"
fi

# The curve's white frame, in a column of the screenshot left of every mark: from its first
# white pixel to its last and the border line above and below them. The screenshot is taken
# again until the X server shows what the program has drawn (on a busy machine the windows'
# new places and pictures reach the screen late). At most 30 s.
shot="$E2E_DIR/curve_${screen}_${scale}_${CURVE_PANEL:+${CURVE_PANEL// /_}_}${CURVE_LANGUAGE:-da}.png"
wait_for_curve_frame "$CURVE" "$(px 36)" "$(px 100)" "$shot"

# The help, or where it has no room, the pointer to F1; over the main window, the help says
# so first.
help=$(text_named "$help_name")
if [ -n "$help" ]; then
  echo "the help shows: $(cut -c1-60 <<<"$help")"
  if [ "$covers" = 1 ]; then
    [[ "$help" == "$over"* ]] || fail "the curve lies over the main window, its help says not so: $help"
  else
    [[ "$help" == "$help_start"* ]] || fail "the help does not begin with what the curve shows: $help"
  fi
else
  [ "$covers" = 0 ] || fail "the curve lies over the main window and shows no help to say so"
  awk -F'\t' -v name="$pointer" -v curve="$CURVE_NAME" '$1 == "label" && $2 == name && $8 ~ curve' \
    "$E2E_DIR/tree" | grep -q . || fail "neither the help nor \"$pointer\" shows"
  # F1 shows the help whole, in the keys' window, which stands on the screen.
  deadline=$((SECONDS + 30))
  until [ "$(xdotool getactivewindow 2>/dev/null)" = "$CURVE" ]; do
    [ $SECONDS -lt $deadline ] || fail "the curve's window did not get the focus"
    sleep 0.1
  done
  type_into "$CURVE" F1
  KEYS=$(timeout 60 xdotool search --sync --onlyvisible --name "^$keys_name\$" | head -n1) ||
    fail "F1 showed no help"
  read -r keys_x keys_y keys_w keys_h <<<"$(settled_frame "$KEYS")"
  [ "$keys_x" -ge 0 ] && [ "$keys_y" -ge 0 ] && [ $((keys_x + keys_w)) -le "$screen_w" ] &&
    [ $((keys_y + keys_h)) -le "$screen_h" ] || fail "the help reaches off the screen"
  deadline=$((SECONDS + 30))
  until curve_tree && awk -F'\t' -v start="$help_start" -v keys="$keys_name" \
    '$1 == "text" && $8 == keys && index($6, start) > 0' "$E2E_DIR/tree" | grep -q .; do
    [ $SECONDS -lt $deadline ] || fail "F1's help does not hold what the curve shows"
    sleep 0.25
  done
  keys_shot="${shot%.png}_f1.png"
  import -window root "$keys_shot"
  [ -z "${SHOTS:-}" ] || cp "$keys_shot" "$SHOTS/"
  echo "F1 shows the help: ok"
fi

close_instrument
echo "curve on $screen at ${scale}×${CURVE_PANEL:+ with a panel ($CURVE_PANEL)}: ok"
