// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every sound path of the program shares when a device misbehaves: a bound on how long a
// device is waited on, and one way of reporting trouble. A device that fails, refuses or stalls
// is worked around (the sound is dropped, the lesson goes on); the program says so once.
// Safe to use from any thread.

#include <chrono>
#include <functional>
#include <string>

// How long past a sound's own end a device may still be waited on.
inline constexpr std::chrono::milliseconds DeviceMargin{250};

// A moment past which a device is no longer waited on.
class Deadline {
 public:
  using Clock = std::chrono::steady_clock;
  explicit Deadline(Clock::time_point at) : at_(at) {}
  // The end of a sound that starts at `start` and lasts `length`, plus the margin.
  static Deadline AfterSound(Clock::time_point start, Clock::duration length) {
    return Deadline(start + length + DeviceMargin);
  }
  Clock::time_point At() const { return at_; }
  bool Passed() const { return Clock::now() >= at_; }
  // What is left, in whole milliseconds rounded up (0 once passed): a timeout for poll or
  // snd_pcm_wait that never ends before the deadline.
  int MillisecondsLeft() const;

 private:
  Clock::time_point at_;
};

// Reports a device's trouble: `line` goes to stderr (prefixed "strimbel: ") the first time it is
// reported in the run and never again, so each cause is named once however often it recurs. The
// first report of the run, whatever its cause, also runs the hook of SetOnFirstSilence.
void ReportDeviceTrouble(const std::string& line);

// The device has come back after trouble: what was told is forgotten, so that its next trouble
// is reported again (stderr, and the hook of SetOnFirstSilence), as news.
void ForgetDeviceTrouble();

// Runs the first time in a run that a sound cannot be played (no device, or one that fails or
// stalls), besides the line on stderr: the window part tells the pupil there. It may run on
// whichever thread reported the trouble.
void SetOnFirstSilence(std::function<void()> tell);

// Forgets every report and the hook, as at the start of a run. For tests, which play many
// runs in one process: each test starts with nothing reported yet.
void ResetDeviceTrouble();
