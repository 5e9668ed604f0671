// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing a length or a frequency for string 2, and the base-frequency slider. The model checks
// a typed number; the handlers show its answer.

#include "instrument/numbers.h"
#include "platform/core/messagebox.h"
#include "platform/core/regional.h"
#include "texts/translate.h"
#include "window/form1.h"

namespace {

std::string Format(double x) {
  return GeneralFormat(x, DecimalSeparator());
}

void FocusAndSelect(TEdit& field) {
  field.SetFocus();
  field.SelectAll();
}

using Outcome = TypedEntry::Outcome;

}  // namespace

void TForm1::ShowBaseFrequencyControls(bool show) {
  for (TControl* control :
       std::initializer_list<TControl*>{Partialtoner, ScrollBar1, Label1, Edit1})
    control->SetVisible(show);
}

void TForm1::CloseEntry() {
  for (TControl* control : std::initializer_list<TControl*>{NyFrekStreng, NyStrengFelt, NyFrekFelt})
    control->Hide();
}

void TForm1::streng2Click() {
  model_.OpenEntry();
  if (START->Visible()) return;
  NyFrekStrengTekst->SetCaption(Tr(Text::LengthRange));
  NyFrekTekst->Hide();
  NyStrengTekst->Show();
  NyStrengFelt->SetLeft(616);
  NyFrekStreng->Show();
  NyStrengFelt->Show();
  StrengLuk->Show();
  NyStrengFelt->SetText(Format(model_.String2Length));
  ShowBaseFrequencyControls(false);
  FocusAndSelect(*NyStrengFelt);
}

void TForm1::frek2Click() {
  model_.OpenEntry();
  if (START->Visible()) return;
  const std::array<double, 2> range = model_.FrequencyRange();
  NyFrekStrengTekst->SetCaption(Tr(Text::FrequencyRangeStart) + Format(range[0]) +
                                Tr(Text::FrequencyRangeAnd) + Format(range[1]) +
                                Tr(Text::FrequencyRangeEnd));
  NyStrengTekst->Hide();
  NyFrekTekst->Show();
  NyFrekStreng->Show();
  FrekLuk->Show();
  NyFrekFelt->Show();
  NyFrekFelt->SetText(model_.FrequencyFieldText(model_.String2Length, DecimalSeparator()));
  ShowBaseFrequencyControls(false);
  FocusAndSelect(*NyFrekFelt);
}

void TForm1::StrengLukClick() {
  const TypedEntry entry = model_.TypeLength(NyStrengFelt->Text(), DecimalSeparator());
  if (entry.Result == Outcome::Rejected) {
    ShowMessage(Tr(Text::LengthRejected));
    NyStrengFelt->SetText(Format(model_.SavedString2Length));
    FocusAndSelect(*NyStrengFelt);
    return;
  }
  // Accepted, or not a number: the entry closes with the length in force.
  RefreshBridge();
  ShowBaseFrequencyControls(true);
  CloseEntry();
  StrengLuk->Hide();
  opdatersojler.Run();
}

void TForm1::FrekLukClick() {
  const char separator = DecimalSeparator();
  const TypedEntry entry = model_.TypeFrequency(NyFrekFelt->Text(), separator);
  switch (entry.Result) {
    case Outcome::Failed:
      // Not a number, or no frequency: the entry closes and nothing else changes.
      NyStrengFelt->SetText("");
      NyFrekFelt->SetText("");
      ShowBaseFrequencyControls(true);
      CloseEntry();
      return;
    case Outcome::Rejected:
      ShowMessage(Tr(Text::FrequencyRejected));
      NyFrekFelt->SetText(model_.FrequencyFieldText(model_.SavedString2Length, separator));
      FocusAndSelect(*NyFrekFelt);
      return;
    case Outcome::Accepted:
      ShowBaseFrequencyControls(true);
      RefreshBridge();
      // The typed frequency to one decimal, not the one the rounded length gives.
      frek2->SetCaption(HertzText(entry.Frequency, separator));
      CloseEntry();
      FrekLuk->Hide();
      opdatersojler.Run();
      return;
  }
}

void TForm1::frek1Click() {
  ShowMessage(Tr(Text::BaseFrequencyWhere));
}

void TForm1::ScrollBar1Change() {
  const char separator = DecimalSeparator();
  model_.SetBaseFrequencyFromSlider(ScrollBar1->Position());
  frek1->SetCaption(HertzText(model_.BaseFrequency, separator));
  frek2->SetCaption(FrequencyText(model_.BaseFrequency, model_.String2Length, separator));
  Edit1->SetText(frek1->Caption());
  DescribeTheBoard();
  opdatersojler.Run();
}
