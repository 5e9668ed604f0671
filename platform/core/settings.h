// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// The program's settings files, read through Qt's settings (INI text) and never written:
// strimbel/strimbel.conf in the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config) and in the machine's (/etc/xdg), which a school sets for every user. No other
// file is opened: not the organisation-wide strimbel.conf that Qt's scopes fall back to.
struct Setting {
  std::string value;  // trimmed of blanks
  std::string file;   // the file that sets it, for messages
};

// The configuration folders, the one with the say first: the user's, then the machine's.
std::vector<std::string> SettingsFolders();

// The largest settings file that is read; a larger one is no settings file of the program's.
inline constexpr long long LargestSettingsFile = 64 * 1024;

// What the files say, and a warning for each file that is there but passed by.
struct SettingsRead {
  std::vector<Setting> found;
  std::vector<std::string> warnings;
};

// Every value that the files <folder>/strimbel/strimbel.conf give `key` (e.g. "Language"), in
// the order of the folders; files that do not set it are passed by. Only a regular file of at
// most LargestSettingsFile bytes is read: a FIFO, a device or a folder of that name, a larger
// file and one that cannot be opened are passed by with a warning, and a missing file without
// one. Looking never waits: a FIFO with no writer does not hold the start.
SettingsRead ReadSetting(const char* key,
                         const std::vector<std::string>& folders = SettingsFolders());
