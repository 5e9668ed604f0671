// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings files: the user's and the machine's strimbel/strimbel.conf, read in that order
// through Qt's settings, and nothing else read or written; in scratch folders that stand for
// the two configuration folders. Where those are: the user's follows XDG_CONFIG_HOME.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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

  const SettingsRead got = ReadSetting("Language", {user.toStdString(), machine.toStdString()});
  EXPECT_EQ(got.warnings, std::vector<std::string>()) << c.name;

  std::vector<std::pair<std::string, std::string>> read;
  for (const Setting& setting : got.found) {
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

#ifndef _WIN32  // FIFOs, devices and a root without its capabilities are Linux's
// What may stand as the user's strimbel.conf that is no settings file to read: each is passed
// by, with one warning that names the file and says why, or read for what it gives; the
// machine's file is read after it all the same. Nothing waits: a FIFO with no writer is not
// opened for reading (were it, the read would wait for ever; a watchdog then writes to it so
// that the test ends, and says so).
enum class Kind { Fifo, Folder, Unreadable, Huge, AtTheLimit, Binary, ControlValue, Device };
struct Odd {
  const char* name;
  Kind kind;
  const char* why;                 // in the one warning; none: read without one
  std::optional<std::string> got;  // the user's file's value
};

void PrintTo(const Odd& odd, std::ostream* out) {
  *out << odd.name;
}

class OddSettingsFile : public testing::TestWithParam<Odd> {};

// Root passes file permissions by two capabilities of its own: while this lives, the calling
// thread has them no longer (in its effective set only), so that a file without read
// permission really cannot be opened. The destructor gives them back.
class WithoutPassingPermissions {
 public:
  WithoutPassingPermissions() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~WithoutPassingPermissions() {
    if (lowered_) syscall(SYS_capset, &header_, saved_);
  }
  WithoutPassingPermissions(const WithoutPassingPermissions&) = delete;
  WithoutPassingPermissions& operator=(const WithoutPassingPermissions&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};

TEST_P(OddSettingsFile, IsPassedByWithOneWordOrRead) {
  const Odd& c = GetParam();
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString user = scratch.filePath("user"), machine = scratch.filePath("machine");
  const QString file = user + "/strimbel/strimbel.conf";
  QDir().mkpath(user + "/strimbel");
  Write(machine + "/strimbel/strimbel.conf", "Language=en\n");
  switch (c.kind) {
    case Kind::Fifo:
      ASSERT_EQ(mkfifo(file.toLocal8Bit().constData(), 0644), 0);
      break;
    case Kind::Folder:
      ASSERT_TRUE(QDir().mkpath(file));
      break;
    case Kind::Unreadable:
      Write(file, "Language=da\n");
      ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
      break;
    case Kind::Huge: {  // a gigabyte, sparse, that begins as a settings file
      Write(file, "Language=da\n");
      QFile huge(file);
      ASSERT_TRUE(huge.resize(qint64(1) << 30));
      break;
    }
    case Kind::AtTheLimit: {  // the largest file that is still read
      QByteArray text = "Language=da\n";
      text += "; " + QByteArray(int(LargestSettingsFile) - text.size() - 3, 'x') + "\n";
      ASSERT_EQ(text.size(), LargestSettingsFile);
      Write(file, text);
      break;
    }
    case Kind::Binary: {  // every byte value, over and over, and no line that sets anything
      QByteArray bytes;
      for (int round = 0; round < 16; ++round)
        for (int b = 0; b < 256; ++b)
          if (b != '=') bytes += char(b);
      Write(file, bytes);
      break;
    }
    case Kind::ControlValue:  // read as it is: quoting it is the message's business
      Write(file, "Language=\x1b[2J\x07xx\n");
      break;
    case Kind::Device:  // endless: were it read, it would fill the memory
      ASSERT_TRUE(QFile::link("/dev/zero", file));
      break;
  }

  // A read that waits on the FIFO is let go after a minute (a fault, not a slow machine).
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false, releasedTheFifo = false;
  std::thread watchdog([&] {
    std::unique_lock lock(mutex);
    if (done.wait_for(lock, std::chrono::minutes(1), [&] { return finished; })) return;
    const int fd = ::open(file.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd), releasedTheFifo = true;
  });
  SettingsRead got;
  {
    const WithoutPassingPermissions unprivileged;
    got = ReadSetting("Language", {user.toStdString(), machine.toStdString()});
  }
  {
    const std::lock_guard lock(mutex);
    finished = true;
  }
  done.notify_one();
  watchdog.join();
  EXPECT_FALSE(releasedTheFifo) << "the read waited for a writer to the FIFO";

  std::vector<Setting> expected;
  if (c.got) expected.push_back({*c.got, file.toStdString()});
  expected.push_back({"en", (machine + "/strimbel/strimbel.conf").toStdString()});
  ASSERT_EQ(got.found.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(got.found[i].value, expected[i].value);
    EXPECT_EQ(got.found[i].file, expected[i].file);
  }
  if (c.why == nullptr) {
    EXPECT_EQ(got.warnings, std::vector<std::string>());
  } else {
    ASSERT_EQ(got.warnings.size(), 1u);
    EXPECT_EQ(got.warnings[0], file.toStdString() + " " + c.why + "; passed by");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OddSettingsFile,
    testing::Values(Odd{"FIFO", Kind::Fifo, "is not a regular file", std::nullopt},
                    Odd{"folder", Kind::Folder, "is not a regular file", std::nullopt},
                    Odd{"device", Kind::Device, "is not a regular file", std::nullopt},
                    Odd{"unreadable", Kind::Unreadable, "cannot be opened (Permission denied)",
                        std::nullopt},
                    Odd{"huge", Kind::Huge, "is larger than 65536 bytes", std::nullopt},
                    Odd{"at the limit", Kind::AtTheLimit, nullptr, "da"},
                    Odd{"binary", Kind::Binary, nullptr, std::nullopt},
                    Odd{"control characters", Kind::ControlValue, nullptr, "\x1b[2J\x07xx"}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

#endif

TEST(SettingsFolders, TheUsersFromTheEnvironmentThenTheMachines) {
  qputenv("XDG_CONFIG_HOME", "/tmp/pupil-config");
  const std::vector<std::string> folders = SettingsFolders();
  ASSERT_EQ(folders.size(), 2u);
  EXPECT_EQ(folders[0], "/tmp/pupil-config");
  EXPECT_EQ(folders[1], "/etc/xdg");  // Debian's Qt: QLibraryInfo's settings path
}

}  // namespace
