#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The source package as the archive builds it. What the project ships (scripts/shipped-files)
# is copied to two places of different names, and `dpkg-buildpackage -us -uc` builds the source
# package, the program and its debug symbols in each (debian/rules: the distribution's flags,
# dh_auto_test). Then:
#   - lintian passes the source and the binary packages;
#   - the two builds gave the same bytes (reproducible: the paths and times of a build leave
#     no trace);
#   - the program passes hardening-check (hardening.sh);
#   - the package holds the same files, modes and documents as `make package`'s;
#   - inside the built tree, which is no git checkout and holds debhelper's build folder,
#     scripts/shipped-files finds the same files and `reuse lint` passes.
#   source_package.sh SOURCE_DIR SCRATCH_DIR CPACK.deb VERSION ARCH
set -uo pipefail
source_dir=$1 scratch=$2 cpack_deb=$3 version=$4 arch=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

shipped=$("$source_dir/scripts/shipped-files" "$source_dir")
places=(one "two-elsewhere")
pids=()
for place in "${places[@]}"; do
  tree="$scratch/$place/strimbel-$version"
  mkdir -p "$tree"
  (cd "$source_dir" && tr '\n' '\0' <<<"$shipped" | xargs -0 cp --parents --preserve=timestamps -t "$tree")
  (cd "$tree" && DEB_BUILD_OPTIONS="parallel=3" dpkg-buildpackage -us -uc \
    >"$scratch/$place.log" 2>&1) &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    fail "dpkg-buildpackage failed in ${places[$i]}:"
    tail -n 40 "$scratch/${places[$i]}.log"
  fi
done
[ $failures -eq 0 ] || exit 1

one="$scratch/one" two="$scratch/two-elsewhere"
deb="$one/strimbel_${version}_${arch}.deb"
for file in "strimbel_${version}.dsc" "strimbel_${version}.tar.xz" "strimbel_${version}_${arch}.deb" \
  "strimbel-dbgsym_${version}_${arch}.deb"; do
  [ -f "$one/$file" ] || { fail "dpkg-buildpackage made no $file"; continue; }
  cmp -s "$one/$file" "$two/$file" || fail "$file differs between the two builds"
done
grep -q 'dh_auto_test' "$one.log" || fail "dh_auto_test did not run"
grep -qE '100% tests passed' "$one.log" || fail "dh_auto_test ran no passing tests"
# The unit tests and the window tests (on the offscreen platform) among them, not only the
# command-line checks.
ran=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$one.log" | tail -n1)
[ "${ran:-0}" -ge 100 ] || fail "dh_auto_test ran ${ran:-no} tests, not the unit and window tests"
for test in packaging_command_line window_scale_1 'ToneImage\.' 'KeyboardTest\.'; do
  grep -qE "Test +#[0-9]+: $test" "$one.log" || fail "dh_auto_test did not run $test"
done

lintian --fail-on error,warning,info --display-info "$one/strimbel_${version}_${arch}.changes" ||
  fail "lintian"

"$here/hardening.sh" "$deb" || fail "hardening-check"

# The same files as `make package`: paths, modes and contents, the program apart (compiled
# with other flags), and the same control fields.
listing() {
  local tree
  tree=$(mktemp -d)
  dpkg-deb -x "$1" "$tree"
  (cd "$tree" && find . -mindepth 1 -printf '%M %P\n' | LC_ALL=C sort -k2 &&
    find . -type f ! -path ./usr/bin/strimbel -exec md5sum {} + | LC_ALL=C sort -k2)
  rm -rf "$tree"
}
if ! diff <(listing "$cpack_deb") <(listing "$deb") >"$scratch/files.diff"; then
  fail "the source package's .deb and make package's differ in their files:"
  cat "$scratch/files.diff"
fi
for field in Package Version Section Priority Recommends Description; do
  [ "$(dpkg-deb -f "$deb" "$field")" = "$(dpkg-deb -f "$cpack_deb" "$field")" ] ||
    fail "the field $field differs: '$(dpkg-deb -f "$deb" "$field")' against make package's"
done

# Lint what ships, in a tree that is no checkout and holds build products.
built="$one/strimbel-$version"
[ -n "$(find "$built" -maxdepth 2 -name CMakeCache.txt)" ] || fail "no build folder in $built"
diff <("$built/scripts/shipped-files" "$built") <(LC_ALL=C sort <<<"$shipped") >"$scratch/shipped.diff" ||
  { fail "shipped-files in the built tree differs from the sources:"; cat "$scratch/shipped.diff"; }
"$built/scripts/reuse-lint" "$built" >"$scratch/reuse.log" 2>&1 ||
  { fail "reuse lint in the built tree:"; cat "$scratch/reuse.log"; }

[ $failures -eq 0 ] && rm -rf "$scratch"
[ $failures -eq 0 ]
