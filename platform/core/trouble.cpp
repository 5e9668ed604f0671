// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/trouble.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace {

// Keeps one mutex-guarded set of the lines already told, shared by reporting, forgetting and
// resetting; while it is empty, the next report counts as the first and runs the hook.
struct Reports {
  std::mutex lock;
  std::set<std::string> told;
  std::function<void()> onFirstSilence;
};

Reports& TheReports() {
  static Reports reports;
  return reports;
}

}  // namespace

int Deadline::MillisecondsLeft() const {
  const auto left = at_ - Clock::now();
  if (left <= Clock::duration::zero()) return 0;
  // With 0.3 ms left this gives 1, where a truncating cast would give 0.
  return int(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

void ReportDeviceTrouble(const std::string& line) {
  Reports& reports = TheReports();
  std::function<void()> tell;
  {
    const std::lock_guard guard(reports.lock);
    // Must be read before the insert, which leaves the set non-empty.
    const bool first = reports.told.empty();
    if (!reports.told.insert(line).second) return;
    std::fprintf(stderr, "strimbel: %s\n", line.c_str());
    if (first) tell = reports.onFirstSilence;
  }
  // Runs a copy after the lock is released: a hook that calls back into these functions would
  // otherwise lock the same mutex twice.
  if (tell) tell();
}

void ForgetDeviceTrouble() {
  Reports& reports = TheReports();
  const std::lock_guard guard(reports.lock);
  reports.told.clear();
}

void SetOnFirstSilence(std::function<void()> tell) {
  Reports& reports = TheReports();
  const std::lock_guard guard(reports.lock);
  reports.onFirstSilence = std::move(tell);
}

void ResetDeviceTrouble() {
  Reports& reports = TheReports();
  const std::lock_guard guard(reports.lock);
  reports.told.clear();
  reports.onFirstSilence = nullptr;
}
