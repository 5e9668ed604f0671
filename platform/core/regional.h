// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The decimal separator of the user's regional settings, used to show and read every number.
// It is taken once, at the first call, from the locale named by LC_ALL, LC_NUMERIC or LANG
// (the first that is set): a comma under Danish settings, a point under C or English.
char DecimalSeparator();

// Fixes the separator, as tests do, whatever the environment says.
void SetDecimalSeparator(char separator);

// The separator that a locale name ("da_DK.UTF-8", "C", "en_GB") uses.
char DecimalSeparatorOfLocale(const char* name);

// The separator of the locale that the environment names now.
char DecimalSeparatorFromEnvironment();
