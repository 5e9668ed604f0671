// The spectrum view: the partials of both strings as columns on two frequency axes.

#include "instrument/numbers.h"
#include "instrument/state.h"
#include "platform/regional.h"
#include "window/form1.h"

namespace {

// Pixels across the axes, and the last column Left that still lies on them.
constexpr int AxisPixels = 552;
constexpr int LastShownLeft = 570;
// The base rows of the two strings' columns.
constexpr int BaseRow1 = 177;
constexpr int RowDistance = 68;

}  // namespace

void TForm1::opdatersojlerClick() {
  const InstrumentState& s = Instrument;
  const double f1 = s.BaseFrequency, L = s.String2Length;
  const bool spectrumView = Visfrek->Checked();
  for (int k = 0; k < PartialCount; ++k) {
    const double p = s.PartialFactors[k], a = s.PartialAmplitudes[k];
    TShape* const columns[2] = {s.ColumnShapes[k], s.ColumnShapes[8 + k]};
    TPanel* const labels[2] = {s.ColumnLabels[k], s.ColumnLabels[8 + k]};
    const std::int64_t left[2] = {
        Round(p * f1 * AxisPixels / s.SpectrumSpan) - 5,
        Round(p * f1 * AxisPixels * 1000 / (s.SpectrumSpan * L)) - 5,
    };
    const int labelTop[2] = {181 - s.AxisLift1, 249 - s.AxisLift2};
    const int height = int(Round(s.ColumnScale * a)) + 2;
    for (int string = 0; string < 2; ++string) {
      const int top = int(Round(BaseRow1 + RowDistance * string - s.ColumnScale * a)) - 3 -
                      s.ColumnLifts[std::size_t(string)];
      const int x = int(left[string]);
      columns[string]->SetBounds(x, top, columns[string]->Width(), height);
      labels[string]->SetBounds(x - 12, labelTop[string], labels[string]->Width(),
                                labels[string]->Height());
      if (!spectrumView) continue;
      const bool shown = left[string] <= LastShownLeft;
      if (string == 0 || shown) {
        columns[string]->SetVisible(shown);
        labels[string]->SetVisible(shown);
      } else {
        labels[string]->Hide();
        columns[string]->Hide();
      }
    }
  }
  const char separator = DecimalSeparator();
  for (int k = 0; k < PartialCount; ++k) {
    const double p = s.PartialFactors[k];
    s.ColumnLabels[k]->SetCaption(GeneralFormat(double(Round(10 * p * f1)) / 10, separator));
    s.ColumnLabels[8 + k]->SetCaption(
        GeneralFormat(double(Round(10 * p * f1 * 1000 / L)) / 10, separator));
  }
  if (spectrumView) KnapPil->Click();
}

// The arrowhead at the right end of an axis whose Top is y: two strokes meeting at (592, y).
void TForm1::DrawArrowhead(int y) {
  TCanvas& canvas = Canvas();
  canvas.Pen = {2, clBlack};
  canvas.MoveTo(582, y - 10);
  canvas.LineTo(592, y);
  canvas.LineTo(582, y + 10);
}

void TForm1::KnapPilClick() {
  DrawArrowhead(177 - Instrument.AxisLift1);
  DrawArrowhead(245 - Instrument.AxisLift2);
}

void TForm1::VisfrekClick() {
  PLzoom->Show();
  ScBredde->Show();
  ScBredde->SetEnabled(true);
  EraseStep();
  Instrument.TimerPileTicks = 0;
  for (TShape* peg : {Shape1, Shape2, Shape3, Shape4}) peg->Hide();
  Panel1->Show();
  for (TShape* shape : {klods, string1, string2}) shape->Hide();
  Panel1->Hide();
  DrawArrowhead(177 - Instrument.AxisLift1);
  for (TShape* column : Instrument.ColumnShapes) column->Show();
  Akse1->Show();
  akse2->Show();
  TimerPile.SetEnabled(true);
  opdatersojler->Click();
}

void TForm1::VisstrengClick() {
  ScBredde->Hide();
  PLzoom->Hide();
  for (int entry = 0; entry < 16; ++entry) {
    Instrument.ColumnShapes[entry]->Hide();
    Instrument.ColumnLabels[entry]->Hide();
  }
  EraseStep();
  for (TShape* shape : {Shape1, Shape2, Shape3, Shape4, klods, string1, string2}) shape->Show();
  Akse1->Hide();
  akse2->Hide();
}

void TForm1::TimerPileTimer() {
  if (Instrument.TimerPileTicks == 2) {
    KnapPil->Click();
    TimerPile.SetEnabled(false);
  }
  ++Instrument.TimerPileTicks;
}

void TForm1::ScBreddeChange() {
  Instrument.SpectrumSpan = ScBredde->Position();
  opdatersojler->Click();
}
