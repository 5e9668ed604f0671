// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/regional.h"

#include <QLocale>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

std::optional<char>& Separator() {
  static std::optional<char> separator;
  return separator;
}

#ifndef _WIN32
const char* LocaleFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}
#endif

}  // namespace

char DecimalSeparatorOfLocale(const char* name) {
  if (name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0 ||
      std::strncmp(name, "C.", 2) == 0)
    return '.';
  // QLocale carries its own tables, so this works whether or not the locale is generated.
  const QString decimal = QLocale(QString::fromLocal8Bit(name)).decimalPoint();
  return decimal.size() == 1 && decimal.at(0).unicode() < 0x80 ? decimal.at(0).toLatin1() : '.';
}

#ifndef _WIN32  // regional_win.cpp asks Windows' regional settings
char DecimalSeparatorFromEnvironment() {
  return DecimalSeparatorOfLocale(LocaleFromEnvironment());
}
#endif

char DecimalSeparator() {
  // Looked up once; later changes to the environment have no effect.
  if (!Separator()) Separator() = DecimalSeparatorFromEnvironment();
  return *Separator();
}

void SetDecimalSeparator(char separator) {
  Separator() = separator;
}
