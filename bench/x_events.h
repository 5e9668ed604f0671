// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benchmarks that watch the X server itself share: waiting for its next event.

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

namespace XEvents {

using Clock = std::chrono::steady_clock;

// Waits for the next event at most until `deadline`; whether one came.
inline bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
  while (XPending(display) == 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, int(left));
  }
  XNextEvent(display, &event);
  return true;
}

}  // namespace XEvents
