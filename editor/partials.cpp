// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/partials.h"

// Ties the partial sliders to the instrument model: presets and defaults take positions from the
// model and move the sliders, whose change handlers write the amplitudes back.
void TPartialsEditor::PartialtonerClick() {
  c_.partialtonerPanel->Show();
  c_.Partialtoner->SetEnabled(false);
  c_.PartialtonerGem->Show();
  c_.Opg1->Hide();
  c_.Opg2->Hide();
}

void TPartialsEditor::PartialtonerGemClick() {
  c_.partialtonerPanel->Hide();
  c_.Partialtoner->SetEnabled(true);
  c_.PartialtonerGem->Hide();
  c_.Opg1->Show();
  c_.Opg2->Show();
  // Comes after SetEnabled(true), since a disabled button cannot take the focus.
  c_.Partialtoner->SetFocus();
}

void TPartialsEditor::SBparChange(int partial) {
  // Partial 8 becomes index 7; a partial of 0 would wrap to a huge index.
  const std::size_t k = std::size_t(partial - 1);
  const int position = c_.Sliders[k]->Position();
  model_.SetAmplitudeFromSlider(partial, position);
  c_.Values[k]->SetCaption(std::to_string(InstrumentModel::Percent(position)));
  // Runs per changed slider, so one preset can run it up to eight times.
  c_.opdatersojler->Run();
}

void TPartialsEditor::SetPartialSliders(const SliderPositions& positions) {
  for (std::size_t k = 0; k < PartialCount; ++k) c_.Sliders[k]->SetPosition(positions[k]);
}

void TPartialsEditor::SetPartialSlidersFromDefaults() {
  SetPartialSliders(model_.DefaultPositions());
}

void TPartialsEditor::PresetClick(const PartialPreset& preset) {
  SetPartialSliders(model_.ApplyPreset(preset));
}
