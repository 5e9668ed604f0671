// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From the click on "Lyt til de to strenge slået an samtidig!" to the tone: handed to the
// player, and its first sample at the sound device, in the string view (where the tone starts
// from the play sequence's timer) and in the spectrum view (where the click plays it). The
// device is ALSA's "default", pointed at a file: a watcher thread notes the first byte there
// while the real player holds the window for the tone's three seconds.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <atomic>
#include <thread>

#include "bench/fixture.h"

namespace {

using bench::Clock;

const char* ShowView(TForm1& form, bool spectrum) {
  (spectrum ? form.Visfrek : form.Visstreng)->SetChecked(true);
  QCoreApplication::processEvents();
  return spectrum ? "spectrum view" : "string view";
}

void BM_ClickToPlayer(benchmark::State& state) {
  TForm1& form = bench::PupilsWindow();
  state.SetLabel(ShowView(form, state.range(0) == 1));
  bench::Tones& tones = bench::RecordedTones();
  for (auto _ : state) {
    const auto start = Clock::now();
    form.Button1->Click();
    if (!bench::RunLoopUntil([&] { return tones.handed > start; })) {
      state.SkipWithError("no tone was handed to the player");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(tones.handed - start).count());
    if (!bench::RunLoopUntil([&] { return bench::ReadyToListen(form); })) {
      state.SkipWithError("the listen button stayed locked");
      break;
    }
  }
}
BENCHMARK(BM_ClickToPlayer)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClickToFirstSampleAtTheDevice(benchmark::State& state) {
  TForm1& form = bench::PupilsWindow();
  state.SetLabel(ShowView(form, state.range(0) == 1));
  const bench::RealSound realSound;
  const auto capture = bench::CaptureFile();
  for (auto _ : state) {
    std::filesystem::remove(capture);
    std::atomic<bool> stop = false;
    std::atomic<Clock::time_point> first{};
    std::thread watcher([&] {
      std::error_code error;
      while (!stop) {
        if (std::filesystem::file_size(capture, error) > 0 && !error) {
          first = Clock::now();
          return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(20));
      }
    });
    const auto start = Clock::now();
    form.Button1->Click();  // in the spectrum view it holds here for the tone's three seconds
    const bool ready = bench::RunLoopUntil([&] { return bench::ReadyToListen(form); });
    stop = true;
    watcher.join();
    if (!ready || first.load() == Clock::time_point{}) {
      state.SkipWithError(ready ? "the device received nothing"
                                : "the listen button stayed locked");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(first.load() - start).count());
  }
}
BENCHMARK(BM_ClickToFirstSampleAtTheDevice)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
