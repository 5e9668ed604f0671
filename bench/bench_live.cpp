// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The live tone: what the engine costs (one second of sound with all sixteen partials, as a
// share of one core: the time per iteration over one second); from a change of what sounds to
// the first changed sample handed to the device, through the real stream and its thread, the
// device taking samples as fast as it is given them (paced by the clock, as ALSA's null device
// is); and from a drag event on the curve of the pupil's window to the first sample of the
// tone it starts handed to the device. What the pupil hears comes later by what the device
// holds: its buffer, asked for 20 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/fixture.h"
#include "instrument/livetone.h"
#include "platform/core/stream.h"
#include "platform/core/streamed.h"

namespace {

using LiveTone = StreamedTone<LiveToneRenderer>;

using bench::Clock;

const PartialValues AllUp = {1, 1, 1, 1, 1, 1, 1, 1};

// One second at 48000 Hz in the stream's blocks of 2.5 ms, all sixteen partials sounding; the
// second argument glides string 2 on every block, as a drag does.
void BM_EngineOneSecond(benchmark::State& state) {
  LiveToneRenderer renderer(48000);
  const bool gliding = state.range(0) != 0;
  std::vector<std::int16_t> block(120);
  double f2 = 440;
  renderer.Set({true, 220, f2, AllUp});
  Clock::duration spent{};
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int i = 0; i < 400; ++i) {
      if (gliding) {
        f2 = f2 >= 480 ? 440 : f2 + 0.1;
        renderer.Set({true, 220, f2, AllUp});
      }
      renderer.Render(block);
      benchmark::DoNotOptimize(block.data());
    }
    spent += Clock::now() - start;
  }
  // The share of one core the engine takes while it sounds: its time per second of sound.
  state.counters["core %"] =
      100.0 * std::chrono::duration<double>(spent).count() / double(state.iterations());
}
BENCHMARK(BM_EngineOneSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A device that takes every block at once and notes when it was first handed a sample that
// is not silence.
class Watch final : public PcmDevice {
 public:
  int Open(const WaveImage&) override { return 0; }
  long Write(const std::uint8_t* data, std::size_t frames) override {
    const auto* samples = reinterpret_cast<const std::int16_t*>(data);
    const bool sounding =
        std::any_of(samples, samples + frames, [](std::int16_t s) { return s != 0; });
    if (sounding && !heard_.load()) {
      handed_ = Clock::now();
      heard_.store(true);
    }
    silent_.store(!sounding);
    return long(frames);
  }
  int Wait(int) override { return 1; }
  int Recover(int error) override { return error; }
  int Drain(int) override { return 0; }
  void Close() override {}

  void Arm() { heard_.store(false); }
  bool Heard() const { return heard_.load(); }
  bool Silent() const { return silent_.load(); }
  Clock::time_point Handed() const { return handed_; }

 private:
  std::atomic<bool> heard_ = false;
  std::atomic<bool> silent_ = true;
  Clock::time_point handed_;
};

// The change: partials that were all at 0 go to the default amplitudes; the time from the
// window's call to the first block with sound in it handed to the device. (Back to 0 between
// iterations, untimed.)
void BM_ChangeToDevice(benchmark::State& state) {
  Watch device;
  PcmStream stream(device);
  SoundStream* previous = SoundStreams::Install(&stream);
  {
    LiveTone tone;
    const LiveSound mute = {true, 220, 462, {}};
    const LiveSound sounding = {true, 220, 462, StartValue::DefaultAmplitudes};
    tone.Sound(mute);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    double worst = 0;
    for (auto _ : state) {
      device.Arm();
      const auto start = Clock::now();
      tone.Sound(sounding);
      while (!device.Heard()) std::this_thread::yield();
      const double latency = std::chrono::duration<double>(device.Handed() - start).count();
      worst = std::max(worst, latency);
      state.SetIterationTime(latency);
      tone.Sound(mute);
      while (!device.Silent()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // A change falls anywhere in a block: start the next one at another point in it.
      std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * (state.iterations() % 5)));
    }
    state.counters["worst ms"] = 1000 * worst;
  }
  SoundStreams::Install(previous);
}
BENCHMARK(BM_ChangeToDevice)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// The window's thread sends a drag on the curve (a press, then a move past the drag distance
// to another place); the stream's thread hands the tone's first block to the device. Between
// iterations the drag is released and the tone fades out, untimed.
void BM_DragToDevice(benchmark::State& state) {
  TForm1& form = bench::PupilsWindow();
  form.Konsonanskurve->Click();
  QCoreApplication::processEvents();
  Watch device;
  PcmStream stream(device);
  SoundStream* previous = SoundStreams::Install(&stream);
  TPaintBox* plot = form.Consonance().Plot;
  const auto send = [plot](QEvent::Type type, int x, Qt::MouseButtons buttons) {
    const QPointF at(x, 60);
    QMouseEvent event(type, at, plot->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(plot, &event);
  };
  double worst = 0;
  int x = 300;
  for (auto _ : state) {
    send(QEvent::MouseButtonPress, x, Qt::LeftButton);
    device.Arm();
    x = x == 300 ? 340 : 300;
    const auto start = Clock::now();
    send(QEvent::MouseMove, x, Qt::LeftButton);
    while (!device.Heard()) std::this_thread::yield();
    const double latency = std::chrono::duration<double>(device.Handed() - start).count();
    worst = std::max(worst, latency);
    state.SetIterationTime(latency);
    send(QEvent::MouseButtonRelease, x, Qt::NoButton);
    bench::RunLoopUntil([&] { return device.Silent(); });
    std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * (state.iterations() % 5)));
  }
  state.counters["worst ms"] = 1000 * worst;
  form.Consonance().Hide();
  QCoreApplication::processEvents();
  stream.Shut();
  SoundStreams::Install(previous);
}
BENCHMARK(BM_DragToDevice)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
