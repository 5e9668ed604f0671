#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A projector: started as the desktop entry starts it (each of its Exec lines, the English
# action too) with QT_SCALE_FACTOR=1.6 in the environment, on a 1920 × 1080 screen, the
# window is the 754 × 512 client area scaled to 1206 × 819, in its language, and painted:
# the red bridge block at 1.6 times its place and size.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"
entry="$(dirname "$0")/../../assets/dk.strimbel.Strimbel.desktop"

start_display 1920x1080x24
capture_sound
mapfile -t commands < <(sed -n 's/^Exec=//p' "$entry")
[ ${#commands[@]} -eq 2 ] || fail "the desktop entry has ${#commands[@]} Exec lines, not 2"
for command in "${commands[@]}"; do
  read -r -a words <<<"$command"
  [ "${words[0]}" = strimbel ] || fail "the desktop entry runs '${words[0]}', not strimbel"
  launch_window "$E2E_DIR/app.log" '^Strimbel' 0.05 \
    env XDG_RUNTIME_DIR="$E2E_DIR" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.6 \
    "$STRIMBEL" "${words[@]:1}"
  wait_for_greeting
  case "$command" in
    *--language\ en*) title='Strimbel off kilter!' ;;
    *) title='Strimbel på fnasko!' ;;
  esac
  [[ "$(xdotool getwindowname "$WINDOW")" == "$title"* ]] || fail "'$command': the title is not '$title'"
  xdotool getwindowgeometry "$WINDOW" | grep -q "Geometry: 1206x819" ||
    fail "'$command': the window is not 1206 × 819: $(xdotool getwindowgeometry "$WINDOW")"
  shot=$(screenshot scaled)
  # The block at Left 101, Top 225, 9 × 33 at scale 1: its red inside at 1.6 times that.
  expect_pixel "$shot" 168 384 "255 0 0"
  red=$(convert "$shot" -crop 30x60+155+355 -fx 'r>0.9&&g<0.1&&b<0.1' -format '%[fx:int(mean*w*h+.5)]' info:)
  [ "$red" -ge 400 ] || fail "'$command': the scaled block has $red red pixels"
  close_instrument
done
echo "projector: ok"
