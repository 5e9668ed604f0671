// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal separator of the Windows build comes from the user's regional settings, not
// from LANG: each case sets the separator as Control Panel does (SetLocaleInfo, in this test's
// own wine prefix) and asks again.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/core/regional.h"

namespace {

// Puts back the separator the user had.
class UsersSeparator {
 public:
  UsersSeparator() { GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, saved_, 8); }
  ~UsersSeparator() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_); }
  UsersSeparator(const UsersSeparator&) = delete;
  UsersSeparator& operator=(const UsersSeparator&) = delete;

 private:
  wchar_t saved_[8] = {};
};

}  // namespace

TEST(WindowsRegional, TheSeparatorOfTheUsersRegionalSettings) {
  const struct {
    const wchar_t* set;
    char expected;
  } cases[] = {
      {L",", ','},      {L".", '.'},
      {L"\u066B", '.'},  // the Arabic decimal separator: not one the number format can write
      {L",,", '.'},      // two characters
      {L",", ','},       // and back
  };
  const UsersSeparator keep;
  for (const auto& c : cases) {
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.set));
    EXPECT_EQ(DecimalSeparatorFromEnvironment(), c.expected)
        << "separator set to U+" << std::hex << unsigned(c.set[0]);
  }
}

// LANG (which wine also reads to choose the user's locale when it starts) does not decide
// once the user has chosen in Windows' settings.
TEST(WindowsRegional, NotFromTheEnvironment) {
  const UsersSeparator keep;
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L"."));
  SetEnvironmentVariableW(L"LC_ALL", L"da_DK.UTF-8");
  _putenv("LC_ALL=da_DK.UTF-8");
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
  _putenv("LC_ALL=C");
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), ',');
}
