// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Building the 3000 ms image of both strings, as the listen button does, with the fast
// builder and with the plain per-sample formula it is held to.

#include <benchmark/benchmark.h>

#include "instrument/tone.h"

namespace {

const PartialValues AllUp = {1, 1, 1, 1, 1, 1, 1, 1};

void BM_ToneImage3000(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(ToneImage(3000, 100, 220, 249, StartValue::DefaultAmplitudes));
}
BENCHMARK(BM_ToneImage3000)->Unit(benchmark::kMillisecond);

// The same image on the series of each end of the "Strækning" control and the instrument's own
// (the argument in hundredths), its factors given as the model gives them.
void BM_ToneImage3000Stretch(benchmark::State& state) {
  const PartialValues factors = ToneFactorsOf(StretchOf(int(state.range(0))));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ToneImage(3000, 100, 220, 462, StartValue::DefaultAmplitudes, factors));
}
BENCHMARK(BM_ToneImage3000Stretch)->Arg(200)->Arg(210)->Arg(220)->Unit(benchmark::kMillisecond);

void BM_ToneImage3000AllPartials(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ToneImage(3000, 100, 220, 7333, AllUp));
}
BENCHMARK(BM_ToneImage3000AllPartials)->Unit(benchmark::kMillisecond);

void BM_ToneImageReference3000(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ToneImageReference(3000, 100, 220, 249, StartValue::DefaultAmplitudes));
}
BENCHMARK(BM_ToneImageReference3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
