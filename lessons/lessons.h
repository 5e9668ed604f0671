// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lessons: the start screen, the two exercises and the explanation panel.

#include <array>

#include "instrument/model.h"
#include "platform/widgets/action.h"
#include "platform/widgets/form.h"

// Walks the pupil through the start screen, exercises and explanation panel by showing and hiding
// widgets that are reached through stored pointers, none of them tested for null. Pressing START
// writes string 2's length to the model before the captions and block position are read back from
// it. Opening an exercise hides controls that its closing handler shows again, so both must change
// together.
class TLessons {
 public:
  struct Components {
    TShape* klods;
    TShape *string1, *string2;
    TPanel *streng2, *frek2;
    TMemo *MemoIntro, *Memo1;
    TButton* START;
    TScrollBar* ScrollBar1;
    TButton *Partialtoner, *PartialtonerGem, *Button2;
    TRadioButton *Visstreng, *Visfrek;
    std::array<TShape*, ColumnCount> ColumnShapes;
    std::array<TPanel*, ColumnCount> ColumnLabels;
    TButton *Opg1, *Opg2, *LukOpg1, *LukOpg2;
    TMemo *MemoOpg1, *MemoOpg2;
    TPanel *Gem, *Panel3, *Panel6;  // the masks of the exercises
    TPanel* fnaskoforklaring;
    TButton *HvorforPaaFnasko, *LukFnasko;
    TAction *StopStreng, *opdatersojler;
  };
  TLessons(TForm& form, const Components& components, InstrumentModel& model)
      : form_(form), c_(components), model_(model) {}

  void FormClick();
  void STARTClick();
  void Opg1Click();
  void LukOpg1Click();
  void Opg2Click();
  void LukOpg2Click();
  void HvorforPaaFnaskoClick();
  void LukFnaskoClick();

 private:
  void ShowExerciseMasks(bool show);
  void ShowTheBoardAgain();

  TForm& form_;
  // A copy of the pointers only: the caller's struct may go, but the widgets must outlive this
  // object.
  Components c_;
  InstrumentModel& model_;
};
