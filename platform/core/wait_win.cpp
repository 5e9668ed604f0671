// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/wait_win.h"

#include <windows.h>

static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));

void WaitWhileEqual(const std::atomic<std::uint32_t>& value, std::uint32_t old) {
  // WaitOnAddress may return without a change (its wake-ups can be spurious): look again.
  while (value.load() == old)
    WaitOnAddress(const_cast<std::atomic<std::uint32_t>*>(&value), &old, sizeof old, INFINITE);
}

void WakeOneWaiter(std::atomic<std::uint32_t>& value) {
  WakeByAddressSingle(&value);
}
