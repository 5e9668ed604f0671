// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: the window's creation handler and the arrangement action GivPlads.

#include <optional>

#include "texts/translate.h"
#include "window/form1.h"

// Brings the main window up in stages: the constructor creates and wires the components,
// FormCreate loads the model's start values and sets the first state of the controls, and
// GivPladsClick places the components from tables of pixel coordinates. The tables take the axis
// heights from the model, so its start values must be set before the arrangement runs.
TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;

TForm1::TForm1() {
  SetCaption(Text::WindowCaption());
  move(115, 153);
  SetWidth(770);
  SetHeight(551);
  CreateComponents();
  CreateSubsystems();
  WireEvents();
  DescribeForKeysAndScreenReaders();
  OnCreate();
}

TForm2::TForm2() {
  SetCaption("Form2");
  move(192, 114);
  SetWidth(696);
  SetHeight(480);
}

// The components stand in their places from their creation (window/components.cpp); what is
// left to start-up is the state, the locks, the first captions and the greeting.
void TForm1::FormCreate() {
  // The start values are one change of the instrument, which the window shows once
  // arranged (InstrumentChanged): before the greeting moves the partial sliders.
  std::optional<InstrumentModel::Burst> startUp(std::in_place, model_);
  model_.SetStartValues();
  for (TControl* control : std::initializer_list<TControl*>{PartialtonerGem, Visstreng, Visfrek,
                                                            Partialtoner, ScrollBar1})
    control->SetEnabled(false);
  Panel1->Hide();
  GivPlads.Run();
  klods->SetTop(225);
  startUp.reset();
  Greet();
}

// The partials, the labels hidden until the views show them, and the axes at the heights the
// model's lifts give them.
void TForm1::GivPladsClick() {
  model_.SetStartPartials();
  for (TPanel* label : EditorLabels()) label->Hide();
  Akse1->SetTop(model_.AxisTop(0));
  akse2->SetTop(model_.AxisTop(1));
  for (TPanel* label : ColumnLabels()) label->Hide();
}
