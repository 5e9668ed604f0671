#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two installers under wine, each in a fresh prefix of its own:
#   installers.sh SETUP.exe PACKAGE.msi VERSION
# the NSIS setup program for the user alone (no administrator) and the MSI package for the
# whole PC. Each puts the program and its Start-menu entry in place and registers itself with
# the version; the installed program runs and, started as the desktop starts it (without a
# console), writes its warnings into strimbel.log beside the user's settings; the uninstaller
# then leaves the prefix's files and the registry as they were before.
set -euo pipefail
SETUP=$1 MSI=$2 VERSION=$3
source "$(dirname "$0")/wine.sh"

DIR=$(mktemp -d /tmp/strimbel-installers-XXXXXX)
USER=${USER:-$(id -un)}  # wine names the Windows user after the Linux one
export WINEDEBUG=-all
trap 'wine_end "$DIR/nsis"; wine_end "$DIR/msi"; [ "${KEEP_E2E:-0}" = 1 ] || rm -rf "$DIR"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The MSI package's product code (msitools reads it here).
code=$(msiinfo export "$MSI" Property | tr -d '\r' | awk '$1 == "ProductCode" {print $2}')
[ -n "$code" ] || fail "no product code in $MSI"

# Every file and folder of the prefix's drive C:, but its temporary folders (where an
# uninstaller has to put the copy of itself that removes the original).
files() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows/temp -prune -o -path "./users/$USER/Temp" -prune \
    -o -path '*/AppData/Local/Temp' -prune -o -print | sort)
}
# The registry keys and values of the program, machine and user.
registry() {
  for key in 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Strimbel' \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Strimbel' 'HKLM\Software\Strimbel' \
    "HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\$code"; do
    # (wine's reg says on stdout that a key is missing)
    wine reg query "$key" /s 2>/dev/null | tr -d '\r' | grep -v '^reg: ' || true
  done
}
value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name {print $3}'
}
# Waits (60 s at most) until FILE exists, or with "gone" until it does not.
wait_for() {
  local deadline=$((SECONDS + 60))
  until if [ "${2:-}" = gone ]; then [ ! -e "$1" ]; else [ -e "$1" ]; fi; do
    [ $SECONDS -lt $deadline ] || fail "$1 is ${2:-not there} after 60 s"
    sleep 0.2
  done
}
# The installed program runs: --version, and a mistyped option started from the desktop
# (no console), whose message goes into the log beside the settings.
check_program() {
  local exe=$1 unix
  unix=$(winepath -u "$exe" 2>/dev/null)
  [ -f "$unix" ] || fail "no program at $exe"
  [ "$(wine "$exe" --version | tr -d '\r')" = "strimbel $VERSION" ] || fail "the installed program's --version"
  wine cmd /c start /wait "" "$exe" --no-such-option >/dev/null 2>&1 || true
  local log=$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/strimbel/strimbel.log
  grep -q "^strimbel: Unknown option 'no-such-option'" "$log" ||
    fail "the program started without a console wrote no warning into its log"
}

# --- NSIS, for the user alone
export WINEPREFIX=$DIR/nsis
wine_private_prefix "$WINEPREFIX"
files >"$DIR/nsis.before"
registry >"$DIR/nsis.registry.before"
wine "$SETUP" /S /CurrentUser
home=$WINEPREFIX/drive_c/users/$USER
installed=$home/AppData/Local/Programs/Strimbel
[ -f "$installed/strimbel.exe" ] || fail "the setup program put no strimbel.exe into $installed"
[ -f "$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Strimbel.lnk" ] ||
  fail "no Start-menu entry for the user"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Strimbel'
[ "$(value "$key" DisplayVersion)" = "$VERSION" ] || fail "Apps and Features does not list version $VERSION"
check_program 'C:\users\'"$USER"'\AppData\Local\Programs\Strimbel\strimbel.exe'
# The uninstaller runs from a copy of itself in the temporary folder and returns at once.
wine "$installed/uninstall.exe" /S /CurrentUser
wait_for "$installed" gone
wineserver --wait
diff "$DIR/nsis.before" <(files) || fail "the NSIS uninstaller left files behind (or took some)"
diff "$DIR/nsis.registry.before" <(registry) || fail "the NSIS uninstaller left its registry keys"
wine_end "$WINEPREFIX"
echo "NSIS setup: installed, ran and removed"

# --- MSI, for the whole PC
export WINEPREFIX=$DIR/msi
wine_private_prefix "$WINEPREFIX"
files >"$DIR/msi.before"
registry >"$DIR/msi.registry.before"
cp "$MSI" "$DIR/strimbel.msi"
wine msiexec /i "$(winepath -w "$DIR/strimbel.msi")" /qn
installed=$WINEPREFIX/drive_c/Program\ Files/Strimbel
[ -f "$installed/strimbel.exe" ] || fail "the MSI package put no strimbel.exe into Program Files"
# The Start-menu entry: Windows puts a per-machine package's into every user's menu (in
# ProgramData); wine's installer service into the installing user's.
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Strimbel.lnk" ] ||
  [ -f "$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Strimbel.lnk" ] ||
  fail "no Start-menu entry"
# Apps and Features lists the package under its product code.
product='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\'$code
[ "$(value "$product" DisplayVersion)" = "$VERSION" ] ||
  fail "Apps and Features does not list the MSI package $code with version $VERSION"
check_program 'C:\Program Files\Strimbel\strimbel.exe'
# The log is the user's: removing the package for the whole PC leaves it, as it leaves the
# user's settings; it is removed here so that the comparison sees only the package.
rm -rf "$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/strimbel"
wine msiexec /x "$(winepath -w "$DIR/strimbel.msi")" /qn
wineserver --wait
[ ! -e "$installed" ] || fail "the MSI package left $installed"
# (Windows' own package cache, windows\Installer, is made by the first package installed.)
diff "$DIR/msi.before" <(files) | grep -v -E '^[0-9,]+[acd][0-9,]+$|/windows/Installer' >"$DIR/msi.diff" || true
[ ! -s "$DIR/msi.diff" ] || fail "removing the MSI package left files: $(cat "$DIR/msi.diff")"
diff "$DIR/msi.registry.before" <(registry) || fail "removing the MSI package left registry keys"
echo "MSI package: installed, ran and removed"
