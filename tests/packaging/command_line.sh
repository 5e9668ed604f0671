#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line is read before any window system is touched: with no display at all,
# --help and --version answer and exit 0, and a bad command line is an error with status 2.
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
grep -q -- 'platform' "$out" && fail "--help lists the toolkit's own options"
[ ! -s "$err" ] || fail "--help writes to stderr"

# The toolkit's options are left for Qt, not taken for mistakes.
run -platform offscreen --version
[ "$status:$(cat "$out")" = "0:strimbel $version" ] || fail "-platform offscreen --version"

run --no-such-option
[ $status -eq 2 ] || fail "an unknown option exits with $status"
grep -q -- 'no-such-option' "$err" || fail "the error does not name the unknown option"
[ ! -s "$out" ] || fail "an unknown option writes to stdout"

run stray
[ $status -eq 2 ] || fail "an unexpected argument exits with $status"
grep -q -- 'stray' "$err" || fail "the error does not name the unexpected argument"

[ $failures -eq 0 ]
