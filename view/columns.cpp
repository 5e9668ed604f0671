// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/columns.h"

#include <algorithm>

#include "platform/core/regional.h"
#include "view/strings.h"

namespace {
// The marks between the columns of the pairs that beat: dark orange, apart from the columns'
// colours and the bridge's red.
const TColor MarkColor(200, 90, 0);
}  // namespace

void TSpectrumView::opdatersojlerClick() {
  const std::array<ColumnPlace, ColumnCount> places = model_.Columns(DecimalSeparator());
  const bool spectrumView = c_.Visfrek->Checked();
  // Partial by partial, string 1's column before string 2's.
  for (std::size_t k = 0; k < PartialCount; ++k)
    for (std::size_t i : {k, PartialCount + k}) {
      const ColumnPlace& place = places[i];
      TShape& column = *c_.ColumnShapes[i];
      TPanel& label = *c_.ColumnLabels[i];
      column.SetBounds(place.Left, place.Top, column.Width(), place.Height);
      label.SetBounds(place.LabelLeft, place.LabelTop, label.Width(), label.Height());
      if (spectrumView) {
        column.SetVisible(place.OnAxis);
        label.SetVisible(place.OnAxis);
      }
    }
  for (std::size_t i = 0; i < places.size(); ++i) c_.ColumnLabels[i]->SetCaption(places[i].Caption);
  if (spectrumView) c_.KnapPil->Run();
}

void TSpectrumView::DrawArrowhead(int y) {
  TCanvas& canvas = form_.Canvas();
  canvas.Pen = {2, clBlack};
  canvas.MoveTo(582, y - 10);
  canvas.LineTo(592, y);
  canvas.LineTo(582, y + 10);
}

void TSpectrumView::KnapPilClick() {
  DrawArrowhead(model_.AxisTop(0));
  DrawArrowhead(model_.AxisTop(1));
}

void TSpectrumView::MarkPairs(const std::vector<PartialPlaces>& pairs) {
  marked_ = pairs;
  DrawMarks();
}

void TSpectrumView::DrawMarks() {
  TCanvas& canvas = form_.Canvas();
  canvas.Remove(MarkGroup);
  if (!c_.Visfrek->Checked() || marked_.empty()) return;
  const std::array<ColumnPlace, ColumnCount> places = model_.Columns(DecimalSeparator());
  canvas.Pen = {2, MarkColor, MarkGroup};
  const auto middle = [&](std::size_t i) {
    return places[i].Left + c_.ColumnShapes[i]->Width() / 2;
  };
  for (const auto& [a, b] : marked_) {
    if (!places[a].OnAxis || !places[b].OnAxis) continue;
    const int xa = middle(a), xb = middle(b);
    if ((a < PartialCount) == (b < PartialCount)) {
      // Two columns on one axis: a bracket over both.
      const int y = std::min(places[a].Top, places[b].Top) - 5;
      canvas.MoveTo(xa, places[a].Top - 2);
      canvas.LineTo(xa, y);
      canvas.LineTo(xb, y);
      canvas.LineTo(xb, places[b].Top - 2);
    } else {
      // String 1's column stands on the upper axis, string 2's on the lower: a bracket from
      // the top of the one to the top of the other, passing left of both labels (which lie
      // over the canvas).
      const int x = std::min(places[a].LabelLeft, places[b].LabelLeft) - 3;
      canvas.MoveTo(xa, places[a].Top - 2);
      canvas.LineTo(x, places[a].Top - 2);
      canvas.LineTo(x, places[b].Top - 2);
      canvas.LineTo(xb, places[b].Top - 2);
    }
  }
  canvas.Pen = {};
}

void TSpectrumView::HideColumns() {
  for (std::size_t i = 0; i < ColumnCount; ++i) {
    c_.ColumnShapes[i]->Hide();
    c_.ColumnLabels[i]->Hide();
  }
}

void TSpectrumView::VisfrekClick() {
  c_.PLzoom->Show();
  c_.ScBredde->Show();
  c_.ScBredde->SetEnabled(true);
  EraseStep(*c_.Panel1);
  TimerPileTicks = 0;
  for (TShape* peg : c_.Pegs) peg->Hide();
  c_.Panel1->Show();
  for (TShape* shape : {c_.klods, c_.string1, c_.string2}) shape->Hide();
  c_.Panel1->Hide();
  DrawArrowhead(model_.AxisTop(0));
  for (TShape* column : c_.ColumnShapes) column->Show();
  c_.Akse1->Show();
  c_.akse2->Show();
  TimerPile.SetEnabled(true);
  c_.opdatersojler->Run();
}

void TSpectrumView::VisstrengClick() {
  c_.ScBredde->Hide();
  c_.PLzoom->Hide();
  HideColumns();
  EraseStep(*c_.Panel1);
  form_.Canvas().Remove(MarkGroup);
  for (TShape* peg : c_.Pegs) peg->Show();
  for (TShape* shape : {c_.klods, c_.string1, c_.string2}) shape->Show();
  c_.Akse1->Hide();
  c_.akse2->Hide();
}

void TSpectrumView::TimerPileTimer() {
  if (TimerPileTicks == 2) {
    c_.KnapPil->Run();
    TimerPile.SetEnabled(false);
  }
  ++TimerPileTicks;
}

// The zoom is the model's: the columns follow it as every change of the model.
void TSpectrumView::ScBreddeChange() {
  model_.SetSpectrumSpan(c_.ScBredde->Position());
}
