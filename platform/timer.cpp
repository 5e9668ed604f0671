/*
 * Drives OnTimer from a QTimer that runs from construction, once a second until changed.
 */
#include "platform/timer.h"

TTimer::TTimer() {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(1000);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
  timer_.start();
}

void TTimer::SetInterval(int milliseconds) {
  timer_.setInterval(milliseconds);
  // A disabled timer only keeps the new interval for its next start.
  if (enabled_) timer_.start();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled)
    timer_.start();
  else
    timer_.stop();
}
