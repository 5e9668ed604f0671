#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The newest release in the AppStream metainfo and the top entry of debian/changelog carry the
# version of project() in CMakeLists.txt.
#   versions.sh VERSION SOURCE_DIR
set -euo pipefail
version=$1 source=$2
status=0

metainfo=$(grep -o '<release version="[^"]*"' "$source/assets/dk.strimbel.Strimbel.metainfo.xml" |
  head -n1 | sed 's/.*version="\([^"]*\)"/\1/')
if [ "$metainfo" != "$version" ]; then
  echo "the metainfo's newest release is '$metainfo', CMake says '$version'"
  status=1
fi

changelog=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
if [ "$changelog" != "$version" ]; then
  echo "the changelog's top entry is '$changelog', CMake says '$version'"
  status=1
fi
exit $status
