#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the built tree into a fresh scratch folder.
#   build_deb.sh CPackConfig.cmake FOLDER EXPECTED.deb
set -euo pipefail
config=$1 folder=$2 deb=$3
rm -rf "$folder"
mkdir -p "$folder"
cpack -G DEB --config "$config" -B "$folder"
[ -f "$deb" ] || { echo "cpack made no $deb"; ls -l "$folder"; exit 1; }
