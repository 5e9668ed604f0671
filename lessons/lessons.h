// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lessons: the start screen, the exercises (instrument/screens.h) and the explanation
// panel.

#include <array>

#include "instrument/model.h"
#include "instrument/screens.h"
#include "platform/widgets/action.h"
#include "platform/widgets/form.h"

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
    TPanel *Gem, *Panel3, *Panel6;  // the masks of the exercises
    TPanel* fnaskoforklaring;
    TButton *HvorforPaaFnasko, *LukFnasko;
    TAction *StopStreng, *opdatersojler;
  };
  TLessons(TForm& form, const Components& components, InstrumentModel& model)
      : form_(form), c_(components), model_(model) {}

  void FormClick();
  void STARTClick();
  // The exercises' handlers, each its row of Exercises; a row added to the table without
  // handlers of its own is wired to OpenExercise and CloseExercise with its row.
  void Opg1Click() { OpenExercise(ExerciseOf("Opg1")); }
  void LukOpg1Click() { CloseExercise(ExerciseOf("Opg1")); }
  void Opg2Click() { OpenExercise(ExerciseOf("Opg2")); }
  void LukOpg2Click() { CloseExercise(ExerciseOf("Opg2")); }
  void OpenExercise(const Exercise& exercise);
  void CloseExercise(const Exercise& exercise);
  void HvorforPaaFnaskoClick();
  void LukFnaskoClick();

  // An exercise's components, made by the window from its row.
  TButton& ButtonOf(const Exercise& exercise) const;
  TMemo& MemoOf(const Exercise& exercise) const;
  TButton& BackOf(const Exercise& exercise) const;

 private:
  void ShowExerciseButtons(bool show);
  void ShowExerciseMasks(bool show);
  void ShowTheBoardAgain();

  TForm& form_;
  // A copy of the pointers only: the caller's struct may go, but the widgets must outlive this
  // object.
  Components c_;
  InstrumentModel& model_;
};
