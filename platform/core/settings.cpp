// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/settings.h"

#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

#ifndef _WIN32  // settings_win.cpp has the Windows folders
std::vector<std::string> SettingsFolders() {
  // The folders of Qt's own user and system scopes; the files are opened by name, since a
  // scope would also read the organisation-wide file beside them.
  return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString(),
          QLibraryInfo::path(QLibraryInfo::SettingsPath).toStdString()};
}
#endif

std::vector<Setting> ReadSetting(const char* key, const std::vector<std::string>& folders) {
  std::vector<Setting> found;
  for (const std::string& folder : folders) {
    const QString file = QString::fromStdString(folder) + "/strimbel/strimbel.conf";
    // Qt's native format is INI text on Linux. Read only: a QSettings that is given no value
    // writes nothing, and takes no lock.
#ifdef _WIN32
    // (On Windows the native format is the registry; the files are the same INI text.)
    const QSettings settings(file, QSettings::IniFormat);
#else
    const QSettings settings(file, QSettings::NativeFormat);
#endif
    const QVariant value = settings.value(QString::fromUtf8(key));
    if (value.isValid())
      found.push_back({value.toString().trimmed().toStdString(), file.toStdString()});
  }
  return found;
}
