// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lessons.h"

#include "instrument/numbers.h"
#include "platform/core/regional.h"

// A click on the bare background puts the block back where the length says.
void TLessons::FormClick() {
  c_.klods->SetLeft(BlockLeft(model_.String2Length));
}

// Leaves the start screen: string 2 gets the full length and the instrument its controls.
void TLessons::STARTClick() {
  for (TControl* control : std::initializer_list<TControl*>{c_.Partialtoner, c_.Visstreng,
                                                            c_.Visfrek, c_.PartialtonerGem})
    control->SetEnabled(true);
  c_.MemoIntro->Hide();
  c_.ScrollBar1->SetEnabled(true);
  // Tab reaches the bridge block from now on; on the start screen the introduction covers
  // the arrows that it stands beside.
  c_.klods->SetTabStop(true);
  c_.ScrollBar1->SetPosition(model_.BaseFrequencySliderPosition());
  c_.START->Hide();
  model_.MoveBridgeTo(StartValue::WorkingString2Length);  // the block and the boxes follow
  // The played frequency, in whole hertz.
  c_.frek2->SetCaption(GeneralFormat(double(model_.PlayedFrequency2()), DecimalSeparator()) + "Hz");
  c_.StopStreng->Run();
  c_.Button2->Show();
  c_.frek2->SetShowHint(true);
  c_.streng2->SetShowHint(true);
}

TButton& TLessons::ButtonOf(const Exercise& exercise) const {
  return dynamic_cast<TButton&>(*form_.FindComponent(std::string(exercise.Button)));
}

TMemo& TLessons::MemoOf(const Exercise& exercise) const {
  return dynamic_cast<TMemo&>(*form_.FindComponent(std::string(exercise.Memo)));
}

TButton& TLessons::BackOf(const Exercise& exercise) const {
  return dynamic_cast<TButton&>(*form_.FindComponent(std::string(exercise.Back)));
}

void TLessons::ShowExerciseButtons(bool show) {
  for (const Exercise& exercise : Exercises) ButtonOf(exercise).SetVisible(show);
}

void TLessons::ShowExerciseMasks(bool show) {
  for (TPanel* mask : {c_.Gem, c_.Panel3, c_.Panel6}) mask->SetVisible(show);
}

// An exercise over the board hides the columns with their labels and the view switch. One
// done at the instrument lies under the bridge and listen buttons, which stay in use; its
// columns stay beneath it, their labels go, and the instruction memo, which would cover the
// text's last lines, makes way while it is open.
void TLessons::OpenExercise(const Exercise& exercise) {
  const bool over = exercise.Lies == Exercise::Layer::OverTheBoard;
  TMemo& memo = MemoOf(exercise);
  TButton& back = BackOf(exercise);
  for (std::size_t entry = 0; entry < ColumnCount; ++entry) {
    if (over) c_.ColumnShapes[entry]->Hide();
    c_.ColumnLabels[entry]->Hide();
  }
  if (!over) c_.Memo1->Hide();
  memo.Show();
  if (over) back.Show();  // before the buttons go: the focus may pass to it on the way
  ShowExerciseButtons(false);
  back.Show();
  ShowExerciseMasks(true);
  c_.Button2->Hide();
  if (over) {
    c_.Visstreng->Hide();
    c_.Visfrek->Hide();
  }
  memo.SetFocus();  // the exercise's text, read by a screen reader by its name
}

// After an exercise: the strings in the string view, the columns within the spectrum view.
void TLessons::ShowTheBoardAgain() {
  if (c_.Visstreng->Checked()) {
    c_.string1->Show();
    c_.string2->Show();
  } else {
    c_.opdatersojler->Run();
  }
}

void TLessons::CloseExercise(const Exercise& exercise) {
  const bool over = exercise.Lies == Exercise::Layer::OverTheBoard;
  MemoOf(exercise).Hide();
  if (!over) c_.Memo1->Show();
  BackOf(exercise).Hide();
  ShowExerciseButtons(true);
  ShowExerciseMasks(false);
  c_.Button2->Show();
  ShowTheBoardAgain();
  if (over) {
    c_.Visstreng->Show();
    c_.Visfrek->Show();
  }
  ButtonOf(exercise).SetFocus();  // the focus returns to the button that opened the exercise
}

// The explanation panel covers the window as it is now, but for a narrow margin.
void TLessons::HvorforPaaFnaskoClick() {
  c_.fnaskoforklaring->SetBounds(7, 0, form_.Width() - 30, form_.Height() - 38);
  c_.fnaskoforklaring->Show();
  c_.HvorforPaaFnasko->Hide();
  form_.FocusFirstIn(*c_.fnaskoforklaring);
}

void TLessons::LukFnaskoClick() {
  c_.fnaskoforklaring->Hide();
  c_.HvorforPaaFnasko->Show();
  c_.HvorforPaaFnasko->SetFocus();
}
