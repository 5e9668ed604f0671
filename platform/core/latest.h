// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The latest value one thread gives another, without either ever waiting for the other: the
// writer puts a whole new value, the reader takes the newest whole value there is. Three
// slots: one the writer fills, one the reader holds, and one between them that they swap.

#include <array>
#include <atomic>

template <class T>
class Latest {
 public:
  // The writer's side: from now on `value` is the newest.
  void Put(const T& value) {
    slots_[back_] = value;
    back_ = middle_.exchange(back_ | Fresh, std::memory_order_acq_rel) & Index;
  }
  // The reader's side: the newest value put, or the one taken before when none is newer.
  const T& Take() {
    if (middle_.load(std::memory_order_acquire) & Fresh)
      front_ = middle_.exchange(front_, std::memory_order_acq_rel) & Index;
    return slots_[front_];
  }

 private:
  static constexpr unsigned Fresh = 4;  // the middle slot holds a value not yet taken
  static constexpr unsigned Index = 3;
  std::array<T, 3> slots_{};
  unsigned back_ = 0;                 // the writer's
  std::atomic<unsigned> middle_ = 1;  // shared
  unsigned front_ = 2;                // the reader's
};
