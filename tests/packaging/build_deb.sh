#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the built tree into a fresh scratch folder, twice: the two
# packages are the same bytes (every time stamp SOURCE_DATE_EPOCH, cmake/SourceDate.cmake.in).
#   build_deb.sh CPackConfig.cmake FOLDER EXPECTED.deb
set -euo pipefail
config=$1 folder=$2 deb=$3
rm -rf "$folder" "$folder.again"
mkdir -p "$folder" "$folder.again"
cpack -G DEB --config "$config" -B "$folder"
[ -f "$deb" ] || { echo "cpack made no $deb"; ls -l "$folder"; exit 1; }
sleep 1  # a time stamp taken from the clock would differ now
cpack -G DEB --config "$config" -B "$folder.again" >/dev/null
again="$folder.again/$(basename "$deb")"
if ! cmp "$deb" "$again"; then
  echo "FAIL: two packages from the same tree differ"
  command -v diffoscope >/dev/null && diffoscope "$deb" "$again" | head -n 40
  exit 1
fi
rm -rf "$folder.again"
