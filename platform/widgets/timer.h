// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An interval timer on the user-interface thread. Ticks that fall due while the thread is
// held (by a tone, say) arrive as one once it is free, and a timer never interrupts its own
// handler: a tick that falls due while the handler waits in a modal box is dropped.

#include <QTimer>
#include <functional>

class TTimer {
 public:
  TTimer();
  int Interval() const { return timer_.interval(); }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // One tick, as the timer gives it: tests tick timers by hand instead of waiting.
  void Fire();

  std::function<void()> OnTimer;

  // Tests drive every timer by hand: while this is on, no timer ticks by itself.
  static void SetHandDriven(bool handDriven);

 private:
  void Schedule();

  QTimer timer_;
  bool enabled_ = true;
  bool running_ = false;
};
