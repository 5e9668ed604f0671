// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the lessons that answer back compute when the pupil asks: the answer to eight marks
// (the curve and its dips included), a listening game's ten rounds, and the scale of the dips
// with its Scala file, for the default timbre at 220 Hz.

#include <benchmark/benchmark.h>

#include "instrument/consonance.h"
#include "instrument/curve.h"
#include "instrument/game.h"
#include "instrument/marks.h"
#include "instrument/scale.h"
#include "instrument/state.h"

namespace {

ConsonanceCurve DefaultCurve() {
  return ConsonanceCurve(220, ComputePartialFactors(), StartValue::DefaultAmplitudes,
                         ListenToneSampling());
}

void AnswerToEightMarks(benchmark::State& state) {
  const std::vector<double> marks = {1000, 900, 733.3, 650, 572.9, 500, 476.2, 300};
  for (auto _ : state) {
    const ConsonanceCurve curve = DefaultCurve();
    const std::vector<DipAsPlayed> dips = DipsAsPlayed(curve);
    benchmark::DoNotOptimize(AnswerMarks(marks, dips));
  }
}
BENCHMARK(AnswerToEightMarks)->Unit(benchmark::kMillisecond);

// The rounds alone, on a curve made once: the draws are what a pupil waits for between rounds.
void TenRoundsOfTheGame(benchmark::State& state) {
  const ConsonanceCurve curve = DefaultCurve();
  std::uint32_t seed = 1;
  for (auto _ : state) {
    ListeningGame game(curve.Roughness(), seed++);
    while (!game.Finished()) game.Answer(game.Current().Answer());
    benchmark::DoNotOptimize(game.Threshold());
  }
}
BENCHMARK(TenRoundsOfTheGame)->Unit(benchmark::kMillisecond);

void ScaleAndScalaFile(benchmark::State& state) {
  for (auto _ : state) {
    const ConsonanceCurve curve = DefaultCurve();
    const std::vector<ScaleStep> steps = DipScale(DipsAsPlayed(curve), curve.Names().Octave());
    benchmark::DoNotOptimize(ScalaText(steps, "Strimbel 220 Hz"));
  }
}
BENCHMARK(ScaleAndScalaFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
