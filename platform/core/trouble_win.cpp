// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstdio>

#include "platform/core/settings.h"
#include "platform/core/sound_win.h"

namespace {

// A log that has grown past this is started afresh rather than appended to.
constexpr qint64 LargestLog = 1 << 20;

bool HasStderr() {
  const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void KeepWarningsInLogFile() {
  if (HasStderr()) return;
  const std::vector<std::string> folders = SettingsFolders();
  if (folders.empty()) return;
  const QString folder = QString::fromStdString(folders.front()) + "/strimbel";
  if (!QDir().mkpath(folder)) return;
  const QString log = folder + "/strimbel.log";
  const bool fresh = QFileInfo(log).size() > LargestLog;
  const std::wstring path = QDir::toNativeSeparators(log).toStdWString();
  // A program without a console has a stderr that freopen cannot reopen: the stream is taken
  // over as Microsoft's C library describes for such programs (its FILE is a plain struct).
  FILE* file = _wfopen(path.c_str(), fresh ? L"w" : L"a");
  if (file == nullptr) return;
  *stderr = *file;
  std::setvbuf(stderr, nullptr, _IONBF, 0);
}
