// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing a length or a frequency for string 2, and the base-frequency slider. The model checks
// a typed number; the handlers show its answer.

#include "instrument/numbers.h"
#include "platform/core/messagebox.h"
#include "platform/core/regional.h"
#include "platform/widgets/accessible.h"
#include "texts/translate.h"
#include "window/form1.h"

namespace {

// A click on a value box opens an entry: the model is told, the shared panel is filled and the
// base-frequency controls make way for it. The matching close button hands the typed text to the
// model, and only an accepted answer refreshes the bridge, restores those controls and runs
// opdatersojler. Numbers are shown and read with the same decimal separator, so an unedited field
// reads back in the form it was written.
std::string Format(double x) {
  return GeneralFormat(x, DecimalSeparator());
}

using Outcome = TypedEntry::Outcome;

void FocusAndSelect(TEdit& field) {
  field.SetFocus();
  field.SelectAll();
}

// An entry that is not a number, or a frequency of 0: the pupil is told, the entry stays open
// with what was typed selected for typing again, and nothing changes.
bool ToldWhyNot(const TypedEntry& entry, double example, TEdit& field) {
  // Rejected also gives false here, so each caller must test for it before treating the entry as
  // accepted.
  if (entry.Result == Outcome::NotANumber)
    ShowMessage(Tr(Text::NotANumber) + Format(example) + Tr(Text::FrequencyRangeEnd));
  else if (entry.Result == Outcome::ZeroFrequency)
    ShowMessage(Tr(Text::ZeroFrequency));
  else
    return false;
  FocusAndSelect(field);
  return true;
}

// A field's name for a screen reader, with what to do: "Ny længde, mellem 30 og 1000; Tab til
// LUK" (Enter in the field does nothing; the button takes the number).
std::string EntryName(const std::string& name, double from, double to, const TButton& close) {
  return Tr(name) + ", " + Tr(Text::NameBetween) + " " + Format(from) + " " + Tr(Text::NameAnd) +
         " " + Format(to) + "; " + Tr(Text::NameTabTo) + " " + close.Caption();
}

}  // namespace

void TForm1::ShowBaseFrequencyControls(bool show) {
  for (TControl* control :
       std::initializer_list<TControl*>{Partialtoner, ScrollBar1, Label1, Edit1})
    control->SetVisible(show);
}

// Leaves StrengLuk and FrekLuk alone; each close handler hides its own button.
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
  // The field's text and name are in place before it shows: a screen reader meets the field
  // first when it takes the focus, and reads its name then.
  Quietly(*NyStrengFelt, [this] {
    NyStrengFelt->SetText(Format(model_.String2Length));
    NyStrengFelt->SetAccessibleName(EntryName(Text::NameNewLength, 30, 1000, *StrengLuk));
  });
  NyFrekStreng->Show();
  NyStrengFelt->Show();
  StrengLuk->Show();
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
  Quietly(*NyFrekFelt, [&] {
    NyFrekFelt->SetText(model_.FrequencyFieldText(model_.String2Length, DecimalSeparator()));
    NyFrekFelt->SetAccessibleName(EntryName(Text::NameNewFrequency, range[0], range[1], *FrekLuk));
  });
  NyFrekStreng->Show();
  FrekLuk->Show();
  NyFrekFelt->Show();
  ShowBaseFrequencyControls(false);
  FocusAndSelect(*NyFrekFelt);
}

void TForm1::StrengLukClick() {
  const TypedEntry entry = model_.TypeLength(NyStrengFelt->Text(), DecimalSeparator());
  if (ToldWhyNot(entry, LengthExample, *NyStrengFelt)) return;
  if (entry.Result == Outcome::Rejected) {
    ShowMessage(Tr(Text::LengthRejected));
    NyStrengFelt->SetText(Format(model_.SavedString2Length));
    FocusAndSelect(*NyStrengFelt);
    return;
  }
  ShowBaseFrequencyControls(true);
  CloseEntry();
  StrengLuk->Hide();
  streng2->SetFocus();  // the box that opened the entry, read with its new length
}

void TForm1::FrekLukClick() {
  const char separator = DecimalSeparator();
  const TypedEntry entry = model_.TypeFrequency(NyFrekFelt->Text(), separator);
  if (ToldWhyNot(entry, FrequencyExample, *NyFrekFelt)) return;
  if (entry.Result == Outcome::Rejected) {
    ShowMessage(Tr(Text::FrequencyRejected));
    NyFrekFelt->SetText(model_.FrequencyFieldText(model_.SavedString2Length, separator));
    FocusAndSelect(*NyFrekFelt);
    return;
  }
  ShowBaseFrequencyControls(true);
  // The typed frequency to one decimal, not the one the rounded length gives.
  frek2->SetCaption(HertzText(entry.Frequency, separator));
  CloseEntry();
  FrekLuk->Hide();
  frek2->SetFocus();  // the box that opened the entry, read with its new frequency
}

// Escape closes the entry as one that fails closes: the length from before the entry stays in
// force; the length entry shows it again, the frequency entry redraws nothing and empties both
// fields. The focus goes back to the box that opened it.
void TForm1::EntryEscape() {
  if (!NyFrekStreng->Visible()) return;
  const bool lengthEntry = StrengLuk->Visible();
  model_.CancelEntry();
  if (lengthEntry) {
    RefreshBridge();  // the boxes show the length in force, also after a typed frequency
  } else {
    NyStrengFelt->SetText("");
    NyFrekFelt->SetText("");
  }
  ShowBaseFrequencyControls(true);
  CloseEntry();
  StrengLuk->Hide();
  FrekLuk->Hide();
  (lengthEntry ? streng2 : frek2)->SetFocus();
}

void TForm1::frek1Click() {
  ShowMessage(Tr(Text::BaseFrequencyWhere));
}

// The boxes, the block and the columns follow the model's change (InstrumentChanged).
void TForm1::ScrollBar1Change() {
  model_.SetBaseFrequencyFromSlider(ScrollBar1->Position());
}
