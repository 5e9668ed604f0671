// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Waiting for a counter to move, on Windows' own WaitOnAddress. MinGW's std::atomic wait (GCC
// 12, which has no futex there) can miss a notify and sleep for ever: the stream's thread
// then never ends.

#include <atomic>
#include <cstdint>

// Returns once `value` is no longer `old` (at once when it is not).
void WaitWhileEqual(const std::atomic<std::uint32_t>& value, std::uint32_t old);
// Wakes a thread that waits on `value`.
void WakeOneWaiter(std::atomic<std::uint32_t>& value);
