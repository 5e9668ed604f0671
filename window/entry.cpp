// Typing a length or a frequency for string 2, and the base-frequency slider. A typed number
// is read in the regional syntax; anything that is not a number leaves the length as it was.

#include <optional>

#include "instrument/numbers.h"
#include "instrument/state.h"
#include "lessons/texts.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "window/form1.h"

namespace {

constexpr double ShortestTyped = 30;
constexpr double LongestTyped = 1000;

std::string Format(double x) {
  return GeneralFormat(x, DecimalSeparator());
}

// A whole number of tenths as a length, or nothing when the value cannot be rounded.
std::optional<double> Tenths(double value) {
  const std::optional<std::int64_t> tenths = RoundToInt64(value * 10);
  if (!tenths) return std::nullopt;
  return double(*tenths) / 10;
}

bool OutOfRange(double L) {
  return L < ShortestTyped || L > LongestTyped;
}

void FocusAndSelect(TEdit& field) {
  field.SetFocus();
  field.SelectAll();
}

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
  Instrument.SavedString2Length = Instrument.String2Length;
  if (START->Visible()) return;
  NyFrekStrengTekst->SetCaption(Text::LengthRange);
  NyFrekTekst->Hide();
  NyStrengTekst->Show();
  NyStrengFelt->SetLeft(616);
  NyFrekStreng->Show();
  NyStrengFelt->Show();
  StrengLuk->Show();
  NyStrengFelt->SetText(Format(Instrument.String2Length));
  ShowBaseFrequencyControls(false);
  FocusAndSelect(*NyStrengFelt);
}

void TForm1::frek2Click() {
  const double base = Instrument.BaseFrequency;
  Instrument.SavedString2Length = Instrument.String2Length;
  if (START->Visible()) return;
  NyFrekStrengTekst->SetCaption(Text::FrequencyRangeStart + Format(base) + Text::FrequencyRangeAnd +
                                Format(double(Round(base * 100 / 3))) + Text::FrequencyRangeEnd);
  NyStrengTekst->Hide();
  NyFrekTekst->Show();
  NyFrekStreng->Show();
  FrekLuk->Show();
  NyFrekFelt->Show();
  NyFrekFelt->SetText(Format(double(Round(10 * base * 1000 / Instrument.String2Length)) / 10));
  ShowBaseFrequencyControls(false);
  FocusAndSelect(*NyFrekFelt);
}

void TForm1::StrengLukClick() {
  InstrumentState& s = Instrument;
  const std::optional<double> typed = ReadNumber(NyStrengFelt->Text(), DecimalSeparator());
  const std::optional<double> L = typed ? Tenths(*typed) : std::nullopt;
  if (!L) {
    // Not a number: the entry closes and the length before it stays.
    s.String2Length = s.SavedString2Length;
    streng2->SetCaption(Format(s.String2Length));
    frek2->SetCaption(FrequencyText(s.String2Length));
    klods->SetLeft(BlockLeft(s.String2Length));
    CloseEntry();
    StrengLuk->Hide();
    ShowBaseFrequencyControls(true);
    opdatersojler->Click();
    return;
  }
  if (OutOfRange(*L)) {
    ShowMessage(Text::LengthRejected);
    NyStrengFelt->SetText(Format(s.SavedString2Length));
    FocusAndSelect(*NyStrengFelt);
    return;
  }
  s.String2Length = *L;
  streng2->SetCaption(Format(*L));
  frek2->SetCaption(FrequencyText(*L));
  klods->SetLeft(BlockLeft(*L));
  ShowBaseFrequencyControls(true);
  CloseEntry();
  StrengLuk->Hide();
  opdatersojler->Click();
}

void TForm1::FrekLukClick() {
  InstrumentState& s = Instrument;
  const std::optional<double> f = ReadNumber(NyFrekFelt->Text(), DecimalSeparator());
  const std::optional<double> L = f && *f != 0 ? Tenths(s.BaseFrequency * 1000 / *f) : std::nullopt;
  if (!L) {
    // Not a number, or no frequency: the entry closes and nothing else changes.
    s.String2Length = s.SavedString2Length;
    NyStrengFelt->SetText("");
    NyFrekFelt->SetText("");
    ShowBaseFrequencyControls(true);
    CloseEntry();
    return;
  }
  if (OutOfRange(*L)) {
    ShowMessage(Text::FrequencyRejected);
    NyFrekFelt->SetText(
        Format(double(Round(10 * s.BaseFrequency * 1000 / s.SavedString2Length)) / 10));
    FocusAndSelect(*NyFrekFelt);
    return;
  }
  s.String2Length = *L;
  ShowBaseFrequencyControls(true);
  streng2->SetCaption(Format(*L));
  // The typed frequency to one decimal, not the one the rounded length gives.
  frek2->SetCaption(Format(RoundToTenths(*f)) + "Hz");
  klods->SetLeft(BlockLeft(*L));
  CloseEntry();
  FrekLuk->Hide();
  opdatersojler->Click();
}

void TForm1::frek1Click() {
  ShowMessage(Text::BaseFrequencyWhere);
}

void TForm1::ScrollBar1Change() {
  Instrument.BaseFrequency = ScrollBar1->Position() / 10.0;
  frek1->SetCaption(Format(RoundToTenths(Instrument.BaseFrequency)) + "Hz");
  frek2->SetCaption(FrequencyText(Instrument.String2Length));
  Edit1->SetText(frek1->Caption());
  opdatersojler->Click();
}
