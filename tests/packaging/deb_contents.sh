#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Debian package installs, unpacked: every file in its place with its mode, the
# icons at their sizes, the compressed documents readable, and the control fields.
#   deb_contents.sh PACKAGE.deb VERSION ID
set -uo pipefail
deb=$1 version=$2 id=$3
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

dpkg-deb -x "$deb" "$tree" || exit 1

sizes="16 24 32 48 64 128"
expected=$(
  {
    echo "755 usr/bin/strimbel"
    echo "644 usr/share/applications/$id.desktop"
    echo "644 usr/share/doc/strimbel/changelog.gz"
    echo "644 usr/share/doc/strimbel/copyright"
    echo "644 usr/share/doc/strimbel/lesson-file.md.gz"
    echo "644 usr/share/doc/strimbel/README.md"
    echo "644 usr/share/doc/strimbel/teachers-guide.md.gz"
    echo "644 usr/share/locale/en/LC_MESSAGES/strimbel.qm"
    echo "644 usr/share/lintian/overrides/strimbel"
    for size in $sizes; do echo "644 usr/share/icons/hicolor/${size}x${size}/apps/$id.png"; done
    echo "644 usr/share/icons/hicolor/scalable/apps/$id.svg"
    echo "644 usr/share/man/man1/strimbel.1.gz"
    echo "644 usr/share/metainfo/$id.metainfo.xml"
    echo "644 usr/share/mime/packages/$id.xml"
  } | sort -k2
)
actual=$(cd "$tree" && find . -type f -printf '%m %P\n' | sort -k2)
if [ "$actual" != "$expected" ]; then
  fail "the package's files and modes differ from the expected ones:"
  diff <(echo "$expected") <(echo "$actual")
fi
bad_dirs=$(cd "$tree" && find . -mindepth 1 -type d ! -perm 755 -printf '%m %P\n')
[ -z "$bad_dirs" ] || fail "folders without mode 755: $bad_dirs"

"$tree/usr/bin/strimbel" --version | grep -qx "strimbel $version" ||
  fail "the installed program is not version $version"

for size in $sizes; do
  png="$tree/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || continue
  got=$(identify -format '%m %wx%h' "$png" 2>&1)
  [ "$got" = "PNG ${size}x${size}" ] || fail "the ${size} px icon is '$got'"
  # Drawn, not blank: some pixels are opaque.
  opaque=$(convert "$png" -alpha extract -format '%[fx:mean]' info: 2>&1)
  awk -v m="$opaque" 'BEGIN { exit !(m > 0.2) }' || fail "the ${size} px icon is nearly empty ($opaque)"
done

grep -qx "Icon=$id" "$tree/usr/share/applications/$id.desktop" ||
  fail "the desktop entry does not name the icon $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$tree/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not launch $id.desktop"

gzip -t "$tree/usr/share/man/man1/strimbel.1.gz" || fail "the man page is no gzip file"
man -l "$tree/usr/share/man/man1/strimbel.1.gz" 2>/dev/null | grep -q 'strimbel' ||
  fail "the man page does not render"
zcat "$tree/usr/share/doc/strimbel/changelog.gz" | head -n1 | grep -q "^strimbel ($version)" ||
  fail "the changelog does not start with $version"
# The reader's README, not the developers' (which tells how to clone and build, and links to
# pictures the package does not ship), and the teacher's guide, compressed as dh_compress
# does (over 4 KiB): each the same text as in the sources.
readme="$tree/usr/share/doc/strimbel/README.md"
grep -q '^## Starting it' "$readme" || fail "the installed README does not say how to start it"
! grep -q -E 'git clone|make test|\.png' "$readme" ||
  fail "the installed README is the developers' (clone, build, pictures)"
zcat "$tree/usr/share/doc/strimbel/teachers-guide.md.gz" | head -n1 |
  grep -q "^# Strimbel: a teacher's guide" || fail "the teacher's guide does not read back"
for doc in $(cd "$tree/usr/share/doc/strimbel" && ls); do
  size=$(stat -c %s "$tree/usr/share/doc/strimbel/$doc")
  case "$doc" in
    copyright | *.gz) ;;
    *) [ "$size" -le 4096 ] || fail "$doc is $size bytes and not compressed (dh_compress would)" ;;
  esac
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$tree/usr/share/doc/strimbel/copyright" || fail "the copyright file is not machine-readable"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = strimbel ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
field Depends | grep -q 'fonts-liberation' || fail "Depends lacks fonts-liberation: $(field Depends)"
field Depends | grep -q 'libqt6widgets6' || fail "Depends lacks Qt's widgets: $(field Depends)"
field Depends | grep -q 'libasound2' || fail "Depends lacks ALSA: $(field Depends)"
[ "$(field Recommends)" = "pipewire-alsa | libasound2-plugins, qt6-translations-l10n" ] ||
  fail "Recommends is '$(field Recommends)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
field Description | grep -q 'Danish or English' || fail "the Description does not say both languages"

[ $failures -eq 0 ]
