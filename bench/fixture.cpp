// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/fixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/regional.h"
#include "platform/core/stream.h"
#include "platform/widgets/application.h"
#include "platform/widgets/look.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

// The folder is made on the first call and stays the same for the whole process, so the ALSA
// configuration and the capture file share it; main removes it at the end.
fs::path Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "strimbel-bench-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in the string itself, so pattern holds the
    // real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

// The ALSA "default" device of this process: the raw samples into CaptureFile().
void CaptureTheSound() {
  const fs::path config = Folder() / "asound.conf";
  std::ofstream(config) << "pcm.!default {\n  type file\n  slave.pcm { type null }\n"
                        << "  file \"" << CaptureFile().string() << "\"\n  format \"raw\"\n}\n";
  // ALSA reads this variable when it loads its configuration, so it has to be set before the first
  // device is opened.
  setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
}

}  // namespace

Tones::Tones() {
  recorder.whilePlaying = [this] { handed = Clock::now(); };
}

Tones& RecordedTones() {
  static Tones tones;
  return tones;
}

// The condition is tested before the clock, so one already true returns without running an event.
// The loop polls rather than sleeps, and a handler that holds the thread can overrun the limit.
bool RunLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto until = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > until) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

bool ReadyToListen(const TForm1& form) {
  return !form.Timer2.Enabled() && !form.Timer6.Enabled() && form.Button1->Enabled();
}

TForm1& PupilsWindow() {
  static TForm1* form = [] {
    auto* f = new TForm1;
    Form1 = f;
    f->Show();
    if (!RunLoopUntil([f] { return !f->Timer2.Enabled(); })) std::abort();  // the greeting
    f->START->Click();
    QCoreApplication::processEvents();
    return f;
  }();
  return *form;
}

fs::path CaptureFile() {
  return Folder() / "capture.raw";
}

// Installing null takes the recorder out; the player it replaced is kept for the destructor to put
// back.
RealSound::RealSound() : previous_(SoundPlayers::Install(nullptr)) {}
RealSound::~RealSound() {
  SoundPlayers::Install(previous_);
}

}  // namespace bench

int main(int argc, char** argv) {
  bench::CaptureTheSound();
  // The final 0 keeps a platform already set in the environment; QApplication reads it when
  // constructed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  ApplyToolkitLook();
  UseWidgetServices();
  UseSoundDevices();
  SetDecimalSeparator('.');
  bench::RecordedTones();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(bench::Folder());
  return 0;
}
