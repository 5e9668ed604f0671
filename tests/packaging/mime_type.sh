#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The lesson file's type as a desktop finds it: the MIME package compiled by shared-mime-info's
# own tool beside the system's types, a lesson found by its name and by its content, with its
# icon, and the desktop entry opening that type with the file.
#   mime_type.sh MIME.xml DESKTOP-ENTRY ID
set -uo pipefail
xml=$1 desktop=$2 id=$3
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
type=application/x-strimbel-lesson

xmllint --noout "$xml" || fail "the MIME package is not well-formed XML"
mkdir -p "$tree/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$tree/mime/packages/"
cp "$xml" "$tree/mime/packages/$id.xml"
XDG_DATA_DIRS=$tree update-mime-database "$tree/mime" || fail "update-mime-database refuses the package"

grep -qx "50:$type:\*\.strimbel" "$tree/mime/globs2" || fail "*.strimbel is not a lesson"
grep -qx "$type:$id" "$tree/mime/icons" || fail "a lesson has not the icon $id"
grep -qx "$type application/json" "$tree/mime/subclasses" ||
  fail "a lesson is not a kind of JSON"
grep -q "dk.strimbel.lesson" "$tree/mime/magic" || fail "a lesson is not known by its content"

grep -qx "Exec=strimbel %f" "$desktop" || fail "the desktop entry does not open the file"
grep -qx "MimeType=$type;" "$desktop" || fail "the desktop entry does not name the lesson type"

[ $failures -eq 0 ]
