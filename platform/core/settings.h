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

// Every value that the files <folder>/strimbel/strimbel.conf give `key` (e.g. "Language"), in
// the order of the folders; files that do not set it are passed by.
std::vector<Setting> ReadSetting(const char* key,
                                 const std::vector<std::string>& folders = SettingsFolders());
