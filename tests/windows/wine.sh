# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Wine for the Windows tests: a 64-bit prefix set to Windows 10 (as Qt 6 needs), prepared once
# and kept in the cache (a first start of wine takes many seconds), and a private copy of it for
# each test, which the test may change at will. Sourced by the test scripts.

# The cached prefix, prepared when missing (one preparation at a time: tests run side by side).
wine_cached_prefix() {
  local cache=${STRIMBEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/strimbel}
  local version
  version=$(wine --version 2>/dev/null | tr -c 'A-Za-z0-9.\n-' '_')
  local prefix=$cache/wine-prefix-$version-win10
  mkdir -p "$cache"
  (
    flock 9
    if [ ! -f "$prefix/.prepared" ]; then
      rm -rf "$prefix"
      WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all wineboot --init >"$cache/wineboot.log" 2>&1
      WINEPREFIX=$prefix WINEDEBUG=-all wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f \
        >>"$cache/wineboot.log" 2>&1
      WINEPREFIX=$prefix wineserver --wait
      touch "$prefix/.prepared"
    fi
  ) 9>"$cache/wine-prefix.lock"
  echo "$prefix"
}

# Copies the cached prefix to $1: Windows' program files (which wine never writes) as links to
# the cache's, everything else (the registry, the .ini files, …) as files of its own.
wine_private_prefix() {
  local from to=$1
  from=$(wine_cached_prefix)
  cp -al "$from" "$to"
  rm -f "$to/.prepared"
  find "$to" -type f ! -iname '*.dll' ! -iname '*.exe' ! -iname '*.drv' ! -iname '*.sys' \
    ! -iname '*.ocx' ! -iname '*.acm' ! -iname '*.cpl' ! -iname '*.tlb' ! -iname '*.nls' \
    ! -iname '*.ax' ! -iname '*.ds' ! -iname '*.com' -print0 |
    while IFS= read -r -d '' file; do
      cp --preserve=all --remove-destination "$from/${file#"$to"/}" "$file"
    done
}

# Ends every wine process of the prefix $1 and waits for its server to go.
wine_end() {
  WINEPREFIX=$1 wineserver --kill 2>/dev/null || true
  WINEPREFIX=$1 wineserver --wait 2>/dev/null || true
}
