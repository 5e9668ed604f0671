// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/language.h"

#include <QString>
#include <algorithm>
#include <iterator>

#include "platform/core/printable.h"

namespace {
// Matches language names against a fixed lower-case list, and picks the first setting that passes.
constexpr const char* Languages[] = {"da", "en"};
}  // namespace

std::optional<std::string> WindowLanguage(const std::string& name) {
  const std::string lower = QString::fromStdString(name).toLower().toStdString();
  if (std::find(std::begin(Languages), std::end(Languages), lower) == std::end(Languages))
    return std::nullopt;
  return lower;
}

LanguageChoice ConfiguredLanguage(const std::vector<Setting>& settings) {
  LanguageChoice choice{"da", {}};
  for (const Setting& setting : settings) {
    if (const auto language = WindowLanguage(setting.value)) {
      choice.language = *language;
      break;
    }
    // The value is quoted as the command line's are: in part, with its control characters
    // shown as escapes, for the file may hold anything.
    choice.warnings.push_back(
        QString("%1: Language='%2' is not a language of the window (da or en); passed by")
            .arg(QString::fromStdString(PrintableExcerpt(setting.file, 4096)),
                 QString::fromStdString(PrintableExcerpt(setting.value)))
            .toStdString());
  }
  return choice;
}
