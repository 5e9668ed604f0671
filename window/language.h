// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/settings.h"

// The languages the window speaks: Danish, as the instrument was written, and English. The
// name of one of them in any case ("EN", "En" and "en" are English), or nothing.
std::optional<std::string> WindowLanguage(const std::string& name);

// The window's language when the command line names none: the Language= of the settings
// files (the user's over the machine's; see ReadSetting), or else Danish. A file whose value
// names no language the window speaks is passed by with a warning, which names the file.
struct LanguageChoice {
  std::string language;
  std::vector<std::string> warnings;
};
LanguageChoice ConfiguredLanguage(const std::vector<Setting>& settings);
