// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The consonance curve window on a shown window of the offscreen platform: from a partial
// slider's change to the new curve painted (the slider's handler, the column update, the
// coalesced recomputation on the next turn of the message loop, the repaint; within 16 ms),
// and the column update of a held bridge button while the window is open (within 0.2 ms).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>

#include "bench/fixture.h"

namespace {

int paints = 0;

TForm1& Window() {
  static TForm1* form = [] {
    TForm1* f = &bench::PupilsWindow();
    f->Partialtoner->Click();
    f->Konsonanskurve->Click();
    TPaintBox& plot = *f->Consonance().Plot;
    plot.OnPaint = [paint = plot.OnPaint](QPainter& painter) {
      ++paints;
      paint(painter);
    };
    QCoreApplication::processEvents();
    return f;
  }();
  return *form;
}

// Runs the message loop, waiting for events, until `done` or for at most `milliseconds`.
template <typename Done>
void RunLoop(int milliseconds, Done done) {
  QTimer limit;  // an event that ends the wait in time
  limit.setSingleShot(true);
  limit.start(milliseconds);
  while (!done() && limit.isActive())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Runs the message loop until the curve has been painted again (at most a second).
bool UntilPainted() {
  const int before = paints;
  RunLoop(1000, [before] { return paints != before; });
  return paints != before;
}

// The timbre for a run: 0 the default, 1 every partial at full strength at 440 Hz, 2 the default
// with the ordinary string's curve beside it.
void SetTimbre(TForm1& form, int timbre) {
  form.BTDefault->Click();
  form.ScrollBar1->SetPosition(timbre == 1 ? 4400 : 2200);
  if (timbre == 1)
    for (TScrollBar* slider : form.PartialSliders()) slider->SetPosition(0);
  form.Consonance().OrdinaryString->SetChecked(timbre == 2);
  QCoreApplication::processEvents();
  UntilPainted();
}

void BM_SliderToCurveOnScreen(benchmark::State& state) {
  TForm1& form = Window();
  SetTimbre(form, int(state.range(0)));
  TScrollBar& slider = *form.SBpar3;
  const int low = slider.Position(), high = low == 0 ? 1 : low - 1;
  bool up = true;
  for (auto _ : state) {
    // Each change as a pupil's key press comes, no sooner after the last paint than the
    // window's paint interval (a key repeats 25 to 30 times a second): within it the window
    // would paint the new curve at the interval's end.
    state.PauseTiming();
    RunLoop(form.Consonance().PaintInterval() + 5, [] { return false; });
    state.ResumeTiming();
    const double before = form.Consonance().Curve().Roughness().Maximum();
    slider.SetPosition(up ? high : low);  // SBpar3Change, opdatersojler, the timer started
    up = !up;
    if (!UntilPainted() || form.Consonance().Curve().Roughness().Maximum() == before) {
      state.SkipWithError("the curve was not recomputed and painted");
      break;
    }
  }
  const char* labels[] = {"default timbre, 220 Hz", "all partials, 440 Hz",
                          "default timbre with the ordinary string's curve"};
  state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_SliderToCurveOnScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One tick of a held bridge button with the curve window open: the column update, which now
// also moves the curve's bridge line and its readout.
void BM_opdatersojlerWithTheCurveOpen(benchmark::State& state) {
  TForm1& form = Window();
  SetTimbre(form, 0);
  double L = 1000;
  for (auto _ : state) {
    form.Model().String2Length = L = L > 31 ? L - 1 : 1000;
    form.opdatersojler.Run();
  }
}
BENCHMARK(BM_opdatersojlerWithTheCurveOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
