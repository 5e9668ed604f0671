#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The language from the settings files, as a school sets it: Language= in the user's
# ~/.config/strimbel/strimbel.conf and in the machine's /etc/xdg/strimbel/strimbel.conf (a
# scratch folder mounted over /etc/xdg in a mount namespace of the program's own), the user's
# over the machine's and the command line over both. Traced with strace: of the program's own
# settings only those two files are opened, and nothing is written under HOME.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

start_display
capture_sound
home="$E2E_DIR/home" machine="$E2E_DIR/xdg"
mkdir -p "$home/.config/strimbel" "$machine/strimbel"
export HOME="$home" XDG_CONFIG_HOME="$home/.config"
unset XDG_CACHE_HOME XDG_DATA_HOME  # their places under HOME, where the check below looks

# Whether this machine lets a test mount over /etc/xdg privately (root, or user namespaces).
if unshare -m sh -c "mount --bind '$machine' /etc/xdg" 2>/dev/null; then
  as_machine=(unshare -m sh -c 'mount --bind "$0" /etc/xdg && exec "$@"' "$machine")
elif unshare -rm sh -c "mount --bind '$machine' /etc/xdg" 2>/dev/null; then
  as_machine=(unshare -rm sh -c 'mount --bind "$0" /etc/xdg && exec "$@"' "$machine")
else
  as_machine=()
fi

# run USER_SETTING MACHINE_SETTING TITLE [ARGUMENT …]: starts the program with those files
# ("-" for none; "<fifo>" makes the user's a FIFO that nobody writes to) and expects a window
# whose title begins with TITLE; then closes it.
run() {
  local user=$1 system=$2 title=$3
  shift 3
  rm -f "$home/.config/strimbel/strimbel.conf" "$machine/strimbel/strimbel.conf"
  if [ "$user" = "<fifo>" ]; then
    mkfifo "$home/.config/strimbel/strimbel.conf"
  elif [ "$user" != - ]; then
    printf 'Language=%s\n' "$user" >"$home/.config/strimbel/strimbel.conf"
  fi
  [ "$system" = - ] || printf 'Language=%s\n' "$system" >"$machine/strimbel/strimbel.conf"
  home_listing >"$E2E_DIR/home-before"
  local prefix=()
  if [ "$system" != - ]; then
    [ ${#as_machine[@]} -gt 0 ] || { echo "skipped (no mount namespace): $user $system $*"; return; }
    prefix=("${as_machine[@]}")
  fi
  # Under strace a sanitizer build's leak check cannot run (it needs ptrace itself), and it is
  # not what the traced run is about.
  launch_window "$E2E_DIR/app.log" '^Strimbel' 0.05 \
    env XDG_RUNTIME_DIR="$E2E_DIR" QT_QPA_PLATFORM=xcb \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}${TRACE:+detect_leaks=0}" \
    ${TRACE:+strace -f -qq -e trace=%file -o "$TRACE"} \
    "${prefix[@]}" "$STRIMBEL" "$@"
  sleep 0.5
  local name
  name=$(xdotool getwindowname "$WINDOW")
  [[ "$name" == "$title"* ]] ||
    fail "user $user, machine $system, '$*': the window is '${name:0:30}…', not '$title…'"
  close_instrument
}

# Every file and folder under HOME with its size and time.
home_listing() { (cd "$home" && find . -printf '%p %s %T@\n' | sort); }

danish='Strimbel på fnasko!' english='Strimbel off kilter!'
# user  machine  window     command line
run -     -        "$danish"
run en    -        "$english"
run EN    -        "$english"
run en    -        "$danish"  --language da
run da    -        "$english" --language en
run -     en       "$english"
run da    en       "$danish"
run -     en       "$danish"  --language da
run fr    -        "$danish"
grep -q "strimbel.conf: Language='fr' is not a language of the window" "$E2E_DIR/app.log" ||
  fail "a Language= that names no language is passed by without a word: $(cat "$E2E_DIR/app.log")"
run fr    en       "$english"
# A FIFO as the user's file is passed by with one word, and the start goes on.
run "<fifo>" -      "$danish"
[ "$(grep -c 'strimbel.conf is not a regular file; passed by' "$E2E_DIR/app.log")" = 1 ] ||
  fail "a FIFO as the settings file is not passed by with one warning: $(cat "$E2E_DIR/app.log")"
run "<fifo>" en     "$english"

# Traced: of the program's settings files (strimbel*.conf anywhere) only the user's and the
# machine's are opened (Qt's own configuration, such as its logging rules, is Qt's), and
# nothing under HOME is created, written or removed.
TRACE="$E2E_DIR/trace" run en - "$english"
opened=$(sed "s|$E2E_DIR|<e2e>|g" "$E2E_DIR/trace" | grep -oE '"[^"]*/strimbel[^"/]*\.conf"' |
  tr -d '"' | sort -u)
expected=$(printf '%s\n' "<e2e>/home/.config/strimbel/strimbel.conf" /etc/xdg/strimbel/strimbel.conf |
  sort)
[ "$opened" = "$expected" ] || fail "the program's own files opened: $opened"
grep -E "\"$home[^\"]*\".*(O_WRONLY|O_RDWR|O_CREAT)|(mkdir|unlink|rename)[a-z]*\([^)]*\"$home" \
  "$E2E_DIR/trace" && fail "the program wrote under HOME"
home_listing | diff "$E2E_DIR/home-before" - || fail "HOME changed"
echo "configured language: ok"
