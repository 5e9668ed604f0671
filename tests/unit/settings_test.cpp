// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings files: the user's and the machine's strimbel/strimbel.conf, read in that order
// through Qt's settings, and nothing else read or written; in scratch folders that stand for
// the two configuration folders. Where those are: the user's follows XDG_CONFIG_HOME.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/settings.h"

namespace {

// A file's path (relative to the scratch folder), size and time, for every file there.
std::map<QString, std::pair<qint64, qint64>> Listing(const QString& root) {
  std::map<QString, std::pair<qint64, qint64>> files;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    files[QDir(root).relativeFilePath(info.filePath())] = {info.size(),
                                                           info.lastModified().toMSecsSinceEpoch()};
  }
  return files;
}

void Write(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Beside the two files of a case, the organisation-wide ones that Qt falls back to by default
// (<config>/strimbel.conf) are always there, and never to be read.
struct Case {
  const char* name;
  std::optional<const char*> user;                            // the user's strimbel/strimbel.conf
  std::optional<const char*> machine;                         // the machine's
  std::vector<std::pair<std::string, std::string>> expected;  // file ("user", "machine"), value
};

class SettingsFiles : public testing::TestWithParam<Case> {};

TEST_P(SettingsFiles, TheUsersFileOverTheMachinesAndNothingElse) {
  const Case& c = GetParam();
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString user = scratch.filePath("user"), machine = scratch.filePath("machine");
  QDir().mkpath(user);
  QDir().mkpath(machine);
  if (c.user) Write(user + "/strimbel/strimbel.conf", *c.user);
  if (c.machine) Write(machine + "/strimbel/strimbel.conf", *c.machine);
  Write(user + "/strimbel.conf", "Language=xx-user-fallback\n");
  Write(machine + "/strimbel.conf", "Language=xx-machine-fallback\n");
  const auto before = Listing(scratch.path());

  const std::vector<Setting> got =
      ReadSetting("Language", {user.toStdString(), machine.toStdString()});

  std::vector<std::pair<std::string, std::string>> read;
  for (const Setting& setting : got) {
    const std::string where =
        QString::fromStdString(setting.file).startsWith(user) ? "user" : "machine";
    EXPECT_EQ(setting.file,
              (where == "user" ? user : machine).toStdString() + "/strimbel/strimbel.conf");
    read.emplace_back(where, setting.value);
  }
  EXPECT_EQ(read, c.expected) << c.name;
  EXPECT_EQ(Listing(scratch.path()), before) << c.name << ": a settings file was written";
}

INSTANTIATE_TEST_SUITE_P(
    Language, SettingsFiles,
    testing::Values(
        Case{"none", std::nullopt, std::nullopt, {}},
        Case{"machine", std::nullopt, "Language=en\n", {{"machine", "en"}}},
        Case{"user", "Language=da\n", std::nullopt, {{"user", "da"}}},
        Case{"both", "Language=da\n", "Language=en\n", {{"user", "da"}, {"machine", "en"}}},
        Case{
            "blanks and a section", "[General]\nLanguage =  en \n", std::nullopt, {{"user", "en"}}},
        Case{"other keys only", "Colour=red\n", "Language=en\n", {{"machine", "en"}}},
        Case{"another section", "[Window]\nLanguage=en\n", std::nullopt, {}}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(SettingsFolders, TheUsersFromTheEnvironmentThenTheMachines) {
  qputenv("XDG_CONFIG_HOME", "/tmp/pupil-config");
  const std::vector<std::string> folders = SettingsFolders();
  ASSERT_EQ(folders.size(), 2u);
  EXPECT_EQ(folders[0], "/tmp/pupil-config");
  EXPECT_EQ(folders[1], "/etc/xdg");  // Debian's Qt: QLibraryInfo's settings path
}

}  // namespace
