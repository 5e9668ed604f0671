// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Exercise 1 answers back: once the pupil has read it, they hunt the lengths that sound good
// on the instrument and mark them ("Marker her", key M; up to eight, small ticks under the
// board; a press where a mark stands removes it), and "Vis svar" shows the marks on the
// consonance curve with the answer. While they hunt, the curve stays closed: they listen
// first.
//
// The marks live in the model (instrument/marks.h); here are the buttons and ticks of the
// main window that show them. The hunt is open from the opening of exercise 1 until "Vis
// svar"; "Marker her" and "Vis svar" show meanwhile on the instrument screen.

#include <array>
#include <functional>

#include "instrument/marks.h"
#include "instrument/model.h"
#include "instrument/screens.h"
#include "platform/widgets/form.h"

class TAnswers {
 public:
  // The buttons and ticks show where the window's open screens allow them
  // (instrument/screens.h).
  TAnswers(TForm& form, InstrumentModel& model);

  // The main window's new components.
  TButton* MarkerHer;                    // marks the bridge's place (M), or removes the mark there
  TButton* VisSvar;                      // shows the answer
  std::array<TShape*, MostMarks> Ticks;  // under the board, one per mark, left to right

  // Exercise 1 has been opened: the hunt begins (again).
  void StartHunt();
  bool Hunting() const { return hunting_; }
  // A mark at the bridge's place, or the mark there removed; told to a screen reader.
  void MarkerHerClick();
  // The hunt ends; the window shows the answer (OnShowAnswer).
  void VisSvarClick();
  // The main window's screen changed: the buttons show on the instrument screen only.
  void ScreenChange();

  const LessonMarks& Marks() const { return marks_; }
  // Every change of the marks, and the request to show the answer.
  std::function<void()> OnMarksChanged;
  std::function<void()> OnShowAnswer;
  // The hunt began or ended.
  std::function<void()> OnHuntChanged;

 private:
  void ShowTicks();
  ScreenAllows Allowed() const;

  TForm& form_;
  InstrumentModel& model_;
  LessonMarks marks_;
  bool hunting_ = false;
};
