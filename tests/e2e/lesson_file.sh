#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A lesson as a double click opens it: the real program started with the file, the greeting
# and the start screen as always, the lesson's setting on the board once START is pressed, the
# listen tone of that setting at the sound device, and the same tone saved from the file menu
# (F10, its entries read by a screen reader) through Qt's file dialog with the keyboard: the
# file's samples are the very bytes the device received.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

# The pseudo-octave: string 2 at 476.2 sounds 462 Hz.
cat >"$E2E_DIR/oktav.strimbel" <<'LESSON'
{
  "format": "dk.strimbel.lesson",
  "version": 1,
  "baseFrequency": 220,
  "string2Length": 476.2,
  "partials": [100, 50, 30, 25, 20, 13, 10, 0],
  "view": "strings",
  "zoom": 1200,
  "curve": false,
  "ordinaryString": false
}
LESSON
STRIMBEL_ARGS=("$E2E_DIR/oktav.strimbel")
start_accessibility_bus
start_session

shot=$(screenshot start)
expect_pixel "$shot" 104 232 "255 0 0"  # the block where the start screen has it (885)
click_at 312 484                        # START
sleep 0.5
shot=$(screenshot lesson)
expect_pixel "$shot" 330 232 "255 0 0"  # the block at 476.2: Left 327
expect_pixel "$shot" 104 232 "240 240 240"

before=$(captured_bytes)
xdotool key --window "$WINDOW" ctrl+p  # "Lyt til de to strenge slået an samtidig!"
wait_for_sound $((before + 66150)) 10
sleep 3.5  # the tone holds the program for its three seconds
expected_samples 3000 100 220 462 >"$E2E_DIR/listen.raw"
cmp <(captured_sound | tail -c 66150) "$E2E_DIR/listen.raw" ||
  fail "the lesson's listen tone did not arrive byte for byte"

# F10, down to "Gem lyden som WAV…", Enter; the dialog opens in the lesson's folder.
# What a screen reader hears as the focus moves through the menu.
/usr/bin/python3 "$(dirname "$0")/atspi_focus.py" 15 >"$E2E_DIR/focus" &
listener=$!
for _ in $(seq 200); do
  grep -q listening "$E2E_DIR/focus" 2>/dev/null && break
  sleep 0.05
done
windows() { xdotool search --onlyvisible --classname strimbel 2>/dev/null | wc -l; }
shown=$(windows)
xdotool key --window "$WINDOW" F10
for _ in $(seq 200); do
  [ "$(windows)" -gt "$shown" ] && break  # the menu is a window of its own
  sleep 0.05
done
[ "$(windows)" -gt "$shown" ] || fail "F10 opened no menu"
import -window root "$E2E_DIR/menu.png"
menu="$E2E_DIR/menu.png"
xdotool key --delay 100 Down Down Down Return
dialog=$(timeout 15 xdotool search --sync --onlyvisible --name '^Gem lyden som WAV$' | head -n1) ||
  fail "no dialog 'Gem lyden som WAV' appeared"
sleep 0.5
xdotool type --delay 50 tone
xdotool key Return
for _ in $(seq 200); do
  [ -s "$E2E_DIR/tone.wav" ] && break
  sleep 0.05
done
[ -s "$E2E_DIR/tone.wav" ] || fail "no tone.wav was saved"
[ "$(head -c 4 "$E2E_DIR/tone.wav")" = RIFF ] || fail "tone.wav is no RIFF file"
cmp <(tail -c +47 "$E2E_DIR/tone.wav") <(captured_sound | tail -c 66150) ||
  fail "the saved tone is not what the device received"
[ "$(stat -c %s "$E2E_DIR/tone.wav")" = $((46 + 66150)) ] || fail "tone.wav has more than the tone"

# The entries the keys passed, in Danish, as a screen reader met them.
for entry in "Gem lektion…" "Åbn lektion…" "Gem lyden som WAV…"; do
  grep -q -P "^menu item\t\Q$entry\E$" "$E2E_DIR/focus" ||
    fail "the screen reader did not meet the menu item '$entry': $(head -n 12 "$E2E_DIR/focus")"
done
kill "$listener" 2>/dev/null || true

close_instrument
echo "lesson file: ok (menu in $menu)"
