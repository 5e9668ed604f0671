# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The end-to-end harness: the real binary on a private X server, its sound captured from the
# ALSA "default" device into a file, driven with real mouse input and screenshots.
# Sourced by the scenario scripts; STRIMBEL, WM_CLOSE and TONE_SAMPLES name the programs.

set -euo pipefail

E2E_DIR=$(mktemp -d /tmp/strimbel-e2e-XXXXXX)
# A HOME of this run's own: the window manager, the accessibility bus, the screen reader's
# settings store (dconf) and the program keep their files there, not in the HOME of whoever
# runs the tests, and scenarios running side by side never share them.
export HOME="$E2E_DIR/user" XDG_CONFIG_HOME="$E2E_DIR/user/.config" \
  XDG_CACHE_HOME="$E2E_DIR/user/.cache" XDG_DATA_HOME="$E2E_DIR/user/.local/share" \
  XDG_RUNTIME_DIR="$E2E_DIR"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
CAPTURE="$E2E_DIR/capture.raw"
APP_PID=""
XVFB_PID=""
BUS_PID=""
WINDOW=""
OTHER_PIDS=()
STRIMBEL_ARGS=()
WINDOW_NAME=""

cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  for pid in "${OTHER_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  if [ "${KEEP_E2E:-0}" = 1 ]; then echo "e2e files kept in $E2E_DIR"; else rm -rf "$E2E_DIR"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A private X server on a free display number, chosen by the server itself; its screen is
# 1280x1024 unless $1 gives another size (WIDTHxHEIGHTxDEPTH). XVFB_ARGS holds the server's
# other options: -noreset unless a scenario says otherwise. An X server whose last client
# leaves resets itself, and refuses the connections that come while it does: before the
# program or the window manager holds a connection, every xdotool that ends would let the next
# client meet a reset ("Can't open display", "could not connect to display").
XVFB_ARGS=(-noreset)
start_display() {
  exec 3>"$E2E_DIR/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp "${XVFB_ARGS[@]}" \
    >"$E2E_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec 3>&-
  local deadline=$((SECONDS + 60))
  until [ -s "$E2E_DIR/display" ]; do
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended: $(tail -n 3 "$E2E_DIR/xvfb.log")"
    [ $SECONDS -lt $deadline ] || fail "Xvfb did not start within 60 s"
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$E2E_DIR/display")"
}

# xdotool, tried again (at most three times, a moment apart) when it could not open the
# display: that happens before it has sent anything, so that a key or a click is never sent
# twice. Every scenario's xdotool goes through this.
xdotool() {
  local tries=0 status errors="$E2E_DIR/xdotool.$BASHPID.err"
  while :; do
    status=0
    command xdotool "$@" 2>"$errors" || status=$?
    if [ "$status" -ne 0 ] && grep -q "Can't open display" "$errors" && [ $tries -lt 3 ]; then
      tries=$((tries + 1))
      sleep 0.2
      continue
    fi
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
  done
}

# A private session bus with the accessibility bus on it, as a screen reader has; its socket
# in this run's own folder, so that scenarios running side by side keep to their own.
start_accessibility_bus() {
  dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$E2E_DIR/bus" 4>"$E2E_DIR/bus.pid"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_DIR/bus")
  BUS_PID=$(head -n1 "$E2E_DIR/bus.pid")
  export XDG_RUNTIME_DIR="$E2E_DIR"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/at-spi.log" 2>&1 &
  OTHER_PIDS+=($!)
  # The program asks for the accessibility bus as it starts: have it there by then, the
  # launcher answering with the bus's address and the bus itself answering at that address
  # (on a busy machine the second comes seconds after the first).
  local deadline=$((SECONDS + 60)) address=""
  until address=$(dbus-send --session --print-reply=literal --reply-timeout=5000 \
    --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null) &&
    address=$(echo $address) && [ -n "$address" ] &&
    dbus-send --bus="$address" --print-reply --reply-timeout=5000 --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] ||
      fail "no answer from the accessibility bus within 60 s: $(tail -n 3 "$E2E_DIR/at-spi.log")"
    sleep 0.1
  done
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
}

# ALSA's "default" device writes the raw samples of each tone into a file of its own:
# $CAPTURE for the first, then $CAPTURE.0001, $CAPTURE.0002, …
capture_sound() {
  cat >"$E2E_DIR/asound.conf" <<CONF
pcm.!default {
  type file
  slave.pcm { type null }
  file "$CAPTURE"
  format "raw"
  truncate false
}
CONF
  export ALSA_CONFIG_PATH="$E2E_DIR/asound.conf"
}

# Runs COMMAND… in the background, its output in LOG, and waits (polling every POLL seconds,
# at most 60 s) until a window whose name matches NAME is on screen; sets APP_PID, WINDOW and
# LAUNCHED_AT (when the start that showed the window began). With the machine busy the X
# server now and then refuses a client's connection and the program ends at once (Qt: "could
# not connect to display"; the instrument's own check: "cannot connect to the X display"):
# that start is tried again, at most twice; any other end before the window fails with the
# program's own words.
launch_window() {
  local log=$1 name=$2 poll=$3 tries=0
  shift 3
  while :; do
    LAUNCHED_AT=$(date +%s.%N)
    "$@" >"$log" 2>&1 &
    APP_PID=$!
    local deadline=$((SECONDS + 60)) ended=0
    until WINDOW=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1) &&
      [ -n "$WINDOW" ]; do
      kill -0 "$APP_PID" 2>/dev/null || { ended=1 && break; }
      [ $SECONDS -lt $deadline ] || fail "no window named /$name/ within 60 s"
      sleep "$poll"
    done
    [ "$ended" = 1 ] || break
    tries=$((tries + 1))
    grep -q -E 'could not connect to display|cannot connect to the X display' "$log" &&
      [ "$tries" -le 2 ] || fail "the program ended before its window /$name/: $(head -c 300 "$log")"
    echo "the X server refused the program its connection; starting it again"
  done
}

# Starts the instrument and waits for its main window. E2E_PRELOAD names a library to preload
# into it (one that stands in for a device call); a sanitizer build then lets it come first.
start_instrument() {
  launch_window "$E2E_DIR/app.log" "${WINDOW_NAME:-^Strimbel p}" 0.02 \
    env XDG_RUNTIME_DIR="$E2E_DIR" QT_QPA_PLATFORM=xcb LD_PRELOAD="${E2E_PRELOAD:-}" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$STRIMBEL" "${STRIMBEL_ARGS[@]}"
  sleep 0.3  # let the first frame reach the screen
}

# Speech Dispatcher with this run's own configuration, socket and logs, speaking through a
# module that makes no sound: what a screen reader says is read from its own log instead.
start_speech() {
  export HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config" XDG_DATA_HOME="$E2E_DIR/data"
  export XDG_CACHE_HOME="$E2E_DIR/cache"
  local conf="$XDG_CONFIG_HOME/speech-dispatcher"
  mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$conf/modules"
  cat >"$conf/speechd.conf" <<CONF
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
LanguageDefaultModule "da" "silent"
LanguageDefaultModule "en" "silent"
CONF
  cat >"$conf/modules/silent.conf" <<CONF
GenericExecuteSynth "true"
AddVoice "da" "MALE1" "da"
AddVoice "en" "MALE1" "en"
CONF
  speech-dispatcher --run-single --timeout 0 --config-dir "$conf" \
    --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
    --log-dir "$E2E_DIR" >"$E2E_DIR/speechd.out" 2>&1 &
  OTHER_PIDS+=($!)
}

# Orca on this run's buses, with its preferences in this run's folder (orca_logged.py); every
# line it speaks goes to $SPOKEN (its debug log).
SPOKEN="$E2E_DIR/orca.log"
start_orca() {
  mkdir -p "$E2E_DIR/orca"
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_logged.py" "$SPOKEN" \
    --user-prefs "$E2E_DIR/orca" >"$E2E_DIR/orca.out" 2>&1 &
  OTHER_PIDS+=($!)
  local deadline=$((SECONDS + 90))
  until grep -q "SPEECH OUTPUT" "$SPOKEN" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "Orca did not start within 90 s: $(tail -n 5 "$E2E_DIR/orca.out")"
    sleep 0.2
  done
}

# What Orca has said since the last mark, a line each.
SPOKEN_MARK=0
mark_spoken() {
  SPOKEN_MARK=$(wc -l <"$SPOKEN")
}
spoken() {
  tail -n +"$((SPOKEN_MARK + 1))" "$SPOKEN" | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' \?{.*$/\1/p"
}

# Presses keys in the active window, as the pupil does, and lets Orca speak: waits until it
# has said something besides the keys' own names (which end in a blank), at most 8 s, and a
# moment more for what follows.
press() {
  mark_spoken
  xdotool key --delay 150 "$@"
  local deadline=$((SECONDS + 8))
  until spoken | grep -q -v ' $'; do
    [ $SECONDS -lt $deadline ] || break
    sleep 0.1
  done
  sleep 0.6
}

# Orca said a line that matches the Perl pattern $1 since the last press (waits up to 20 s:
# on a busy machine Orca may take that long to speak).
expect_spoken() {
  local deadline=$((SECONDS + 20))
  until spoken | grep -q -P -- "$1"; do
    [ $SECONDS -lt $deadline ] || fail "Orca did not say /$1/; it said: $(spoken | tr '\n' '|')"
    sleep 0.1
  done
}
expect_not_spoken() {
  ! spoken | grep -q -P -- "$1" || fail "Orca said /$1/: $(spoken | tr '\n' '|')"
}

# Tabs on until Orca names the control that matches the Perl pattern $1 (at most 40 Tabs).
tab_to() {
  for _ in $(seq 40); do
    press Tab
    spoken | grep -q -P -- "$1" && return 0
  done
  fail "Tab never reached /$1/"
}

# Openbox manages the windows, as a desktop's window manager does: the active window is the
# one a screen reader follows. Waits until it runs: it has taken the screen and manages the
# windows mapped from then on (it runs its start-up command then; a window mapped while it
# still starts, which a busy machine makes likely, it may never manage).
start_window_manager() {
  openbox --sm-disable --startup "touch $E2E_DIR/openbox.running" >"$E2E_DIR/openbox.log" 2>&1 &
  OTHER_PIDS+=($!)
  for _ in $(seq 200); do
    [ -e "$E2E_DIR/openbox.running" ] &&
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  fail "openbox did not start"
}

# Every sample the device received, in order.
captured_sound() {
  find "$E2E_DIR" -maxdepth 1 -name "$(basename "$CAPTURE")*" | sort | xargs -r cat
}

captured_bytes() {
  captured_sound | wc -c
}

# Waits until the capture holds at least $1 bytes (at most $2 seconds: a bound for a fault, not
# a time the program is held to; on a busy machine a tone may start seconds late).
wait_for_sound() {
  local deadline=$((SECONDS + $2))
  while [ "$(captured_bytes)" -lt "$1" ]; do
    [ $SECONDS -lt $deadline ] || fail "the sound device received $(captured_bytes) bytes, expected $1"
    sleep 0.05
  done
}

# The start-up greeting: a 2000 ms tone of 44100 samples, which the capture device takes at
# once; the program is held for the two seconds, then draws the strings at rest. (60 s: a
# start on a machine busy with other builds and tests, a sanitizer build's above all.)
wait_for_greeting() {
  wait_for_sound 44100 60
  sleep 2.5
}

# A private display, the sound captured, the instrument started and its greeting over.
start_session() {
  start_display
  capture_sound
  start_instrument
  wait_for_greeting
}

# The samples the instrument must have played for a tone: DURATION VOLUME F1 F2.
expected_samples() {
  "$TONE_SAMPLES" "$@"
}

# A screenshot of the main window's client area.
screenshot() {
  import -window "$WINDOW" "$E2E_DIR/$1.png"
  echo "$E2E_DIR/$1.png"
}

# "r g b" of one pixel of a screenshot.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)] %[fx:int(255*p{$2,$3}.g+.5)] %[fx:int(255*p{$2,$3}.b+.5)]" info:
}

expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "pixel ($2, $3) of $(basename "$1") is '$got', expected '$4'"
}

# Waits until window $1 has the keyboard's focus (at most 30 s).
wait_for_focus() {
  local deadline=$((SECONDS + 30))
  until [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; do
    [ $SECONDS -lt $deadline ] ||
      fail "window $1 did not get the keyboard's focus within 30 s (it is on $(xdotool getwindowfocus -f))"
    sleep 0.05
  done
}

# Types KEY… into window $1 as a keyboard does: once the window has the keyboard's focus (at most
# 30 s: on a busy machine the window manager gives it late), every press and release goes
# through the X server's keyboard to whichever window has the focus then. (`xdotool key
# --window` decides for each single press or release whether to type it, when that window has
# the focus, or to send it to that window as an event of its own; a key that opens or closes a
# window moves the focus between its press and its release, and the release then never reaches
# the keyboard: the key stays held, and Ctrl held turns the next Escape into Ctrl+Escape.)
type_into() {
  local window=$1
  shift
  wait_for_focus "$window"
  xdotool key "$@"
  # Each key is up again once xdotool is done (it waits for the server at every step); a key
  # still held would change what the next key means. HELD_KEYS names the program that tells.
  if [ -n "${HELD_KEYS:-}" ]; then
    local held
    held=$("$HELD_KEYS" | tr '\n' ' ')
    [ -z "$held" ] || fail "after typing $* into window $window, keys stay held (key codes $held)"
  fi
}

# A window's frame as the window manager draws it: left, top, width and height.
frame() {
  local x y w h left right top bottom
  read -r x y w h <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF }
      /Absolute upper-left Y/ { y = $NF } /Width/ { w = $NF } /Height/ { h = $NF }
      END { print x, y, w, h }')"
  read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d , | awk '{ print $3, $4, $5, $6 }')"
  echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}
# Window $1's frame once it has settled: the window manager has framed it (it says so in
# _NET_FRAME_EXTENTS) and two looks a moment apart find it in the same place (a move the
# program asked for is done). At most 30 s.
settled_frame() {
  local deadline=$((SECONDS + 30)) before="" now
  while :; do
    if xprop -id "$1" _NET_FRAME_EXTENTS | grep -q ' = '; then
      now=$(frame "$1")
      [ "$now" = "$before" ] && break
      before=$now
    fi
    [ $SECONDS -lt $deadline ] || fail "the window manager did not settle window $1 within 30 s"
    sleep 0.2
  done
  echo "$now"
}

# The curve's white frame in window $1, in the screenshot's column $2 pixels right of the
# window's inside (left of every mark): from its first white pixel to its last and the border
# line above and below them, at least $3 pixels tall. The screenshot ($4) is taken again until
# the X server shows what the program has drawn (on a busy machine the windows' new places and
# pictures reach the screen late). At most 30 s. Sets frame_h.
wait_for_curve_frame() {
  local window=$1 column=$2 least=$3 shot=$4 inside_x inside_y inside_h white_top white_bottom
  read -r inside_x inside_y inside_h <<<"$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF }
      /Absolute upper-left Y/ { y = $NF } /Height/ { h = $NF } END { print x, y, h }')"
  local deadline=$((SECONDS + 30))
  while :; do
    import -window root "$shot"
    read -r white_top white_bottom <<<"$(convert "$shot" -crop "1x$inside_h+$((inside_x + column))+$inside_y" \
      +repage txt:- | awk -F'[,:]' '/#FFFFFF/ { if (top == "") top = $2; bottom = $2 }
        END { print top + 0, bottom + 0 }')"
    frame_h=$((white_bottom - white_top + 1 + 2))
    [ "$frame_h" -ge "$least" ] && break
    [ $SECONDS -lt $deadline ] || fail "the curve's frame is $frame_h pixels tall, not $least"
    sleep 0.25
  done
  [ -z "${SHOTS:-}" ] || cp "$shot" "$SHOTS/"
  echo "the curve's frame: $frame_h pixels tall (at least $least)"
}

# A left click at a point of the window's client area.
click_at() {
  xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
}

# Presses START, then the keys given (as a pupil sets the instrument with them), then
# "Konsonanskurve" (above the title's right end), and sets CURVE to the curve's window once it
# is on screen.
open_curve() {
  click_at 312 484  # START
  sleep 0.3
  [ $# -eq 0 ] || xdotool key --window "$WINDOW" --delay 100 "$@"
  click_at 440 12  # "Konsonanskurve"
  CURVE=$(timeout 60 xdotool search --sync --onlyvisible --name 'konsonanskurve$' | head -n1) ||
    fail "no window named 'Strimbel – konsonanskurve' appeared"
  sleep 0.5
}

# Closes the window as its close button does and waits for the process to end.
close_instrument() {
  "$WM_CLOSE" "$WINDOW"
  local status=0
  timeout 10 tail --pid="$APP_PID" -f /dev/null || fail "the instrument did not end after its window closed"
  wait "$APP_PID" || status=$?
  APP_PID=""
  [ "$status" -eq 0 ] || fail "the instrument ended with status $status"
}
