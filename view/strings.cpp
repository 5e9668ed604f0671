// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/strings.h"

#include <cmath>
#include <numbers>

#include "instrument/numbers.h"

namespace {

// The canvas keeps the pen last set, so each handler sets one of these before the lines it is
// meant for.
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
  // Curve 4 is the straight middle one; 1 and 7 swing furthest, to opposite sides. At a scale of
  // 551 that is about 12.2 pixels each way.
  return (c - 4) / 3.0 * scale / 40 * 0.888;
}

// The half sine is 0 at both ends and 1 at point 50, so a string's curves meet where it is
// fastened.
double Bulge(int i) {
  return std::sin(std::numbers::pi * i / CurvePoints);
}

struct RestLines {
  int xL, xR, y1, y2;
};
// For a window of 1100 by 551 this gives x from 50 to 850, string 1 at y 158 and string 2 at y
// 226.
RestLines RestGeometry(double W, double H) {
  return {int(Round(W / 22)), int(Round(W / 22 + 16 * W / 22)), int(Round(H / 4)) + 20,
          2 * int(Round(H / 4)) - 50};
}
void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

}  // namespace

// The handlers call this before they draw, so that their lines come after the panel has been shown
// and hidden.
void EraseStep(TPanel& eraser) {
  eraser.Show();
  eraser.Hide();
}

void TStringView::PlaceVibratingSpan() {
  // 555 pixels stand for the full length.
  VibrationLeftX = 35;
  VibrationRightX = 590;
  // The longer string 2 is, the further left the bridge: at the full length it stands at 39, at a
  // quarter of it at 455 (416.25 + 35 + 4, rounded). DrawString2Vibrating reads these fields, so
  // they must be set first.
  VibrationBridgeX = std::int32_t(
      Round((FullLength - model_.String2Length) / FullLength * (VibrationRightX - VibrationLeftX) +
            VibrationLeftX + 4));
}

// The seven curves of string 1 about the centre line `centre` (+ 20).
void TStringView::DrawString1Vibrating(double centre, double scale) {
  const double W = form_.Width();
  TCanvas& canvas = form_.Canvas();
  const auto x = [&](int i) { return int(Round(i / 100.0 * W * 16 / 22 + W / 22)); };
  for (int c = 1; c <= CurveCount; ++c) {
    const double a = Amplitude(c, scale);
    // The 20 is added after the rounding, as in RestGeometry, so with a centre of H / 4 the ends
    // lie exactly on string 1's rest line.
    const auto y = [&](int i) { return int(Round(Bulge(i) * a + centre)) + 20; };
    canvas.MoveTo(x(0), y(0));
    for (int i = 1; i <= CurvePoints; ++i) canvas.LineTo(x(i), y(i));
  }
}

// The seven curves of string 2 from the bridge to its right end, about `centre` (− 50); the
// first point of each curve lies about `firstCentre`.
void TStringView::DrawString2Vibrating(double firstCentre, double centre, double scale) {
  TCanvas& canvas = form_.Canvas();
  const auto x = [&](int i) {
    return int(Round(VibrationBridgeX + i * (VibrationRightX - VibrationBridgeX) / 100.0));
  };
  for (int c = 1; c <= CurveCount; ++c) {
    const double a = Amplitude(c, scale);
    const auto y = [&](int i, double middle) { return int(Round(Bulge(i) * a + middle)) - 50; };
    // The bulge is 0 here, so the first point lies at `firstCentre` alone, whichever curve it is.
    canvas.MoveTo(x(0), y(0, firstCentre));
    for (int i = 1; i <= CurvePoints; ++i) canvas.LineTo(x(i), y(i, centre));
  }
}

void TStringView::SvingStrengClick() {
  const double H = form_.Height();
  const RestLines rest = RestGeometry(form_.Width(), H);
  c_.string1->Hide();
  c_.string2->Hide();
  EraseStep(*c_.Panel1);
  form_.Canvas().Pen = VibrationPen;
  // The swing is taken from the start-up height, so it stays the same size however tall the window
  // is.
  DrawString1Vibrating(H / 4.0, StartHeight);
  PlaceVibratingSpan();
  DrawString2Vibrating(StartHalf, 2 * H / 4.0, StartHeight);
  form_.Canvas().Pen = RestPen;
  // Left of the bridge string 2 stays at rest; the line ends at the x that PlaceVibratingSpan has
  // just set.
  Line(form_.Canvas(), rest.xL, rest.y2, VibrationBridgeX, rest.y2);
}

void TStringView::SvingStreng1Click() {
  const RestLines rest = RestGeometry(form_.Width(), form_.Height());
  c_.string1->Hide();
  EraseStep(*c_.Panel1);
  form_.Canvas().Pen = RestPen;
  // String 2's rest line and string 1's centre are fixed here, at the values RestGeometry gives
  // for a height of 551; only the x places follow the window.
  Line(form_.Canvas(), rest.xL, 226, rest.xR, 226);
  form_.Canvas().Pen = VibrationPen;
  DrawString1Vibrating(StartQuarter, StartHeight);
}

void TStringView::SvingStreng2Click() {
  const double H = form_.Height();
  const RestLines rest = RestGeometry(form_.Width(), H);
  c_.string2->Hide();
  EraseStep(*c_.Panel1);
  PlaceVibratingSpan();
  form_.Canvas().Pen = VibrationPen;
  // Both centres are the same and the swing grows with the window's height, unlike when both
  // strings vibrate.
  DrawString2Vibrating(2 * H / 4.0, 2 * H / 4.0, H);
  form_.Canvas().Pen = RestPen;
  Line(form_.Canvas(), rest.xL, rest.y2, VibrationBridgeX, rest.y2);
  form_.Canvas().Pen = RestPen;
  Line(form_.Canvas(), rest.xL, rest.y1, rest.xR, rest.y1);
}

// Draws both strings straight over their whole length, with no break at the bridge.
void TStringView::StopStrengClick() {
  const RestLines rest = RestGeometry(form_.Width(), form_.Height());
  EraseStep(*c_.Panel1);
  form_.Canvas().Pen = RestPen;
  Line(form_.Canvas(), rest.xL, rest.y1, rest.xR, rest.y1);
  Line(form_.Canvas(), rest.xL, rest.y2, rest.xR, rest.y2);
}

void TStringView::Timer1Timer() {
  // The first three ticks only count; the fourth starts both strings once and turns the timer off.
  if (++Timer1Ticks == 4) {
    c_.SvingStreng->Run();
    Timer1.SetEnabled(false);
  }
}
