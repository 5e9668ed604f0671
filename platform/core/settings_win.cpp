// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>
// (need windows.h first)
#include <knownfolders.h>
#include <shlobj.h>

#include <QDir>
#include <QString>

#include "platform/core/settings.h"

namespace {

// The folder Windows keeps for `id`, with forward slashes; empty when it has none.
std::string KnownFolder(const KNOWNFOLDERID& id) {
  PWSTR path = nullptr;
  std::string folder;
  if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK)
    folder = QDir::fromNativeSeparators(QString::fromWCharArray(path)).toStdString();
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

// The user's roaming application data (%APPDATA%, which follows the pupil from one school PC
// to the next), then the machine's (%ProgramData%, where school IT puts one file for every
// user).
std::vector<std::string> SettingsFolders() {
  std::vector<std::string> folders;
  for (const KNOWNFOLDERID* id : {&FOLDERID_RoamingAppData, &FOLDERID_ProgramData})
    if (std::string folder = KnownFolder(*id); !folder.empty()) folders.push_back(folder);
  return folders;
}
