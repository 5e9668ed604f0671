#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program under wine, on a private X display with openbox, its sound going through
# wine's own sound driver into ALSA's "default" device, which writes it into a file:
#   program.sh STRIMBEL.EXE TONE_SAMPLES [SETUP.exe]
# With SETUP, the program that the setup program installs for the user is the one run.
# TONE_SAMPLES is the Linux build's: the greeting and a listen tone must arrive byte for byte
# as the Linux program makes them. The window comes up whole in Danish and with --language en,
# a number in it follows the separator of the user's Windows regional settings, and on a
# screen of 144 dpi (Windows' 150 %) the window is one and a half times as large.
# KEEP_E2E=1 keeps the screenshots (danish.png, english.png, point.png, scaled.png).
STRIMBEL_EXE=$1 TONE_SAMPLES=$2 SETUP=${3:-}
source "$(dirname "$0")/../e2e/harness.sh"
source "$(dirname "$0")/wine.sh"

export WINEPREFIX=$E2E_DIR/prefix WINEDEBUG=-all
wine_private_prefix "$WINEPREFIX"
trap 'wine_end "$WINEPREFIX"; cleanup' EXIT

if [ -n "$SETUP" ]; then
  wine "$SETUP" /S /CurrentUser
  STRIMBEL_EXE='C:\users\'"${USER:-$(id -un)}"'\AppData\Local\Programs\Strimbel\strimbel.exe'
  [ -f "$(winepath -u "$STRIMBEL_EXE")" ] || fail "the setup program installed no $STRIMBEL_EXE"
fi

start_display
start_window_manager
capture_sound

# The separator as a user chooses it in Windows' regional settings (HKCU\Control Panel\
# International, which Control Panel writes).
regional_separator() {
  wine reg add 'HKCU\Control Panel\International' /v sDecimal /d "$1" /f >/dev/null 2>&1
  wineserver --wait
}

# Starts the program under wine and waits for its window (wine starts slowly: 60 s at most).
start_windows_program() {
  local name=$1 deadline
  shift
  wine "$STRIMBEL_EXE" "$@" >"$E2E_DIR/app.log" 2>&1 &
  APP_PID=$!
  deadline=$((SECONDS + 60))
  until WINDOW=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1) &&
    [ -n "$WINDOW" ]; do
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended before its window: $(head -c 300 "$E2E_DIR/app.log")"
    [ $SECONDS -lt $deadline ] || fail "no window named /$name/ within 60 s"
    sleep 0.2
  done
}

# Closes the window as its close button does (openbox: Alt+F4) and waits for the end.
close_windows_program() {
  xdotool windowactivate --sync "$WINDOW" key alt+F4
  timeout 30 tail --pid="$APP_PID" -f /dev/null || fail "the program did not end after its window closed"
  local status=0
  wait "$APP_PID" || status=$?
  APP_PID=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# The frequency box of string 2, whose number has a decimal separator ("248,6Hz").
frequency_box() {
  convert "$1" -crop 54x30+679+213 +repage "$E2E_DIR/$2.png"
  echo "$E2E_DIR/$2.png"
}

# Danish, with a Danish separator: the greeting, then the listen tone after START.
regional_separator ","
start_windows_program '^Strimbel på fnasko!'
"$TONE_SAMPLES" 2000 100 220 249 >"$E2E_DIR/expected.raw"
wait_for_sound 44100 60
sleep 2.5  # the greeting holds the window for its two seconds
cmp <(captured_sound) "$E2E_DIR/expected.raw" || fail "the greeting did not arrive byte for byte"
shot=$(screenshot danish)
expect_pixel "$shot" 105 240 "255 0 0"  # the block of string 2 at 885, before START
click_at 312 484                        # START
sleep 0.5
click_at 348 460  # "Lyt til de to strenge slået an samtidig!"
wait_for_sound $((44100 + 66150)) 30
"$TONE_SAMPLES" 3000 100 220 220 >>"$E2E_DIR/expected.raw"
cmp <(captured_sound) "$E2E_DIR/expected.raw" || fail "the listen tone did not arrive byte for byte"
sleep 3.5
comma=$(frequency_box "$shot" comma_box)
close_windows_program

# English, the same separator: the same number, the English title.
start_windows_program '^Strimbel off kilter!' --language en
sleep 2.5
shot=$(screenshot english)
expect_pixel "$shot" 105 240 "255 0 0"
same=$(frequency_box "$shot" comma_box_en)
compare -metric AE "$comma" "$same" null: 2>/dev/null ||
  fail "the frequency box differs between the languages with the same separator"
close_windows_program

# A point in the regional settings: the same box now shows another separator.
regional_separator "."
start_windows_program '^Strimbel på fnasko!'
sleep 2.5
shot=$(screenshot point)
point=$(frequency_box "$shot" point_box)
! compare -metric AE "$comma" "$point" null: 2>/dev/null ||
  fail "the frequency box is the same with a comma and with a point as the separator"
close_windows_program

# Windows' display scale of 150 % (144 dpi): the window and everything in it one and a half
# times as large, the pictures drawn from their PNGs for that scale.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver --wait
start_windows_program '^Strimbel på fnasko!'
sleep 2.5
shot=$(screenshot scaled)
[ "$(identify -format '%wx%h' "$shot")" = 1131x768 ] ||
  fail "at 150 % the window is $(identify -format '%wx%h' "$shot"), not 1131x768"
expect_pixel "$shot" 157 360 "255 0 0"  # the block of string 2, at 1.5 times its place
close_windows_program
echo "the Windows program under wine: ok"
