#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line is read before any window system is touched: with no display at all,
# --help and --version answer and exit 0 (1 when their text cannot be written), a bad command
# line is an error with status 2 that quotes it safely, and a start without a display says so
# in one line and exits 1.
#   command_line.sh STRIMBEL VERSION
set -uo pipefail
strimbel=$1 version=$2
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  echo "  stdout: $(cat "$out")"
  echo "  stderr: $(cat "$err")"
  failures=$((failures + 1))
}

# Runs the program without a display; sets $status.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$strimbel" "$@" >"$out" 2>"$err"
  status=$?
}

run --version
[ $status -eq 0 ] || fail "--version exits with $status"
[ "$(cat "$out")" = "strimbel $version" ] || fail "--version does not print 'strimbel $version'"
[ ! -s "$err" ] || fail "--version writes to stderr"

run -v
[ "$status:$(cat "$out")" = "0:strimbel $version" ] || fail "-v is not --version"

run --help
[ $status -eq 0 ] || fail "--help exits with $status"
grep -q '^Usage: .*strimbel \[options\]' "$out" || fail "--help prints no usage line"
grep -q -- '--version' "$out" || fail "--help does not list --version"
grep -q -- 'LESSON' "$out" || fail "--help does not tell of the lesson to open"
grep -q -- 'platform' "$out" && fail "--help lists the toolkit's own options"
[ ! -s "$err" ] || fail "--help writes to stderr"

# The toolkit's options are left for Qt, not taken for mistakes.
run -platform offscreen --version
[ "$status:$(cat "$out")" = "0:strimbel $version" ] || fail "-platform offscreen --version"

run --no-such-option
[ $status -eq 2 ] || fail "an unknown option exits with $status"
grep -q -- 'no-such-option' "$err" || fail "the error does not name the unknown option"
[ ! -s "$out" ] || fail "an unknown option writes to stdout"

# One argument is a lesson to open; a second one is a mistake.
run lesson.strimbel stray
[ $status -eq 2 ] || fail "an unexpected argument exits with $status"
grep -q -- 'stray' "$err" || fail "the error does not name the unexpected argument"

# Written where nothing can be written: a failure, not a success.
for option in --help --version; do
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$strimbel" $option >/dev/full 2>"$err"
  status=$?
  [ $status -eq 1 ] || fail "$option >/dev/full exits with $status"
  grep -q 'cannot write' "$err" || fail "$option >/dev/full says nothing"
done

# Language names in any case.
for name in en EN En DA; do
  run --language "$name" --version
  [ $status -eq 0 ] || fail "--language $name is refused"
done
run --language fr --version
[ $status -eq 2 ] || fail "--language fr exits with $status"

# The listening game's seed: a whole number from 0 to 2^32 − 1, or a mistake that is named.
for seed in 0 7 4294967295; do
  run --seed "$seed" --version
  [ $status -eq 0 ] || fail "--seed $seed is refused"
done
for seed in -1 4294967296 x 1.5; do
  run --seed "$seed" --version
  [ $status -eq 2 ] || fail "--seed $seed exits with $status"
  grep -q -F -- "seed '$seed'" "$err" || fail "the error does not name the seed $seed"
done
grep -q -- '--seed' <("$strimbel" --help) || fail "--help does not list --seed"

# An unknown option of 100 kB with a terminal's escape codes is quoted short and escaped.
long="--$(head -c 100000 /dev/zero | tr '\0' 'x')"
run "$(printf -- '--\033[2J\033]0;owned\007')$long"
[ $status -eq 2 ] || fail "a long unknown option exits with $status"
[ "$(wc -c <"$err")" -lt 300 ] || fail "the unknown option is echoed at length ($(wc -c <"$err") bytes)"
grep -q "$(printf '\033')" "$err" && fail "the unknown option's escape codes reach the terminal"
grep -q -F "Unknown option '\\e[2J\\e]0;owned\\x07--xxx" "$err" || fail "the unknown option is not quoted escaped"

# No display: one line that says what is wrong and what to do, status 1, no abort.
run
[ $status -eq 1 ] || fail "without a display the program exits with $status"
[ "$(cat "$err")" = "strimbel: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session" ] ||
  fail "without a display the program does not say so in one line"
env -u WAYLAND_DISPLAY DISPLAY=:4711 timeout 20 "$strimbel" >"$out" 2>"$err"
status=$?
[ $status -eq 1 ] || fail "with an unreachable display the program exits with $status"
grep -q -F 'cannot connect to the X display ":4711"' "$err" || fail "an unreachable display is not named"

[ $failures -eq 0 ]
