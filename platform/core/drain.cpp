// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/drain.h"

DrainWatch::Verdict DrainWatch::Look(Clock::time_point now, std::int64_t delay,
                                     std::int64_t silence) {
  const std::int64_t left = delay - silence;  // of the sound itself
  if (left <= 0) return Verdict::Played;
  // Only a new lowest figure is a fall: a server's figure may wobble by a frame about its rest.
  if (left < lowest_) {
    lowest_ = left;
    fell_ = true;
    lastFall_ = now;
  }
  if (fell_ && left <= residue_ && now >= soundEnd_ && now - lastFall_ >= Settle)
    return Verdict::Played;
  if (now >= deadline_) return Verdict::Stalled;
  return Verdict::Playing;
}
