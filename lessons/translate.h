// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of lessons/texts.h in the window's language: Danish as written there, or the
// translation that the program loaded at start (`--language en`).

#include <QCoreApplication>
#include <string>
#include <vector>

#include "lessons/texts.h"

inline std::string Tr(const std::string& danish) {
  return QCoreApplication::translate("Text", danish.c_str()).toStdString();
}

// A memo, line by line.
inline std::vector<std::string> Tr(const std::vector<std::string>& lines) {
  std::vector<std::string> translated;
  translated.reserve(lines.size());
  for (const std::string& line : lines) translated.push_back(line.empty() ? line : Tr(line));
  return translated;
}

namespace Text {
// The window's caption: its title, then far to the right the credit line.
inline std::string WindowCaption() {
  return Tr(WindowTitle) + std::string(95, ' ') + Tr(WindowCredit);
}
}  // namespace Text
