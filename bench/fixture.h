// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every window benchmark starts from: the state a pupil has once the lesson is under way.
// The fixture's main (fixture.cpp) makes one application on the offscreen platform with the
// program's look and services and the decimal point fixed, and has every tone recorded instead
// of played, so that no benchmark holds on a sound device unless it asks for one; a benchmark
// that measures the real sound path plays into the capture file. Link strimbel_bench_fixture
// and write only the BENCHMARK functions.

#include <chrono>
#include <filesystem>
#include <functional>

#include "tests/support/recorders.h"
#include "window/form1.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// The main window as a pupil has it: shown, the greeting over (its timer run through the
// message loop), START pressed. Made once per process, on first use.
TForm1& PupilsWindow();

// The recorder that takes every tone: the images and when the last one was handed over.
class Tones {
 public:
  Tones();
  SoundRecorder recorder;
  Clock::time_point handed;
};
Tones& RecordedTones();

// Runs the message loop until `done` says so, at most `limit`: whether it did.
bool RunLoopUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(10));

// Whether the window is ready for the next click on a listen button: no play sequence running
// and the listen buttons unlocked.
bool ReadyToListen(const TForm1& form);

// The file that ALSA's "default" device writes the samples into (a raw capture, no sound
// card), emptied before each use by the benchmark that plays for real.
std::filesystem::path CaptureFile();

// The real player, through the capture file, for as long as it lives (the recorder otherwise).
class RealSound {
 public:
  RealSound();
  ~RealSound();
  RealSound(const RealSound&) = delete;
  RealSound& operator=(const RealSound&) = delete;

 private:
  SoundPlayer* previous_;
};

}  // namespace bench
