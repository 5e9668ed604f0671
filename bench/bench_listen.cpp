// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From the click on the listen button in the spectrum view to the first sample at the sound
// device. The device is ALSA's "default", pointed at a file: the benchmark watches the file
// for the first byte while the program plays the tone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/regional.h"
#include "platform/core/sound.h"
#include "platform/core/stream.h"
#include "platform/widgets/application.h"
#include "platform/widgets/look.h"
#include "platform/widgets/timer.h"
#include "window/form1.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path Dir = fs::temp_directory_path() / "strimbel-bench-listen";
const fs::path Capture = Dir / "capture.raw";

TForm1& SpectrumWindow() {
  static TForm1* form = [] {
    auto* f = new TForm1;
    f->START->Click();
    f->Visfrek->SetChecked(true);
    return f;
  }();
  return *form;
}

// A player that only notes when it was handed the image.
class Stopwatch final : public SoundPlayer {
 public:
  void Play(std::span<const std::uint8_t>) override { handed = Clock::now(); }
  Clock::time_point handed;
};

void BM_ClickToPlayer(benchmark::State& state) {
  TForm1& form = SpectrumWindow();
  Stopwatch stopwatch;
  SoundPlayer* previous = SoundPlayers::Install(&stopwatch);
  for (auto _ : state) {
    const auto start = Clock::now();
    form.Button1->Click();
    state.SetIterationTime(std::chrono::duration<double>(stopwatch.handed - start).count());
  }
  SoundPlayers::Install(previous);
}
BENCHMARK(BM_ClickToPlayer)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClickToFirstSampleAtTheDevice(benchmark::State& state) {
  TForm1& form = SpectrumWindow();
  for (auto _ : state) {
    fs::remove(Capture);
    std::atomic<bool> stop = false;
    Clock::time_point first{};
    std::thread watcher([&] {
      std::error_code error;
      while (!stop) {
        if (fs::exists(Capture, error) && fs::file_size(Capture, error) > 0) {
          first = Clock::now();
          return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(20));
      }
    });
    const auto start = Clock::now();
    form.Button1->Click();  // holds for the tone's three seconds
    stop = true;
    watcher.join();
    if (first == Clock::time_point{}) {
      state.SkipWithError("the device received nothing");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(first - start).count());
  }
}
BENCHMARK(BM_ClickToFirstSampleAtTheDevice)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  fs::create_directories(Dir);
  std::ofstream(Dir / "asound.conf")
      << "pcm.!default {\n  type file\n  slave.pcm { type null }\n"
      << "  file \"" << Capture.string() << "\"\n  format \"raw\"\n}\n";
  setenv("ALSA_CONFIG_PATH", (Dir / "asound.conf").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  ApplyToolkitLook();
  UseWidgetServices();
  UseSoundDevices();
  SetDecimalSeparator('.');
  TTimer::SetHandDriven(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(Dir);
  return 0;
}
