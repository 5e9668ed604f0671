// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a sound path adds, through ALSA's "default" device as this process finds it (bench/
// sound_path.sh points it at a private PipeWire, through pipewire-alsa and through the pulse
// plugin): from a listen tone's end to the player's return, which is when the window answers
// (the real player, tones of 500 ms); and how much sound the device holds ahead of the live
// tone's stream, which comes on top of a change's way to the device (bench_live) before the
// pupil hears it (the stream's own blocks, paced as the stream paces them).

#include <alsa/asoundlib.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "instrument/tone.h"
#include "platform/core/sound.h"
#include "platform/core/stream.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_ListenToneEndToReturn(benchmark::State& state) {
  UseSoundDevices();
  const std::vector<std::uint8_t> image =
      ToneImage(500, 100, 220, 249, StartValue::DefaultAmplitudes);
  double worst = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    winmm::sndPlaySoundA(image.data(), winmm::SND_MEMORY);
    const double past = std::chrono::duration<double>(Clock::now() - start).count() - 0.5;
    worst = std::max(worst, past);
    state.SetIterationTime(std::max(past, 0.0));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  state.counters["worst ms"] = 1000 * worst;
}
BENCHMARK(BM_ListenToneEndToReturn)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The device's delay (what it holds still to play) while the stream feeds it, in ms: the median
// over half a second of the stream's blocks.
void BM_LiveToneDeviceHolds(benchmark::State& state) {
  for (auto _ : state) {
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0 ||
        snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, 48000, 1,
                           StreamTiming::BufferMicroseconds) < 0) {
      if (pcm != nullptr) snd_pcm_close(pcm);
      state.SetLabel("no device");
      state.SetIterationTime(0);
      continue;
    }
    std::vector<std::int16_t> block(120);
    std::vector<double> held;
    for (int i = 0; i < 200; ++i) {
      while (snd_pcm_writei(pcm, block.data(), block.size()) == -EAGAIN) snd_pcm_wait(pcm, 10);
      snd_pcm_sframes_t delay = 0;
      if (i >= 40 && snd_pcm_delay(pcm, &delay) == 0) held.push_back(double(delay) / 48.0);
    }
    snd_pcm_drop(pcm);
    snd_pcm_close(pcm);
    std::nth_element(held.begin(), held.begin() + std::ptrdiff_t(held.size() / 2), held.end());
    state.SetIterationTime(held.empty() ? 0 : held[held.size() / 2] / 1000);
  }
}
BENCHMARK(BM_LiveToneDeviceHolds)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
