// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/settings.h"

#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QVariant>
#include <cerrno>
#include <cstring>
#include <optional>

#ifdef _WIN32
#include <QFileInfo>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/core/printable.h"

namespace {

// A path as a message quotes it: control characters shown as escapes, and no longer than a
// path can be.
std::string Quoted(const std::string& path) {
  return PrintableExcerpt(path, 4096);
}

// Why the file at `path` is not to be read, or nothing when it is a regular file of a
// settings file's size. A missing file (or folder) is no fault: the empty reason.
std::optional<std::string> WhyPassedBy(const std::string& path) {
#ifndef _WIN32
  // Opened without waiting, for opening a FIFO waits for a writer; and only looked at: what is
  // in it Qt reads. O_NOCTTY: a terminal device of that name does not become the program's.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::string();
    return "cannot be opened (" + std::string(std::strerror(errno)) + ")";
  }
  struct stat status {};
  const bool looked = ::fstat(fd, &status) == 0;
  const int lookError = errno;
  ::close(fd);
  if (!looked) return "cannot be looked at (" + std::string(std::strerror(lookError)) + ")";
  if (!S_ISREG(status.st_mode)) return std::string("is not a regular file");
  const long long size = status.st_size;
#else
  const QFileInfo info(QString::fromStdString(path));
  if (!info.exists()) return std::string();
  if (!info.isFile()) return std::string("is not a regular file");
  if (!info.isReadable()) return std::string("cannot be opened");
  const long long size = info.size();
#endif
  if (size > LargestSettingsFile)
    return "is larger than " + std::to_string(LargestSettingsFile) + " bytes";
  return std::nullopt;
}

}  // namespace

#ifndef _WIN32  // settings_win.cpp has the Windows folders
std::vector<std::string> SettingsFolders() {
  // The folders of Qt's own user and system scopes; the files are opened by name, since a
  // scope would also read the organisation-wide file beside them.
  return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString(),
          QLibraryInfo::path(QLibraryInfo::SettingsPath).toStdString()};
}
#endif

SettingsRead ReadSetting(const char* key, const std::vector<std::string>& folders) {
  SettingsRead read;
  for (const std::string& folder : folders) {
    const std::string file = folder + "/strimbel/strimbel.conf";
    if (const std::optional<std::string> why = WhyPassedBy(file)) {
      if (!why->empty()) read.warnings.push_back(Quoted(file) + " " + *why + "; passed by");
      continue;
    }
    // Qt's native format is INI text on Linux. Read only: a QSettings that is given no value
    // writes nothing, and takes no lock.
#ifdef _WIN32
    // (On Windows the native format is the registry; the files are the same INI text.)
    const QSettings settings(QString::fromStdString(file), QSettings::IniFormat);
#else
    const QSettings settings(QString::fromStdString(file), QSettings::NativeFormat);
#endif
    const QVariant value = settings.value(QString::fromUtf8(key));
    if (value.isValid()) read.found.push_back({value.toString().trimmed().toStdString(), file});
  }
  return read;
}
