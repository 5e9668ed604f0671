// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The roughness curve of one timbre at one base frequency, as the consonance view builds it
// whenever the partials or the base frequency change (within 1 ms on one core): of the plain
// partials, and of the listen tone's, folded about half its sample rate; its dips, and the
// plain pair-by-pair sum the fast curve is held to.

#include <benchmark/benchmark.h>

#include <string>

#include "instrument/consonance.h"
#include "instrument/curve.h"
#include "instrument/dips.h"
#include "instrument/interval_names.h"
#include "instrument/model.h"
#include "instrument/roughness.h"
#include "instrument/state.h"
#include "instrument/tone.h"

namespace {

const PartialValues Stretched = ComputePartialFactors();
const PartialValues AllUp = {1, 1, 1, 1, 1, 1, 1, 1};

void BM_Curve(benchmark::State& state, double base, const PartialValues& amplitudes) {
  for (auto _ : state) benchmark::DoNotOptimize(RoughnessCurve(base, Stretched, amplitudes));
}

// Amplitudes as the editor makes them from a preset's slider positions.
PartialValues FromPositions(const SliderPositions& positions) {
  PartialValues amplitudes{};
  for (std::size_t k = 0; k < amplitudes.size(); ++k) amplitudes[k] = (100 - positions[k]) / 100.0;
  return amplitudes;
}

// The listen tone's curve, as the window shows it: the default timbre, each preset and all
// partials up, at 110, 220 and 440 Hz.
void BM_ListenCurve(benchmark::State& state, double base, const PartialValues& amplitudes) {
  for (auto _ : state)
    benchmark::DoNotOptimize(RoughnessCurve(base, ToneFactors, amplitudes, ListenToneSampling()));
}
// The same with the baseline vectors every x86-64 processor has, as on a laptop without AVX2.
void BM_ListenCurveBaseline(benchmark::State& state, double base, const PartialValues& amplitudes) {
  UseCurveVectors(CurveVectors::Baseline);
  BM_ListenCurve(state, base, amplitudes);
  UseCurveVectors(CurveVectors::Widest);
}
const int ListenCurves = [] {
  const struct {
    const char* name;
    PartialValues amplitudes;
  } timbres[] = {
      {"Default", StartValue::DefaultAmplitudes},
      {"Clarinet", FromPositions(*PresetOf("Klarinet").Positions)},
      {"Flute", FromPositions(*PresetOf("BTflute").Positions)},
      {"Sine", FromPositions(*PresetOf("BTsinus").Positions)},
      {"AllPartials", AllUp},
  };
  for (const auto& timbre : timbres)
    for (const double base : {110.0, 220.0, 440.0}) {
      const std::string name = std::string(timbre.name) + std::to_string(int(base));
      benchmark::RegisterBenchmark(("BM_ListenCurve/" + name).c_str(), BM_ListenCurve, base,
                                   timbre.amplitudes)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("BM_ListenCurveBaseline/" + name).c_str(),
                                   BM_ListenCurveBaseline, base, timbre.amplitudes)
          ->Unit(benchmark::kMicrosecond);
    }
  return 0;
}();
BENCHMARK_CAPTURE(BM_Curve, Default220, 220.0, StartValue::DefaultAmplitudes)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Curve, Default440, 440.0, StartValue::DefaultAmplitudes)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Curve, AllPartials220, 220.0, AllUp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Curve, AllPartials440, 440.0, AllUp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Curve, Default110, 110.0, StartValue::DefaultAmplitudes)
    ->Unit(benchmark::kMicrosecond);

void BM_HarmonicCurve440(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(RoughnessCurve(440.0, HarmonicFactors, StartValue::DefaultAmplitudes));
}
BENCHMARK(BM_HarmonicCurve440)->Unit(benchmark::kMicrosecond);

void BM_Dips(benchmark::State& state, double base, const PartialValues& amplitudes) {
  const RoughnessCurve curve(base, ToneFactors, amplitudes, ListenToneSampling());
  for (auto _ : state)
    benchmark::DoNotOptimize(FindDips(curve, Octaves::Stretched(DefaultStretch)));
}
BENCHMARK_CAPTURE(BM_Dips, Default220, 220.0, StartValue::DefaultAmplitudes)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Dips, AllPartials440, 440.0, AllUp)->Unit(benchmark::kMicrosecond);

// Everything the curve window needs of a timbre: the curve, its dips, valleys and flat
// stretches, and all of it placed on the axis (the line through the bridge's places), on
// either path.
void BM_ConsonanceCurve(benchmark::State& state, double base, CurveVectors vectors) {
  UseCurveVectors(vectors);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ConsonanceCurve(base, ToneFactors, StartValue::DefaultAmplitudes, ListenToneSampling()));
  UseCurveVectors(CurveVectors::Widest);
}
BENCHMARK_CAPTURE(BM_ConsonanceCurve, Default440, 440.0, CurveVectors::Widest)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ConsonanceCurve, Default440Baseline, 440.0, CurveVectors::Baseline)
    ->Unit(benchmark::kMicrosecond);

void BM_CurveReference440(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RoughnessCurveReference(440.0, Stretched, AllUp));
}
BENCHMARK(BM_CurveReference440)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
