// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's hot paths: the column update that runs every 10 ms while a bridge button is
// held, and a vibration picture, on a shown window of the offscreen platform.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/fixture.h"
#include "instrument/state.h"

namespace {

TForm1& Window() {
  return bench::PupilsWindow();
}

void BM_opdatersojler(benchmark::State& state) {
  TForm1& form = Window();
  form.Visfrek->SetChecked(state.range(0) == 1);
  form.Visstreng->SetChecked(state.range(0) == 0);
  double L = 1000;
  for (auto _ : state) {
    // A bridge step's worth of change, so that every column really moves.
    form.Model().String2Length = L = L > 31 ? L - 1 : 1000;
    form.opdatersojler.Run();
  }
  state.SetLabel(state.range(0) == 1 ? "spectrum view" : "string view");
}
BENCHMARK(BM_opdatersojler)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One tick of a held bridge button as the pupil sees it: the step's column update, then the
// window painting what changed.
void BM_BridgeTickPainted(benchmark::State& state) {
  TForm1& form = Window();
  form.Visfrek->SetChecked(state.range(0) == 1);
  form.Visstreng->SetChecked(state.range(0) == 0);
  form.BitBtn3->SetEnabled(true);
  for (auto _ : state) {
    if (form.Model().String2Length <= 31) form.Model().String2Length = 1000;
    form.BitBtn3->Click();
    QCoreApplication::processEvents();  // what the message loop does before the next tick
  }
  state.SetLabel(state.range(0) == 1 ? "spectrum view" : "string view");
}
BENCHMARK(BM_BridgeTickPainted)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SvingStreng(benchmark::State& state) {
  TForm1& form = Window();
  form.Visstreng->SetChecked(true);
  for (auto _ : state) form.SvingStreng.Run();
}
BENCHMARK(BM_SvingStreng)->Unit(benchmark::kMillisecond);

}  // namespace
