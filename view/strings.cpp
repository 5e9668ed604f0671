// Drawing the strings at rest and vibrating on the window's canvas: each vibrating string is
// a still fan of seven grey half-sine curves between its fixed ends.

#include <cmath>
#include <numbers>

#include "instrument/numbers.h"
#include "instrument/state.h"
#include "window/form1.h"

namespace {

const TPen RestPen{2, clBlack};
const TPen VibrationPen{1, clGray};
constexpr int CurveCount = 7;
constexpr int CurvePoints = 100;

// The drawing's fixed numbers: the window's start-up height and its quarter and half.
constexpr double StartHeight = 551;
constexpr double StartQuarter = 137.75;
constexpr double StartHalf = 275.5;

// The swing of curve c (1 to 7) when the window is `scale` pixels high.
double Amplitude(int c, double scale) {
  return (c - 4) / 3.0 * scale / 40 * 0.888;
}

double Bulge(int i) {
  return std::sin(std::numbers::pi * i / CurvePoints);
}

}  // namespace

void TForm1::EraseStep() {
  Panel1->Show();
  Panel1->Hide();
}

// The seven curves of string 1 about the centre line `centre` (+ 20).
void TForm1::DrawString1Vibrating(double centre, double scale) {
  const double W = Width();
  TCanvas& canvas = Canvas();
  const auto x = [&](int i) { return int(Round(i / 100.0 * W * 16 / 22 + W / 22)); };
  for (int c = 1; c <= CurveCount; ++c) {
    const double a = Amplitude(c, scale);
    const auto y = [&](int i) { return int(Round(Bulge(i) * a + centre)) + 20; };
    canvas.MoveTo(x(0), y(0));
    for (int i = 1; i <= CurvePoints; ++i) canvas.LineTo(x(i), y(i));
  }
}

// The seven curves of string 2 from the bridge to its right end, about `centre` (− 50); the
// first point of each curve lies about `firstCentre`.
void TForm1::DrawString2Vibrating(double firstCentre, double centre, double scale) {
  const InstrumentState& s = Instrument;
  TCanvas& canvas = Canvas();
  const auto x = [&](int i) {
    return int(Round(s.VibrationBridgeX + i * (s.VibrationRightX - s.VibrationBridgeX) / 100.0));
  };
  for (int c = 1; c <= CurveCount; ++c) {
    const double a = Amplitude(c, scale);
    const auto y = [&](int i, double middle) { return int(Round(Bulge(i) * a + middle)) - 50; };
    canvas.MoveTo(x(0), y(0, firstCentre));
    for (int i = 1; i <= CurvePoints; ++i) canvas.LineTo(x(i), y(i, centre));
  }
}

// String 2 vibrates between the bridge and its right end: 555 pixels stand for 1000 units.
void TForm1::PlaceVibratingSpan() {
  InstrumentState& s = Instrument;
  s.VibrationLeftX = 35;
  s.VibrationRightX = 590;
  s.VibrationBridgeX =
      std::int32_t(Round((1000 - s.String2Length) / 1000 * (s.VibrationRightX - s.VibrationLeftX) +
                         s.VibrationLeftX + 4));
}

namespace {
struct RestLines {
  int xL, xR, y1, y2;
};
RestLines RestGeometry(double W, double H) {
  return {int(Round(W / 22)), int(Round(W / 22 + 16 * W / 22)), int(Round(H / 4)) + 20,
          2 * int(Round(H / 4)) - 50};
}
void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}
}  // namespace

void TForm1::SvingStrengClick() {
  const RestLines rest = RestGeometry(Width(), Height());
  string1->Hide();
  string2->Hide();
  EraseStep();
  Canvas().Pen = VibrationPen;
  DrawString1Vibrating(Height() / 4.0, StartHeight);
  PlaceVibratingSpan();
  DrawString2Vibrating(StartHalf, 2 * Height() / 4.0, StartHeight);
  Canvas().Pen = RestPen;
  Line(Canvas(), rest.xL, rest.y2, Instrument.VibrationBridgeX, rest.y2);
}

void TForm1::SvingStreng1Click() {
  const RestLines rest = RestGeometry(Width(), Height());
  string1->Hide();
  EraseStep();
  Canvas().Pen = RestPen;
  Line(Canvas(), rest.xL, 226, rest.xR, 226);
  Canvas().Pen = VibrationPen;
  DrawString1Vibrating(StartQuarter, StartHeight);
}

void TForm1::SvingStreng2Click() {
  const RestLines rest = RestGeometry(Width(), Height());
  string2->Hide();
  EraseStep();
  PlaceVibratingSpan();
  Canvas().Pen = VibrationPen;
  DrawString2Vibrating(2 * Height() / 4.0, 2 * Height() / 4.0, Height());
  Canvas().Pen = RestPen;
  Line(Canvas(), rest.xL, rest.y2, Instrument.VibrationBridgeX, rest.y2);
  Canvas().Pen = RestPen;
  Line(Canvas(), rest.xL, rest.y1, rest.xR, rest.y1);
}

void TForm1::StopStrengClick() {
  const RestLines rest = RestGeometry(Width(), Height());
  EraseStep();
  Canvas().Pen = RestPen;
  Line(Canvas(), rest.xL, rest.y1, rest.xR, rest.y1);
  Line(Canvas(), rest.xL, rest.y2, rest.xR, rest.y2);
}

void TForm1::Timer1Timer() {
  if (++Instrument.Timer1Ticks == 4) {
    SvingStreng->Click();
    Timer1.SetEnabled(false);
  }
}
