// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/timer.h"

namespace {
// Interval and enabled changes go through Schedule, which starts or stops the QTimer; timeouts and
// direct calls meet in Fire. Schedule alone reads this flag, shared by all timers, so a change
// reaches a timer at its next scheduling.
bool& HandDriven() {
  static bool handDriven = false;
  return handDriven;
}
}  // namespace

void TTimer::SetHandDriven(bool handDriven) {
  HandDriven() = handDriven;
}

TTimer::TTimer() {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(1000);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
  Schedule();
}

void TTimer::Schedule() {
  if (enabled_ && !HandDriven())
    timer_.start();
  else
    timer_.stop();
}

void TTimer::SetInterval(int milliseconds) {
  timer_.setInterval(milliseconds);
  Schedule();
}

void TTimer::SetEnabled(bool enabled) {
  // Without this return, enabling a timer already running would restart its current interval.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Schedule();
}

void TTimer::Fire() {
  if (running_ || !OnTimer) return;
  running_ = true;
  OnTimer();
  running_ = false;
}
