// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the Windows build looks for its settings: strimbel\strimbel.conf in the user's
// roaming application data, then in the machine's program data, in this test's own wine
// prefix; the files are the same INI text as on Linux.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/settings.h"

namespace {

std::string Folder(const char* variable) {
  const char* value = std::getenv(variable);
  return value == nullptr ? std::string() : QDir::fromNativeSeparators(value).toStdString();
}

void Write(const std::string& folder, const QByteArray& text) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder + "/strimbel")));
  QFile file(QString::fromStdString(folder + "/strimbel/strimbel.conf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

}  // namespace

TEST(WindowsSettings, TheUsersAppDataThenTheMachinesProgramData) {
  const std::vector<std::string> folders = SettingsFolders();
  ASSERT_EQ(folders.size(), 2u);
  EXPECT_EQ(folders[0], Folder("APPDATA"));
  EXPECT_EQ(folders[1], Folder("ProgramData"));
  EXPECT_NE(folders[0], folders[1]);
}

TEST(WindowsSettings, TheUsersFileOverTheMachinesWithTheSameKeys) {
  const std::vector<std::string> folders = SettingsFolders();
  ASSERT_EQ(folders.size(), 2u);
  Write(folders[1], "Language=en\r\n");  // as Notepad writes it
  std::vector<Setting> found = ReadSetting("Language").found;
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].value, "en");
  EXPECT_EQ(found[0].file, folders[1] + "/strimbel/strimbel.conf");

  Write(folders[0], "[General]\nLanguage = da \n");
  found = ReadSetting("Language").found;
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].value, "da");
  EXPECT_EQ(found[0].file, folders[0] + "/strimbel/strimbel.conf");
  EXPECT_EQ(found[1].value, "en");
}
