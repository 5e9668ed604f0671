// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The spectrum view: the partials of both strings as columns on two frequency axes, with the
// zoom slider, and the switch between it and the string view.

#include <array>
#include <cstdint>

#include "instrument/dips.h"
#include "instrument/model.h"
#include "platform/widgets/action.h"
#include "platform/widgets/form.h"
#include "platform/widgets/timer.h"

class TSpectrumView {
 public:
  struct Components {
    std::array<TShape*, ColumnCount> ColumnShapes;  // string 1's partials 1..8, then string 2's
    std::array<TPanel*, ColumnCount> ColumnLabels;
    TShape *Akse1, *akse2;
    std::array<TShape*, 4> Pegs;  // Shape1 .. Shape4
    TShape *klods, *string1, *string2;
    TPanel* Panel1;  // the eraser
    TPanel* PLzoom;
    TScrollBar* ScBredde;
    TRadioButton* Visfrek;
    TAction *KnapPil, *opdatersojler;
  };
  TSpectrumView(TForm& form, TTimer& timerPile, const Components& components,
                InstrumentModel& model)
      : form_(form), TimerPile(timerPile), c_(components), model_(model) {}

  void opdatersojlerClick();
  void KnapPilClick();
  void VisfrekClick();
  void VisstrengClick();
  void ScBreddeChange();
  void TimerPileTimer();

  // Hides every column and its label.
  void HideColumns();

  // Marks pairs of partials between their columns (a pair whose column lies off the axis is
  // left out), in place of the pairs marked before; none: the marks go. Kept while the string
  // view is chosen and drawn again with the spectrum view.
  void MarkPairs(const std::vector<PartialPlaces>& pairs);
  const std::vector<PartialPlaces>& MarkedPairs() const { return marked_; }
  // The canvas group of the marks.
  static constexpr int MarkGroup = 1;

  // The ticks of TimerPile since the spectrum view was chosen (the third draws the
  // arrowheads once more).
  std::int32_t TimerPileTicks = 0;

 private:
  // The arrowhead at the right end of an axis whose Top is y: two strokes meeting at (592, y).
  void DrawArrowhead(int y);
  void DrawMarks();

  TForm& form_;
  TTimer& TimerPile;
  Components c_;
  InstrumentModel& model_;
  std::vector<PartialPlaces> marked_;
};
