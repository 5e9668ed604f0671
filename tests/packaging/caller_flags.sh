#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The build keeps the flags its caller gives and adds only what the caller did not choose:
# the program-only build configured in scratch trees with CXXFLAGS and LDFLAGS as a packager
# sets them, and the compile and link lines read back. A caller's -D_FORTIFY_SOURCE=3 is
# compiled, with -Werror on, without "redefined". -Werror is on only when asked for (as the
# Makefile asks); the added hardening can be turned off, as debian/rules does.
#   caller_flags.sh SOURCE_DIR SCRATCH_DIR
set -uo pipefail
source_dir=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# configure NAME CXXFLAGS LDFLAGS [CMAKE_OPTION …]: a scratch tree; prints its folder.
configure() {
  local name=$1 cxxflags=$2 ldflags=$3
  shift 3
  CXXFLAGS=$cxxflags LDFLAGS=$ldflags cmake -S "$source_dir" -B "$scratch/$name" \
    -DCMAKE_BUILD_TYPE=Release -DSTRIMBEL_PROGRAM_ONLY=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    "$@" >"$scratch/$name.log" 2>&1 || { echo "configure $name failed:"; cat "$scratch/$name.log"; }
}

# The compile line of the program's main.cpp, and the program's link line, one word a line.
compile_words() {
  python3 -c 'import json, sys
for unit in json.load(open(sys.argv[1])):
    if unit["file"].endswith("window/main.cpp"):
        print("\n".join(unit["command"].split()))' "$scratch/$1/compile_commands.json"
}
# The folder whose Makefile builds the program (window/, wherever that target lives).
program_dir() { dirname "$(dirname "$(find "$scratch/$1" -path '*/CMakeFiles/strimbel.dir' | head -n1)")"; }
link_words() { tr ' ' '\n' <"$(program_dir "$1")/CMakeFiles/strimbel.dir/link.txt"; }

# expect NAME WHAT WORD COUNT: WORD stands COUNT times on the compile (or link) line.
expect() {
  local name=$1 what=$2 word=$3 count=$4 got
  got=$("${what}_words" "$name" | grep -cxF -- "$word")
  [ "$got" -eq "$count" ] || fail "$name: '$word' stands $got times on the $what line, not $count"
}

configure developer "" ""
configure make "" "" -DSTRIMBEL_WERROR=ON
configure packager "-O2 -D_FORTIFY_SOURCE=3 -fstack-protector-all -fno-stack-clash-protection" \
  "-Wl,-z,relro -Wl,-z,lazy" -DSTRIMBEL_WERROR=ON
configure distribution "-g -O2 -D_FORTIFY_SOURCE=2" "-Wl,-z,relro" \
  -DSTRIMBEL_WERROR=OFF -DSTRIMBEL_HARDENING=OFF

# name       line     word                          count
while read -r name what word count; do
  expect "$name" "$what" "$word" "$count"
done <<'CASES'
developer    compile  -Werror                         0
make         compile  -Werror                         1
developer    compile  -D_FORTIFY_SOURCE=2             1
developer    compile  -fstack-protector-strong        1
developer    compile  -fstack-clash-protection        1
developer    compile  -fcf-protection                 1
developer    link     -Wl,-z,relro                    1
developer    link     -Wl,-z,now                      1
packager     compile  -Werror                         1
packager     compile  -D_FORTIFY_SOURCE=3             1
packager     compile  -D_FORTIFY_SOURCE=2             0
packager     compile  -fstack-protector-all           1
packager     compile  -fstack-protector-strong        0
packager     compile  -fno-stack-clash-protection     1
packager     compile  -fstack-clash-protection        0
packager     compile  -fcf-protection                 1
packager     link     -Wl,-z,lazy                     1
packager     link     -Wl,-z,now                      0
packager     link     -Wl,-z,relro                    1
distribution compile  -Werror                         0
distribution compile  -D_FORTIFY_SOURCE=2             1
distribution compile  -fstack-protector-strong        0
distribution compile  -fcf-protection                 0
distribution link     -Wl,-z,now                      0
CASES

# The packager's flags really compile, with warnings as errors: glibc's headers see
# _FORTIFY_SOURCE once, as the caller defined it.
# (The program's main.cpp, one object of the Makefiles that CMake generates here.)
make -C "$(program_dir packager)" main.cpp.o >"$scratch/packager-build.log" 2>&1 ||
  { fail "the packager's flags do not build:"; grep -m 20 -E 'error|warning' "$scratch/packager-build.log"; }

[ $failures -eq 0 ] && rm -rf "$scratch"
[ $failures -eq 0 ]
