#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program a Debian package ships passes every line of `hardening-check`: position-
# independent, stack protector, fortified functions, read-only relocations, immediate binding,
# stack-clash protection and control-flow protection. A line that cannot tell ("unknown":
# no function that needs it) counts as passed, as hardening-check itself counts it.
#
# Control-flow protection is marked on a program only when every object linked into it is
# marked. Debian 12's C library ships its start-up files (Scrt1.o, crti.o) unmarked, and their
# _init has no landing pad, so no program linked there can honestly carry the mark (forcing it
# with -z ibt would be a false claim). On such a system the line may say "no" if, and only if,
# the program's own code is built for it: its functions begin with the endbr64 landing pad.
#   hardening.sh PACKAGE.deb
set -uo pipefail
deb=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree" || exit 1
report=$(hardening-check "$tree/usr/bin/strimbel" 2>&1)
status=$?
echo "$report"
lines=$(grep -c ': ' <<<"$report")
[ "$lines" -ge 7 ] || { echo "FAIL: hardening-check reported $lines lines, not the 7 it knows"; exit 1; }
failed=$(grep ': no' <<<"$report" || true)
crt=$(gcc -print-file-name=Scrt1.o)
if grep -q 'Control flow integrity: no' <<<"$failed" &&
  ! readelf -n "$crt" | grep -q 'x86 feature: IBT, SHSTK'; then
  pads=$(objdump -d --no-show-raw-insn "$tree/usr/bin/strimbel" | grep -c 'endbr64')
  if [ "$pads" -lt 1000 ]; then
    echo "FAIL: only $pads endbr64 landing pads: the program is not built with -fcf-protection"
    exit 1
  fi
  echo "control-flow protection: $pads landing pads; not markable here, $crt is unmarked"
  failed=$(grep -v 'Control flow integrity' <<<"$failed" || true)
fi
if [ -n "$failed" ]; then
  echo "FAIL: $(basename "$deb"): not every hardening line passes"
  exit 1
fi
