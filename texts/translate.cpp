// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/translate.h"

#include <QCoreApplication>

// Looks texts up in Qt's "Text" context with the Danish as key; where no translation is found, the
// Danish itself comes back.
std::string Tr(const std::string& danish) {
  return QCoreApplication::translate("Text", danish.c_str()).toStdString();
}

std::vector<std::string> Tr(const std::vector<std::string>& lines) {
  std::vector<std::string> translated;
  translated.reserve(lines.size());
  // Empty lines skip the lookup and stay as blank entries.
  for (const std::string& line : lines) translated.push_back(line.empty() ? line : Tr(line));
  return translated;
}

namespace Text {
std::string WindowCaption() {
  // The padding stays outside both lookups.
  return Tr(WindowTitle) + std::string(95, ' ') + Tr(WindowCredit);
}
}  // namespace Text
