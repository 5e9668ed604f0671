// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "platform/core/regional.h"

// On Windows the separator is the one of the user's regional settings (Control Panel, Region:
// a Danish format gives a comma, also when the user has chosen another one there).
char DecimalSeparatorFromEnvironment() {
  wchar_t decimal[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8);
  // One character and the terminating nul; a separator the number format cannot write (not
  // ASCII, or longer than one character) falls back to the point, as on Linux.
  if (length == 2 && decimal[0] > 0x20 && decimal[0] < 0x80) return char(decimal[0]);
  return '.';
}
