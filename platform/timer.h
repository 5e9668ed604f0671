#pragma once

// An interval timer on the user-interface thread. Ticks that fall due while the thread is
// held (by a tone, say) arrive as one once it is free.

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
  void Fire() {
    if (OnTimer) OnTimer();
  }

  std::function<void()> OnTimer;

 private:
  QTimer timer_;
  bool enabled_ = true;
};
