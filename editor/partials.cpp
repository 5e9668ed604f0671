// The partials editor: eight amplitude sliders (top = 100 %) and four presets.

#include "instrument/numbers.h"
#include "instrument/state.h"
#include "window/form1.h"

namespace {

using Positions = std::array<int, PartialCount>;
constexpr Positions Sine = {0, 100, 100, 100, 100, 100, 100, 100};
constexpr Positions Clarinet = {0, 100, 55, 100, 44, 100, 52, 100};
constexpr Positions Flute = {0, 0, 89, 82, 85, 100, 100, 100};

}  // namespace

void TForm1::PartialtonerClick() {
  partialtonerPanel->Show();
  Partialtoner->SetEnabled(false);
  PartialtonerGem->Show();
  Opg1->Hide();
  Opg2->Hide();
}

void TForm1::PartialtonerGemClick() {
  partialtonerPanel->Hide();
  Partialtoner->SetEnabled(true);
  PartialtonerGem->Hide();
  Opg1->Show();
  Opg2->Show();
  Partialtoner->SetFocus();
}

void TForm1::SBparChange(int partial) {
  const int percent = 100 - PartialSliders()[partial - 1]->Position();
  Instrument.PartialAmplitudes[partial - 1] = percent / 100.0;
  PartialValueLabels()[partial - 1]->SetCaption(std::to_string(percent));
  opdatersojler->Click();
}

// Each slider whose position really changes runs its change handler, one after the other.
void TForm1::SetPartialSliders(const std::array<int, 8>& positions) {
  const std::array<TScrollBar*, 8> sliders = PartialSliders();
  for (int k = 0; k < PartialCount; ++k) sliders[k]->SetPosition(positions[k]);
}

void TForm1::SetPartialSlidersFromDefaults() {
  Positions positions{};
  for (int k = 0; k < PartialCount; ++k)
    positions[k] = int(Round(100 - Instrument.DefaultAmplitudes[k] * 100));
  SetPartialSliders(positions);
}

void TForm1::BTsinusClick() {
  SetPartialSliders(Sine);
}
void TForm1::KlarinetClick() {
  SetPartialSliders(Clarinet);
}
void TForm1::BTfluteClick() {
  SetPartialSliders(Flute);
}

void TForm1::BTDefaultClick() {
  Instrument.DefaultAmplitudes = StartValue::DefaultAmplitudes;
  SetPartialSlidersFromDefaults();
}
