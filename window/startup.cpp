// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: the window's creation handler and the arrangement action GivPlads.

#include <optional>

#include "texts/translate.h"
#include "window/form1.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;

TForm1::TForm1() {
  SetCaption(Text::WindowCaption());
  move(115, 153);
  SetWidth(794);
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

void TForm1::FormCreate() {
  // The start values are one change of the instrument, which the window shows once
  // arranged (InstrumentChanged): before the greeting moves the partial sliders.
  std::optional<InstrumentModel::Burst> startUp(std::in_place, model_);
  model_.SetStartValues();
  MemoIntro->SetBounds(66, 276, 521, 197);
  for (TControl* control : std::initializer_list<TControl*>{PartialtonerGem, Visstreng, Visfrek,
                                                            Partialtoner, ScrollBar1})
    control->SetEnabled(false);
  SetWidth(770);
  SetHeight(551);
  Panel1->SetBounds(16, 64, 609, 281);
  Panel1->Hide();
  GivPlads.Run();
  klods->SetTop(225);
  startUp.reset();
  Greet();
}

namespace {

// A place the arrangement leaves as it is.
constexpr int Keep = -1;

// One row of the start-up arrangement: a component's new place, and size where it changes.
struct Place {
  TControl* control;
  int left, top, width = Keep, height = Keep;
};

void Arrange(std::initializer_list<Place> places) {
  for (const Place& p : places)
    p.control->SetBounds(p.left, p.top, p.width == Keep ? p.control->Width() : p.width,
                         p.height == Keep ? p.control->Height() : p.height);
}

}  // namespace

void TForm1::GivPladsClick() {
  model_.SetStartPartials();
  for (TPanel* label : EditorLabels()) label->Hide();

  Arrange({
      {START, 64, 472},
      {Memo1, 150, 322},
      {string1, 40, 157, 552},
      {string2, 40, 225, 552},
      {Akse1, 30, model_.AxisTop(0), 562},
      {akse2, 30, model_.AxisTop(1), 562},
      {Shape1, 35, 143},
      {Shape2, 587, 143},
      {Shape3, 35, 211},
      {Shape4, 587, 211},
      {MemoOpg1, 72, 87, 510, 410},
      {LukOpg1, 500, 400},
      {MemoOpg2, 72, 87, 510, 410},
      {LukOpg2, 500, 400},
      {Panel3, 576, 144, 177, 177},
      {Panel6, 576, 344, 33, 49},
      {partialtonerPanel, 60, 270, 521, 140},
      {PartialtonerGem, 536, 326},
  });
  // The editor's sliders and value labels stand 50 pixels apart, partial by partial, and the
  // frequency labels of the two strings under them.
  const std::array<TScrollBar*, PartialCount> sliders = PartialSliders();
  const std::array<TPanel*, PartialCount> values = PartialValueLabels();
  const std::array<TPanel*, ColumnCount> labels = EditorLabels();
  for (int k = 1; k <= PartialCount; ++k) {
    const std::size_t i = std::size_t(k - 1);
    Arrange({{sliders[i], 92 + 50 * (k - 1), 34},
             {values[i], k == 1 ? 80 : 129 + 50 * (k - 2), 114},
             {labels[i], 50 * k + 34, 144},
             {labels[PartialCount + i], 50 * k + 34, 160}});
  }
  Arrange({
      {Panel7, Panel7->Left(), 4},
      {NyFrekStreng, 0, 100, 750, 410},
      {NyFrekFelt, 690, 118},
      {NyStrengFelt, 626, 118},
      {NyFrekTekst, 416, 120},
      {NyStrengTekst, 416, 120},
      {NyFrekStrengTekst, 416, 170},
      {StrengLuk, 480, 212},
      {FrekLuk, 480, 212},
      {Portrix, 72, 16, 281, 337},
  });

  for (TPanel* label : ColumnLabels()) label->Hide();
}
