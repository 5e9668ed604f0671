// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every test starts as a run of its own: no sound device's trouble reported yet and no hook on
// the first silence. A test binary run whole (./unit_tests) then sees what each test sees when
// ctest runs it alone, and a test that counts the warnings of "once a run" counts its own.

#include <gtest/gtest.h>

#include "platform/core/trouble.h"

namespace {

class FreshRun final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ResetDeviceTrouble(); }
};

// Before main, so that it also holds under GoogleTest's own main.
const bool installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
  return true;
}();

}  // namespace
