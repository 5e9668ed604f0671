#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The autopkgtests of debian/tests, run on the package's program as autopkgtest runs them on
# an installed one: every test that debian/tests/control names, from a scratch folder
# (AUTOPKGTEST_TMP), with the unpacked package's programs first on PATH. A test fails on a
# status other than 0, and, unless its restrictions allow it, on output to stderr.
#   autopkgtest.sh DEBIAN_TESTS_DIR PACKAGE.deb VERSION
set -uo pipefail
tests=$1 deb=$2 version=$3
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree/root" || exit 1
failures=0
ran=0
# Each paragraph of the control file: its Tests and its Restrictions.
while IFS=$'\t' read -r names restrictions; do
  for name in $names; do
    ran=$((ran + 1))
    mkdir -p "$tree/tmp-$name"
    status=0
    (cd "$tree" && PATH="$tree/root/usr/bin:$PATH" AUTOPKGTEST_TMP="$tree/tmp-$name" \
      STRIMBEL_EXPECTED_VERSION=$version "$tests/$name" >"$tree/$name.out" 2>"$tree/$name.err") ||
      status=$?
    if [ "$status" -ne 0 ]; then
      echo "FAIL: $name ended with status $status:"
      cat "$tree/$name.out" "$tree/$name.err"
      failures=$((failures + 1))
    elif [[ " $restrictions " != *" allow-stderr "* ]] && [ -s "$tree/$name.err" ]; then
      echo "FAIL: $name wrote to stderr: $(cat "$tree/$name.err")"
      failures=$((failures + 1))
    else
      echo "$name: $(tail -n1 "$tree/$name.out")"
    fi
  done
done < <(awk '
  /^#/ { next }
  /^Tests:/ { sub(/^Tests:[ \t]*/, ""); gsub(/,/, " "); tests = $0 }
  /^Restrictions:/ { sub(/^Restrictions:[ \t]*/, ""); gsub(/,/, " "); restrictions = $0 }
  /^[ \t]*$/ { if (tests != "") print tests "\t" restrictions; tests = ""; restrictions = "" }
  END { if (tests != "") print tests "\t" restrictions }' "$tests/control")
[ "$ran" -ge 2 ] || { echo "FAIL: debian/tests/control names $ran tests"; exit 1; }
[ $failures -eq 0 ]
